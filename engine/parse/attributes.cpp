/*
 * Compares or decodes an attribute's value on request, leaving the stored text as it was written.
 */
#include "engine/parse/attributes.h"

#include "engine/parse/values.h"
#include "platform/text.h"

namespace engine {

bool TAttribute::is(std::string_view word) const
{
    return equalsIgnoringCase(Text, word);
}

QString TAttribute::decodedText() const
{
    return platform::decodeText(Text);
}

} // namespace engine
