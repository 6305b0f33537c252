/*
 * Turns form tags into controls of the document's form list. applyFormTag makes the control, puts
 * it into the section of the given level and, for a select or a text area, has BuildSelect or
 * BuildTextArea read the contents from the tokenizer. Both stop at their end tag or at the end of
 * input and finish with ResetControl, so that the control starts in the state just read.
 */
#include "engine/builder/document_builder.h"
#include "engine/parse/values.h"

namespace engine {
namespace {

using enum HtmlSymbol;

constexpr std::size_t maxOptionLength = 80;
constexpr std::size_t maxTextAreaLineLength = 255;

// `text` must not be longer than `limit`, or the subtraction wraps; strings grown solely through
// this function keep to that. With 78 characters held and a limit of 80, "small" adds "sm".
void appendUpTo(std::string& text, std::string_view more, std::size_t limit)
{
    text += more.substr(0, limit - text.size());
}

struct PendingOption {
    std::string text{};
    std::string value{};
    bool selected = false;
};

} // namespace

bool DocumentBuilder::applyFormTag(int level)
{
    FormList& forms = m_document.Forms;
    const auto place = [&](auto& control) -> auto&
    {
        section(level).AddFormControl(control);
        return control;
    };
    switch (m_symbol) {
    case Form:
        forms.openForm(attributes());
        break;
    case FormEnd:
        forms.closeForm();
        break;
    case Input:
        place(forms.addInput(attributes()));
        break;
    case Select:
        BuildSelect(place(forms.addSelect(attributes())));
        break;
    case TextArea:
        BuildTextArea(place(forms.addTextArea(attributes())));
        break;
    default:
        return false;
    }
    return true;
}

void DocumentBuilder::BuildTextArea(TTextAreaFormControlObj& control)
{
    std::string line;
    for (next(&Tokenizer::NextTextAreaToken); m_symbol != TextAreaEnd && m_symbol != Eof;
         next(&Tokenizer::NextTextAreaToken)) {
        if (m_symbol == EndOfLine)
            control.AddLine(std::exchange(line, {}));
        else
            appendUpTo(line, m_tokens.TokenText(), maxTextAreaLineLength);
    }
    m_tokens.skipRestOfTag();
    // Text after the last line end still counts as a line, but no empty line is added when nothing
    // follows.
    if (!line.empty())
        control.AddLine(line);
    control.ResetControl();
}

void DocumentBuilder::BuildSelect(TListBoxFormControlObj& control)
{
    std::optional<PendingOption> option;
    // Drops an option whose text trims to nothing. Does nothing when no option is open, so it can
    // also run at stray end tags and after the loop.
    const auto endOption = [&] {
        if (option && !TrimControlChars(option->text).empty())
            control.AddOption(TrimControlChars(option->text), option->value, option->selected);
        option.reset();
    };
    for (next(); m_symbol != SelectEnd && m_symbol != Eof; next()) {
        if (m_symbol == TextToken && option)
            appendUpTo(option->text, m_tokens.TokenText(), maxOptionLength);
        if (m_symbol == Option || m_symbol == OptionEnd)
            endOption();
        if (m_symbol == Option) {
            option = PendingOption{.selected = attributes().FindAttribute(Selected) != nullptr};
            if (const TAttribute* value = attributes().FindAttribute(Value))
                appendUpTo(option->value, value->Text, maxOptionLength);
        }
    }
    endOption();
    control.ResetControl();
}

} // namespace engine
