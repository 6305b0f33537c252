/*
 * Implements the hidden field, the edit box and the text area. Each hands out its submission by
 * index, starting at 0, until it answers with no value. ResetControl writes the page's own text
 * into the widget, and as long as there is no widget that text is what gets submitted. The text
 * area also notes whether its text has changed, because unchanged text is submitted from the
 * page's lines and not from the widget.
 */
#include "engine/forms/text_controls.h"

#include "engine/forms/control_look.h"
#include "engine/forms/form.h"
#include "platform/errors.h"
#include "platform/text.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <limits>

namespace engine {
namespace {

constexpr int defaultEditSize = 20;
constexpr int editHeight = 20;
constexpr int defaultTextRows = 5;
constexpr int defaultTextCols = 30;
/// Added to the room that the characters take, across and down.
constexpr int textPadding = 5;
constexpr int memoMargin = 2;

} // namespace

std::optional<QString> THiddenFormControlObj::SubmissionLine(int index) const
{
    return index == 0 ? std::optional(lineFor(InitialValue)) : std::nullopt;
}

TEditFormControlObj::TEditFormControlObj(ThtmlForm& form, const TAttributeList& attributes,
                                         bool isPassword)
    : TFormControlObj(form, attributes),
      EditSize(countAttribute(attributes, HtmlSymbol::Size, maxControlColumns)
                   .value_or(defaultEditSize)),
      m_maxLength(
          countAttribute(attributes, HtmlSymbol::MaxLength, std::numeric_limits<int>::max())),
      m_isPassword(isPassword)
{
}

// Null as long as there is no widget, so callers test it first. The cast relies on `createWidget`
// making a QLineEdit.
QLineEdit* TEditFormControlObj::edit() const
{
    return static_cast<QLineEdit*>(PlatformControl());
}

void TEditFormControlObj::ResetControl()
{
    if (QLineEdit* box = edit()) {
        box->setText(InitialValue);
        // Setting the text leaves the caret at its end, and a value longer than the box would then
        // show its tail.
        box->setCursorPosition(0);
    }
}

std::optional<QString> TEditFormControlObj::SubmissionLine(int index) const
{
    if (index != 0)
        return std::nullopt;
    return lineFor(edit() ? edit()->text() : InitialValue);
}

QSize TEditFormControlObj::measure(const ControlLook& look) const
{
    // With letters 8 wide, the default size gives 8 * 20 + 5 = 165 across. The height is fixed and
    // does not follow the font.
    return {look.letter.width() * EditSize + textPadding, editHeight};
}

QWidget* TEditFormControlObj::createWidget(const ControlLook& look)
{
    auto* box = new QLineEdit;
    box->setFont(look.textFont);
    // Qt's own margins would leave no room for the last character and the caret.
    box->setTextMargins(0, 0, -2, 0);
    if (m_isPassword)
        box->setEchoMode(QLineEdit::Password);
    // The limit is on typing; it must not cut the page's own value.
    if (m_maxLength)
        box->setMaxLength(std::max(*m_maxLength, static_cast<int>(InitialValue.size())));
    QObject::connect(box, &QLineEdit::returnPressed, platform::guarded([this] {
                         // Enter submits only if the form has a single visible control; with more
                         // of them it does nothing here.
                         if (OwnerForm.VisibleControlCount() == 1)
                             OwnerForm.SubmitForm({});
                     }));
    return box;
}

TTextAreaFormControlObj::TTextAreaFormControlObj(ThtmlForm& form, const TAttributeList& attributes)
    : TFormControlObj(form, attributes),
      TextRows(
          countAttribute(attributes, HtmlSymbol::Rows, maxControlRows).value_or(defaultTextRows)),
      TextCols(
          countAttribute(attributes, HtmlSymbol::Cols, maxControlColumns).value_or(defaultTextCols))
{
}

QPlainTextEdit* TTextAreaFormControlObj::memo() const
{
    return static_cast<QPlainTextEdit*>(PlatformControl());
}

void TTextAreaFormControlObj::AddLine(std::string_view line)
{
    InitialLines << platform::decodeText(line);
}

void TTextAreaFormControlObj::ResetControl()
{
    if (memo())
        memo()->setPlainText(InitialLines.join(u'\n'));
    // This must come after the text is set, since that fires `textChanged`, which sets the flag.
    // In the other order each reset would count as an edit.
    m_edited = false;
}

std::optional<QString> TTextAreaFormControlObj::SubmissionLine(int index) const
{
    // The page's lines go out exactly as they came, a closing empty one included: "a" and "" give
    // two lines here, while the same text after an edit gives only one.
    if (!m_edited || !memo())
        return index < InitialLines.size() ? std::optional(lineFor(InitialLines[index]))
                                           : std::nullopt;
    // A block is one line of the text, and past the last one Qt gives an invalid block. The text
    // "a\nb\n" has three blocks, of which the empty third is left out; a text area that the user
    // has emptied submits no line at all.
    const QTextBlock line = memo()->document()->findBlockByNumber(index);
    // A line end that closes the text starts no further line.
    if (!line.isValid() || (!line.next().isValid() && line.text().isEmpty()))
        return std::nullopt;
    return lineFor(line.text());
}

QSize TTextAreaFormControlObj::measure(const ControlLook& look) const
{
    // Used both across and down, because each direction has a scroll bar that is always shown.
    constexpr int surround =
        textPadding + ControlLook::scrollBarWidth + 2 * ControlLook::frameWidth;
    return {look.letter.width() * TextCols + surround, look.letter.height() * TextRows + surround};
}

QWidget* TTextAreaFormControlObj::createWidget(const ControlLook& look)
{
    auto* box = new QPlainTextEdit;
    box->setFont(look.textFont);
    box->document()->setDocumentMargin(memoMargin);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of typing a tab into the text.
    box->setTabChangesFocus(true);
    // Fires for changes made by the program as well as for typing, which is why ResetControl
    // clears the flag.
    QObject::connect(box, &QPlainTextEdit::textChanged, [this] { m_edited = true; });
    return box;
}

} // namespace engine
