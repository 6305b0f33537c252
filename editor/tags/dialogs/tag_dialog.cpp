/*
 * Carries a tag dialog from layout to result. The constructor stacks the form, a gap and the
 * buttons; run then fits the width, lets the subclass prepare, sets the Tab order and shows the
 * dialog. OK leads through accept to the subclass's confirm, and only a true result closes the
 * dialog as accepted. The static checks serve confirm: at a fault they move the focus to the
 * field, show a message and return false.
 */
#include "editor/tags/dialogs/tag_dialog.h"

#include "editor/tags/markup/attributes.h"
#include "editor/text/command_keys.h"
#include "platform/desktop.h"
#include "platform/errors.h"
#include "platform/file_names.h"
#include "shared/utilities.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace editor {
namespace {

constexpr int buttonGap = 8;
/// Leaves the title bar room for the caption; in digits of the dialog's font.
constexpr int leastWidth = 36;

/// Appends the controls that Tab stops at, in the order in which the layouts hold them.
void collectTabStops(const QLayout& layout, QWidgetList& stops)
{
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        QWidget* widget = item->widget();
        // Before the dialog is first shown, all its widgets count as hidden, so isHidden alone
        // would skip everything. The attribute singles out those hidden by an explicit call, and
        // their contents are skipped with them.
        if (widget && widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            continue;
        // A widget that takes the Tab focus is one stop and is not searched further; others, such
        // as group boxes, are searched through their layout.
        if (widget && (widget->focusPolicy() & Qt::TabFocus))
            stops << widget;
        else if (const QLayout* inner = widget ? widget->layout() : item->layout())
            collectTabStops(*inner, stops);
    }
}

} // namespace

TagDialog::TagDialog(const QString& caption, QWidget* owner, ButtonPlaces places)
    : QDialog(owner, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_layout(new QBoxLayout(QBoxLayout::TopToBottom, this)), m_form(new QFormLayout)
{
    setWindowTitle(caption);
    m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    m_layout->addLayout(m_form);
    m_layout->addSpacing(buttonGap);
    addButtons(places);
}

bool TagDialog::run()
{
    // Tab stops are collected after prepare, so that fields it hides are left out.
    fitScreenWidth();
    prepare();
    orderTabStops();
    typeNoCommandKeys(*this);
    return exec() == Accepted;
}

void TagDialog::accept()
{
    // An error thrown by confirm skips QDialog::accept just as false does.
    platform::reportingErrors([this] {
        if (confirm())
            QDialog::accept();
    });
}

void TagDialog::addStretchingArea(QWidget* area)
{
    // A fixed size would leave the user nothing to resize. It also makes fitScreenWidth measure
    // the least width instead of the preferred one.
    m_layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    // Index 1 is the place right after the form, before the gap and the buttons.
    m_layout->insertWidget(1, area, 1);
}

void TagDialog::wrapWhenNarrow(QBoxLayout* row)
{
    m_wrappingRows << row;
}

void TagDialog::fitScreenWidth()
{
    if (m_wrappingRows.isEmpty())
        return;
    const int room = screenRoom().width();
    const auto neededWidth = [this] {
        settleLayouts();
        const bool fixed = m_layout->sizeConstraint() == QLayout::SetFixedSize;
        return fixed ? m_layout->totalSizeHint().width() : m_layout->totalMinimumSize().width();
    };
    // Rows wrapped by an earlier call start side by side again, so the result depends only on the
    // present width.
    for (QBoxLayout* row : std::as_const(m_wrappingRows))
        row->setDirection(QBoxLayout::LeftToRight);
    // With room for 800 and a need of 1000, a first wrap that brings it to 850 is followed by a
    // second; if that gives 700, later rows stay unwrapped. The dialog may still be too wide once
    // all rows are wrapped.
    for (QBoxLayout* row : std::as_const(m_wrappingRows)) {
        if (neededWidth() <= room)
            break;
        row->setDirection(QBoxLayout::TopToBottom);
    }
    // The last row may have been turned after the last measurement.
    settleLayouts();
}

void TagDialog::settleLayouts()
{
    // A row inside a child widget tells its new size through a posted request, and that widget
    // then posts one to the dialog.
    for (QBoxLayout* row : std::as_const(m_wrappingRows)) {
        if (QWidget* holder = row->parentWidget(); holder && holder != this) {
            holder->layout()->activate();
            holder->updateGeometry();
        }
    }
    // Activating a layout that is already active does nothing, so it is invalidated first.
    m_layout->invalidate();
    m_layout->activate();
}

QSize TagDialog::screenRoom() const
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : this;
    // The owner's frame stands for the one that this dialog will get.
    const QSize frame = owner->frameGeometry().size() - owner->geometry().size();
    // An owner of 816 by 639 with its frame and 800 by 600 without leaves 1904 by 1001 of an
    // available 1920 by 1040.
    return owner->screen()->availableGeometry().size() - frame;
}

