/*
 * Builds a form of check boxes and line edits from three constant tables and keeps each control in
 * a map under its publication key. Both load and values walk those maps, so a new table row is
 * filled and read back without further code. A changed box or text, whether by the author or by
 * load, is passed on as edited.
 */
#include "editor/publication/options_page.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace editor {
namespace {

using shared::PubKey;

// One table row: the key that the control is stored under, its object name, its label and its
// hint.
struct Control {
    PubKey key;
    const char* name;
    const char* caption;
    const char* hint;
};

constexpr std::array checkBoxes{
    Control{PubKey::Open, "_open", " Open button", "Show/hide the open publication button"},
    Control{PubKey::Goto, "_goto", " Goto page field", "Show/hide the goto page field"},
    Control{PubKey::Find, "_find", " Find button", "Show/hide the find words button"},
    Control{PubKey::Font, "_font", " Font button", "Show/hide the font button"},
    Control{PubKey::Print, "_print", " Print button", "Show/hide the Print Button."},
    Control{PubKey::HScroll, "_hscroll", " Hor.Scroll bar", "Show/hide the horizontal scroll bar"},
    Control{PubKey::Vga, "_vga", " VGA mode", "Fixed the visor screen in 640x480"},
};

constexpr std::array pubEdits{
    Control{PubKey::Name, "nombre", "Pub:", "Name and window title of the publication"},
    Control{PubKey::Interval, "interval",
            "Time:", "Time of initial window with logo and company name (0-60 seconds)."},
};

constexpr std::array setupEdits{
    Control{PubKey::Group, "group",
            "Group:", "Name of the Group that will be created in the Program Manager "},
    Control{PubKey::Icon, "icon",
            "Icon:", "Name of the Icon that will be created in the Program Manager"},
    Control{PubKey::Exe, "exe",
            "Exe:", "File Name of QXViewer (you can modify the default QXVIEWER.EXE name)"},
    Control{PubKey::Path, "path", "Path:", "Proposed Path for installation of publication files"},
};

constexpr int boxRows = 4;
constexpr int rowSpacing = 4;
constexpr int groupSpacing = 10;
constexpr int intervalWidth = 56;

template <typename Widget>
Widget* makeControl(const Control& control)
{
    // Made without a parent; the layout that it is added to hands it to the page.
    auto* widget = new Widget;
    widget->setObjectName(control.name);
    widget->setStatusTip(control.hint);
    widget->setToolTip(control.hint);
    return widget;
}

QLabel* makeHeading(const QString& text)
{
    auto* heading = new QLabel(text);
    QFont font;
    font.setBold(true);
    heading->setFont(font);
    return heading;
}

} // namespace

OptionsPage::OptionsPage(QWidget* parent) : QWidget(parent)
{
    auto* form = new QFormLayout(this);
    form->setVerticalSpacing(rowSpacing);
    const auto addEdit = [&](const Control& control) {
        QLineEdit* edit = m_edits[control.key] = makeControl<QLineEdit>(control);
        connect(edit, &QLineEdit::textChanged, this, &OptionsPage::edited);
        form->addRow(control.caption, edit);
    };

    form->addRow(makeHeading("PUB options:"));
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    form->addRow(grid);
    for (const Control& control : checkBoxes) {
        QCheckBox* box = m_boxes[control.key] = makeControl<QCheckBox>(control);
        box->setText(control.caption);
        connect(box, &QCheckBox::toggled, this, &OptionsPage::edited);
        // The count is that of the boxes placed so far, so columns fill downwards: the first four
        // take rows 0 to 3 of column 0, and the fifth, Print, takes row 0 of column 1.
        grid->addWidget(box, grid->count() % boxRows, grid->count() / boxRows);
    }
    std::ranges::for_each(pubEdits, addEdit);
    // Needs the loop above, which stores this edit; before it the lookup would give a null
    // pointer.
    m_edits[PubKey::Interval]->setMaximumWidth(intervalWidth);

    form->addItem(new QSpacerItem(0, groupSpacing));
    form->addRow(makeHeading("SETUP options:"));
    std::ranges::for_each(setupEdits, addEdit);
}

QMap<PubKey, QString> OptionsPage::values() const
{
    // No key occurs in both maps, so the second loop overwrites nothing from the first.
    QMap<PubKey, QString> values;
    for (const auto& [key, box] : m_boxes)
        values[key] = shared::chequea(box->isChecked());
    for (const auto& [key, edit] : m_edits)
        values[key] = edit->text();
    return values;
}

void OptionsPage::load(const shared::Publication& publication)
{
    // A control that gets a new value emits edited, so a caller that tracks changes must clear its
    // mark after this call.
    for (const auto& [key, box] : m_boxes)
        box->setChecked(publication.option(key));
    for (const auto& [key, edit] : m_edits) {
        edit->setText(publication.values.value(key));
        // The cursor is at the end after setText, which would scroll the start of a long path out
        // of view.
        edit->setCursorPosition(0);
    }
}

} // namespace editor
