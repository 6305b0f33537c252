/*
 * Implements the list box and the combo box of a form, both on top of the same option list. The
 * options are collected first; ResetControl then fills the widget from them and restores the
 * page's own choice. SubmissionLine asks the widget if there is one and otherwise falls back on
 * the page's choice, so a control that has no widget yet can still be submitted.
 */
#include "engine/forms/list_controls.h"

#include "engine/forms/control_look.h"
#include "engine/forms/form.h"
#include "engine/parse/attributes.h"
#include "platform/text.h"

#include <QComboBox>
#include <QListWidget>

#include <algorithm>

namespace engine {
namespace {

constexpr int maxAutomaticRows = 8;
constexpr int listPadding = 15;
constexpr QSize comboPadding(30, 7);

} // namespace

TListBoxFormControlObj::TListBoxFormControlObj(ThtmlForm& form, const TAttributeList& attributes)
    : TFormControlObj(form, attributes),
      ListRows(countAttribute(attributes, HtmlSymbol::Size, maxControlRows)),
      m_multiple(attributes.FindAttribute(HtmlSymbol::Multiple) != nullptr)
{
}

void TListBoxFormControlObj::AddOption(std::string_view text, std::string_view value, bool selected)
{
    // A later selected option overwrites the index: with options 2 and 5 both selected, a single
    // choice starts at 5. A multiple list goes by the flag kept with each option instead.
    if (selected)
        m_initialIndex = static_cast<int>(Options.size());
    Options.push_back({platform::decodeText(text), platform::decodeText(value), selected});
    // Windows-1252 has one byte for each character, so the byte count is the length in characters.
    LongestOption = std::max(LongestOption, static_cast<int>(text.size()));
}

bool TListBoxFormControlObj::isChosenByPage(int index) const
{
    return m_multiple ? Options[index].PreSelected : index == m_initialIndex;
}

// Rows and options share their index, so this holds only after ResetControl has filled the widget;
// for a row that is not there `item` gives null.
bool TListBoxFormControlObj::isChosenInWidget(int index) const
{
    const auto* list = static_cast<const QListWidget*>(PlatformControl());
    return m_multiple ? list->item(index)->isSelected() : index == list->currentRow();
}

void TListBoxFormControlObj::ResetControl()
{
    auto* list = static_cast<QListWidget*>(PlatformControl());
    if (!list)
        return;
    list->clear();
    QItemSelection chosen;
    for (const TOptionObj& option : Options) {
        auto* item = new QListWidgetItem(option.text);
        // The row height is the one that `measure` multiplies by the number of rows, so the box
        // shows whole rows.
        item->setSizeHint(OwnerForm.look().letter);
        list->addItem(item);
    }
    for (int row = 0; row < list->count(); ++row) {
        if (isChosenByPage(row))
            chosen << QItemSelectionRange(list->model()->index(row, 0));
    }
    // NoUpdate moves the current row without selecting it. Otherwise a multiple list would show
    // its first option as chosen even where the page did not preselect it.
    list->setCurrentRow(m_multiple ? 0 : m_initialIndex, QItemSelectionModel::NoUpdate);
    list->selectionModel()->select(chosen, QItemSelectionModel::Select);
    list->scrollToTop();
}

// The two kinds of empty answer differ: no value means that the options have run out, a null
// string that this one is not chosen. With three options and only the second chosen, indexes 0 to
// 3 give a null string, a line, a null string and no value.
std::optional<QString> TListBoxFormControlObj::SubmissionLine(int index) const
{
    if (index >= std::ssize(Options))
        return std::nullopt;
    if (!(PlatformControl() ? isChosenInWidget(index) : isChosenByPage(index)))
        return QString();
    const TOptionObj& option = Options[index];
    return lineFor(option.OptionValue.isEmpty() ? option.text : option.OptionValue);
}

QSize TListBoxFormControlObj::measure(const ControlLook& look) const
{
    constexpr int frame = 2 * ControlLook::frameWidth;
    const int count = static_cast<int>(Options.size());
    // Without a size, 12 options get 8 rows and a scroll bar, and an empty list still gets one
    // row. With a size of 5, 3 options get 5 rows and no scroll bar.
    const int rows = ListRows.value_or(std::clamp(count, 1, maxAutomaticRows));
    const int scrollBar = count > rows ? ControlLook::scrollBarWidth : 0;
    return {look.letter.width() * LongestOption + listPadding + scrollBar + frame,
            look.letter.height() * rows + frame};
}

QWidget* TListBoxFormControlObj::createWidget(const ControlLook& look)
{
    auto* list = new QListWidget;
    list->setFont(look.textFont);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Otherwise the list keeps Qt's single selection, for which the current row tells the choice.
    if (m_multiple)
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

bool TComboFormControlObj::isChosenInWidget(int index) const
{
    return index == static_cast<const QComboBox*>(PlatformControl())->currentIndex();
}

void TComboFormControlObj::ResetControl()
{
    auto* combo = static_cast<QComboBox*>(PlatformControl());
    if (!combo)
        return;
    QStringList texts;
    for (const TOptionObj& option : Options)
        texts << option.text;
    combo->clear();
    combo->addItems(texts);
    // Filling the box makes Qt choose the first entry by itself, so the page's choice has to be
    // set afterwards.
    combo->setCurrentIndex(m_initialIndex);
}

QSize TComboFormControlObj::measure(const ControlLook& look) const
{
    // A narrow desktop font must not clip the options, which are shown in the text font.
    const int letterWidth = std::max(look.defaultLetterWidth, look.letter.width());
    // With letters 7 and 9 wide and a longest option of 10 characters, the width is 9 * 10 + 30 =
    // 120. The height is always that of one row, whatever size the page gives.
    return QSize(letterWidth * LongestOption, look.letter.height()) + comboPadding;
}

QWidget* TComboFormControlObj::createWidget(const ControlLook& look)
{
    auto* combo = new QComboBox;
    combo->setFont(look.textFont);
    // Made here, the drop-down list gets the page's style and colours too.
    combo->setView(new QListView);
    return combo;
}

} // namespace engine
