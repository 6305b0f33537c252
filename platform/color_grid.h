#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;

namespace platform {

struct NamedColor {
    const char* name;
    QRgb rgb;
};

inline constexpr std::array<NamedColor, 16> basicColors{{{"Black", 0x000000},
                                                         {"Maroon", 0x800000},
                                                         {"Green", 0x008000},
                                                         {"Olive", 0x808000},
                                                         {"Navy", 0x000080},
                                                         {"Purple", 0x800080},
                                                         {"Teal", 0x008080},
                                                         {"Gray", 0x808080},
                                                         {"Silver", 0xC0C0C0},
                                                         {"Red", 0xFF0000},
                                                         {"Lime", 0x00FF00},
                                                         {"Yellow", 0xFFFF00},
                                                         {"Blue", 0x0000FF},
                                                         {"Fuchsia", 0xFF00FF},
                                                         {"Aqua", 0x00FFFF},
                                                         {"White", 0xFFFFFF}}};

/// The basic colours as cells to pick from, each a button named after its colour. None is marked
/// at first.
class ColorGrid : public QWidget {
public:
    explicit ColorGrid(int columns, QWidget* parent = nullptr);

    /// The user has picked a cell, which is marked after this returns.
    std::function<void(const QColor&)> OnChange;

    void clearMark();

private:
    QButtonGroup* m_cells;
};

} // namespace platform
