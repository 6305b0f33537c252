/*
 * Gathers text up to a fixed size, leaving out markers, and decodes it in one go for the
 * clipboard.
 */
#include "engine/model/clip_buffer.h"

#include "engine/model/section.h"
#include "platform/text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace engine {

void ClipBuffer::AddText(std::string_view text)
{
    constexpr std::size_t maxCharacters = 32'499;
    for (const char character : text) {
        // The limit counts chars before decoding, line ends included; once it is reached, later
        // calls add nothing.
        if (m_buffer.size() < maxCharacters && !isMarker(character))
            m_buffer += character;
    }
}

void ClipBuffer::AddLine(std::string_view text)
{
    AddText(text);
    AddText("\r\n");
}

void ClipBuffer::CopyToClipboard() const
{
    QGuiApplication::clipboard()->setText(platform::decodeText(m_buffer));
}

} // namespace engine
