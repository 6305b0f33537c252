/*
 * Factory functions for the widgets and layouts of the tag dialogs. The fields, boxes and buttons
 * are created without a parent by one helper that also names them; Qt gives them an owner once
 * their layout is installed on a widget. Further functions join such controls into rows, columns
 * and titled frames, and one reads a value back from a set of buttons.
 */
#include "editor/tags/dialogs/controls.h"

#include "editor/file_chooser.h"
#include "platform/errors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <limits>

namespace editor {
namespace {

constexpr int columnGap = 12;

// In digits of the dialog's font.
constexpr int textFieldWidth = 32;
constexpr int numberFieldWidth = 9;

template <typename Control, typename... Arguments>
Control* named(const char* name, const Arguments&... arguments)
{
    auto* control = new Control(arguments...);
    control->setObjectName(name);
    return control;
}

QLineEdit* field(const char* name, const QString& hint, int digits)
{
    auto* edit = named<QLineEdit>(name);
    // QLineEdit stops at 32767 characters by default, which would cut longer text without notice.
    edit->setMaxLength(std::numeric_limits<int>::max());
    // Measured in the control's own font: with digits 8 pixels wide, a field of 9 digits gets at
    // least 72 pixels.
    edit->setMinimumWidth(digits * edit->fontMetrics().horizontalAdvance(u'0'));
    setHint(edit, hint);
    return edit;
}

} // namespace

void setHint(QWidget* control, const QString& hint)
{
    control->setStatusTip(hint);
    control->setToolTip(hint);
}

QLineEdit* textField(const char* name, const QString& hint)
{
    return field(name, hint, textFieldWidth);
}

QLineEdit* numberField(const char* name, const QString& hint)
{
    QLineEdit* edit = field(name, hint, numberFieldWidth);
    edit->setMaximumWidth(edit->minimumWidth());
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return edit;
}

QSpinBox* spinField(const char* name, int minimum, int maximum, int value)
{
    auto* spin = named<QSpinBox>(name);
    // The range must come first, since QSpinBox clamps a value to the range in force, 0 to 99 by
    // default. A value of 150 set before a range of 1 to 500 would become 99.
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    return spin;
}

QCheckBox* checkBox(const char* name, const QString& caption)
{
    return named<QCheckBox>(name, caption);
}

QRadioButton* radioButton(const char* name, const QString& caption)
{
    return named<QRadioButton>(name, caption);
}

QComboBox* choiceList(const char* name, QStringList items)
{
    items.sort(Qt::CaseInsensitive);
    auto* list = named<QComboBox>(name);
    list->addItems(items);
    // Adding items to an empty combo box makes the first one current. Index -1 undoes that, so
    // currentText() stays empty until the user picks something.
    list->setCurrentIndex(-1);
    return list;
}

QToolButton* iconButton(const char* name, const QString& icon, const QString& hint)
{
    auto* button = named<QToolButton>(name);
    button->setIcon(QIcon(":/editor/icons/" + icon + ".svg"));
    // The button shows no text, so assistive tools need the hint as its name.
    button->setAccessibleName(hint);
    button->setFocusPolicy(Qt::TabFocus);
    setHint(button, hint);
    return button;
}

QToolButton* fileButton(const char* name, QLineEdit* field, const QString& filter,
                        std::function<void(const QString&)> chosen)
{
    QToolButton* button = iconButton(name, "open", "Choose a file");
    // `field` is the context object, so the handler, and `chosen` inside it, last no longer than
    // the field.
    QObject::connect(button, &QToolButton::clicked, field,
                     platform::guarded([field, filter, chosen = std::move(chosen)] {
                         const QString path = OPENDia(filter);
                         // Cancelling leaves the field as it was and doesn't call `chosen`.
                         if (path == cancelled)
                             return;
                         field->setText(path);
                         if (chosen)
                             chosen(path);
                     }));
    return button;
}

QLabel* labelFor(QWidget* control, const QString& caption)
{
    auto* label = new QLabel(caption);
    label->setBuddy(control);
    return label;
}

QHBoxLayout* sideBySide(std::initializer_list<QWidget*> controls)
{
    auto* row = new QHBoxLayout;
    for (QWidget* control : controls)
        row->addWidget(control);
    // A row of fixed controls would have its spare width spread between them; the stretch at the
    // end takes it instead. A text field expands by itself and needs none.
    if (!row->expandingDirections().testFlag(Qt::Horizontal))
        row->addStretch();
    return row;
}

QHBoxLayout* columns(std::initializer_list<QLayout*> layouts)
{
    auto* row = new QHBoxLayout;
    for (QLayout* layout : layouts) {
        if (row->count() > 0)
            row->addSpacing(columnGap);
        row->addLayout(layout);
    }
    return row;
}

void addRow(QFormLayout* form, const QString& label, std::initializer_list<QWidget*> controls)
{
    // The label leads to the first control, so the list must not be empty.
    form->addRow(labelFor(*controls.begin(), label), sideBySide(controls));
}

QWidget* group(const QString& title, QLayout* contents, const char* name)
{
    auto* box = named<QGroupBox>(name, title);
    box->setLayout(contents);
    return box;
}

QString chosenValue(std::initializer_list<Choice> choices)
{
    // The first checked button wins, so the order counts if several can be checked at once.
    for (const auto& [button, value] : choices) {
        if (button->isChecked())
            return value;
    }
    return {};
}

} // namespace editor
