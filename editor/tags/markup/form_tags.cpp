/*
 * Builds the start tags of forms and their controls by joining attributes from the shared helpers
 * in a fixed order. The functions keep no state and do not check the values they are given. How
 * much of the brackets a result contains differs from one function to the next.
 */
#include "editor/tags/markup/form_tags.h"

#include "editor/tags/markup/attributes.h"

namespace editor {

QString formTag(const QString& action, const QString& method)
{
    return "<FORM " + attribute("METHOD", method) + quotedAttribute("ACTION", action) + '>' +
           lineEnd;
}

QString inputTag(const InputValues& input)
{
    return "INPUT" + quotedAttribute("NAME", input.name) + attribute("TYPE", input.type.toLower()) +
           quotedAttribute("VALUE", input.value) + attribute("SIZE", input.size) +
           attribute("MAXLENGTH", input.maxLength);
}

QString selectTag(const QString& name, bool multiple, const QString& numberShown)
{
    // The tag is left open after SIZE, so further attributes can still be appended before the
    // bracket.
    return "<SELECT" + quotedAttribute("NAME", name) + flagAttribute("MULTIPLE", multiple) +
           attribute("SIZE", numberShown);
}

QString optionTag(const QString& value, bool selected)
{
    return "OPTION" + quotedAttribute("VALUE", value) + flagAttribute("SELECTED", selected);
}

QString textAreaTag(const QString& name, const QString& rows, const QString& columns)
{
    return "<TEXTAREA" + quotedAttribute("NAME", name) + attribute("ROWS", rows) +
           attribute("COLS", columns) + '>';
}

} // namespace editor
