#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The text of a selection on its way to the clipboard; what exceeds its size is cut off.
class ClipBuffer {
public:
    /// Drops the markers of images and form controls.
    void AddText(std::string_view text);
    void AddLine(std::string_view text);
    void CopyToClipboard() const;

private:
    std::string m_buffer;
};

} // namespace engine