bool TagDialog::require(QLineEdit* field, const QString& message)
{
    return require(field, field->text(), message);
}

bool TagDialog::require(QWidget* field, const QString& value, const QString& message)
{
    if (!shared::TrimBlanks(value).isEmpty())
        return true;
    field->setFocus();
    platform::showWarning(message);
    return false;
}

bool TagDialog::accepts(QWidget* field, const QString& fault)
{
    if (fault.isEmpty())
        return true;
    field->setFocus();
    platform::showWarning(fault);
    return false;
}

bool TagDialog::acceptsFileName(QWidget* field, const QString& path)
{
    // Trims and cuts the path as bareFileName does, so a path accepted here does not make that
    // function throw.
    return accepts(field, fileNameFault(platform::fileNamePart(shared::TrimBlanks(path))));
}

bool TagDialog::acceptsQuoted(QWidget* field, const QString& value)
{
    return accepts(field, quotedValueFault(value));
}

bool TagDialog::acceptsQuotedFields(std::initializer_list<QLineEdit*> fields)
{
    // Stops at the first fault, so the user sees one message at a time. Trimming matches what
    // quotedAttribute writes.
    return std::ranges::all_of(fields, [](QLineEdit* field) {
        return acceptsQuoted(field, shared::TrimBlanks(field->text()));
    });
}

bool TagDialog::acceptsUnquoted(std::initializer_list<QLineEdit*> fields)
{
    // Blanks around a text are ignored and an empty text passes: " 50 " is accepted, "5 0" is not.
    return std::ranges::all_of(
        fields, [](QLineEdit* field) { return accepts(field, unquotedValueFault(field->text())); });
}

void TagDialog::addButtons(ButtonPlaces places)
{
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    // accept is virtual, so the click reaches TagDialog::accept and with it confirm.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("CancelBtn");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QBoxLayout(QBoxLayout::LeftToRight);
    if (places == ButtonPlaces::Stacked) {
        m_layout->setDirection(QBoxLayout::LeftToRight);
        buttons->setDirection(QBoxLayout::TopToBottom);
    } else {
        // In a top-to-bottom layout a strut sets the least width: with digits 7 pixels wide, 36 *
        // 7 = 252.
        m_layout->addStrut(leastWidth * fontMetrics().horizontalAdvance(u'0'));
        buttons->addStretch();
    }
    buttons->addWidget(places == ButtonPlaces::CancelThenOk ? cancel : ok);
    buttons->addWidget(places == ButtonPlaces::CancelThenOk ? ok : cancel);
    m_layout->addLayout(buttons);
}

void TagDialog::orderTabStops()
{
    QWidgetList stops;
    collectTabStops(*m_layout, stops);
    for (qsizetype i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1], stops[i]);
    // The list must not be empty, which the buttons added by the constructor ensure. With the Tab
    // reason, a line edit selects its text, ready to be typed over.
    stops.front()->setFocus(Qt::TabFocusReason);
}

} // namespace editor
