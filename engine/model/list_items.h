#pragma once

#include "engine/model/section.h"

namespace engine {

/// A term or a definition: indented, without a marker.
class TDListItem : public TSection {
public:
    TDListItem(int level, const TextFormat& format) : TSection(level, format, Justify::Left) {}
};

/// An item with a bullet.
class TUListItem : public TSection {
public:
    TUListItem(int level, const TextFormat& format) : TSection(level, format, Justify::Left) {}

    std::unique_ptr<TSectionBase> Clone() const override { return cloneAs<TUListItem>(); }

protected:
    void PaintLineMarker(PaintJob& job, QPoint anchor) const override;
};

/// An item with a number.
class TOListItem : public TSection {
public:
    TOListItem(int level, std::int64_t number, const TextFormat& format);

    std::unique_ptr<TSectionBase> Clone() const override { return cloneAs<TOListItem>(); }
    void RefreshFonts(const TSectionList& document) override;

protected:
    void PaintLineMarker(PaintJob& job, QPoint anchor) const override;

private:
    std::int64_t ItemNumber;
    /// The font that the item started with, in which its number is drawn.
    TFontObj BaseFont;
};

} // namespace engine
