#pragma once

#include <QColor>
#include <QString>

namespace engine {
class TPageView;
}

namespace viewer {

/// The background of a page that has none of its own, until the reader chooses another.
inline constexpr QColor buttonFaceColor(0xC0, 0xC0, 0xC0);

/// What the reader can choose for a page window's viewer.
struct PageStyle {
    QString fontName;
    QColor fontColor;
    int fontSize = 0;
    QColor linkColor;
    QColor background;

    static PageStyle of(const engine::TPageView& view);
    void applyTo(engine::TPageView& view) const;

    bool operator==(const PageStyle&) const = default;
};

/// How the viewer shows and prints pages unless the reader chooses otherwise.
void useStandardSettings(engine::TPageView& view);

} // namespace viewer
