#pragma once

#include "engine/model/colors.h"
#include "engine/model/geometry.h"
#include "platform/measured_font.h"

#include <QVarLengthArray>

namespace engine {

class TSectionList;

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;

    FontStyle operator|(const FontStyle& other) const
    {
        return {bold || other.bold, italic || other.italic, underline || other.underline};
    }
};

enum class Script : std::uint8_t { Normal, Subscript, Superscript };

/// A font relative to the document's defaults, so that it can follow them.
struct TMyFont {
    /// Empty for the document's own face.
    QString face{};
    /// The size in points when the document's size is `referenceFontSize`.
    int BaseSize = referenceFontSize;
    QRgb color = colors::black;
    FontStyle style{};
    bool UsePreFont = false;
};

/// A run: the formatting of a text block from `Position` to the next run.
struct TFontObj {
    int Position = 0;
    Script ScriptMode = Script::Normal;
    TMyFont RunFont{};
    /// Always that of `RunFont`.
    const platform::MeasuredFont* measured = nullptr;
    /// Empty outside a link.
    QString LinkTarget{};

    void MeasureFont(const TSectionList& document);
    /// Takes the document's face, size and colour in place of the run's own.
    void RefreshRun(const TSectionList& document);
};

/// The runs of a text block in ascending order; the first starts at 0. Most blocks have one run,
/// which is then kept in the block itself.
class TFontList : public QVarLengthArray<TFontObj, 1> {
public:
    /// The run that holds the character at `position`.
    const_iterator RunAt(int position) const
    {
        return std::partition_point(
                   begin() + 1, end(),
                   [position](const TFontObj& run) { return run.Position <= position; }) -
               1;
    }
};

} // namespace engine
