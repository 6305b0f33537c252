#include "editor/find/search_dialog.h"

#include "shared/utilities.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace editor {
namespace {

template <typename Control>
Control* named(const char* name, Control* control)
{
    control->setObjectName(name);
    return control;
}

} // namespace

SearchDialog::SearchDialog(Kind kind, QWidget* parent)
    : QDialog(parent), m_findText(named("findText", new QLineEdit))
{
    setObjectName(kind == Kind::Find ? "FindDialog1" : "ReplaceDialog1");
    setWindowTitle(kind == Kind::Find ? "Find" : "Replace");

    auto* settings = new QVBoxLayout;
    settings->addLayout(createFields(kind));
    settings->addLayout(createOptions());
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(settings);
    columns->addLayout(createButtons(kind));
    columns->setSizeConstraint(QLayout::SetFixedSize);
}

QString SearchDialog::findText() const
{
    return m_findText->text();
}

QString SearchDialog::replaceText() const
{
    return m_replaceText ? m_replaceText->text() : QString();
}

shared::SearchOptions SearchDialog::options() const
{
    return {.down = m_down->isChecked(),
            .matchCase = m_matchCase->isChecked(),
            .wholeWord = m_wholeWord->isChecked()};
}

void SearchDialog::present()
{
    const QRect display = parentWidget()->screen()->geometry();
    move(display.left() + shared::RoundToInt(display.width() * 0.25),
         display.top() + shared::RoundToInt(display.height() / 3.0));
    show();
    activateWindow();
    m_findText->selectAll();
    m_findText->setFocus();
}

QLayout* SearchDialog::createFields(Kind kind)
{
    auto* fields = new QFormLayout;
    fields->addRow("Fi&nd what:", m_findText);
    if (kind == Kind::Replace) {
        m_replaceText = named("replaceText", new QLineEdit);
        fields->addRow("Re&place with:", m_replaceText);
    }
    return fields;
}

QLayout* SearchDialog::createOptions()
{
    m_wholeWord = named("wholeWord", new QCheckBox("Match &whole word only"));
    m_matchCase = named("matchCase", new QCheckBox("Match &case"));
    auto* boxes = new QVBoxLayout;
    boxes->addStretch();
    boxes->addWidget(m_wholeWord);
    boxes->addWidget(m_matchCase);

    auto* direction = new QGroupBox("Direction");
    auto* choices = new QHBoxLayout(direction);
    m_down = named("down", new QRadioButton("&Down"));
    choices->addWidget(named("up", new QRadioButton("&Up")));
    choices->addWidget(m_down);
    m_down->setChecked(true);

    auto* row = new QHBoxLayout;
    row->addLayout(boxes);
    row->addWidget(direction);
    return row;
}

QLayout* SearchDialog::createButtons(Kind kind)
{
    auto* column = new QVBoxLayout;
    addButton(*column, "findNext", "&Find Next", &SearchDialog::findPressed);
    if (kind == Kind::Replace) {
        addButton(*column, "replace", "&Replace", &SearchDialog::replacePressed);
        addButton(*column, "replaceAll", "Replace &All", &SearchDialog::replaceAllPressed);
    }
    auto* cancel = new QPushButton("Cancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    column->addWidget(cancel);
    column->addStretch();
    return column;
}

void SearchDialog::addButton(QBoxLayout& column, const char* name, const QString& caption,
                             void (SearchDialog::*pressed)())
{
    auto* button = named(name, new QPushButton(caption));
    button->setDefault(column.count() == 0);
    button->setEnabled(false);
    connect(m_findText, &QLineEdit::textChanged, button,
            [button](const QString& text) { button->setEnabled(!text.isEmpty()); });
    connect(button, &QPushButton::clicked, this, pressed);
    column.addWidget(button);
}

} // namespace editor
