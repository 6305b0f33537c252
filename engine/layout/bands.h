#pragma once

#include <QSize>

#include <vector>

namespace engine {

enum class Side { Left, Right };

/// The strips of a cell that floating images and list nesting take from its lines, for one layout
/// from top to bottom.
class IndentManager {
public:
    /// The gap between a floating image and the text beside it.
    static constexpr int floatGap = 5;

    explicit IndentManager(int width) : m_width(width) {}

    int Width() const { return m_width; }
    int LeftEdgeAt(int y) const { return m_left.depthAt(y); }
    int RightEdgeAt(int y) const { return m_width - m_right.depthAt(y); }

    /// Makes room for a floating image whose top is at `y`; returns the image's X.
    int PlaceFloat(int y, Side side, QSize box);
    /// Opens or closes list levels at `y`. From now on no edge above `y` may be asked for.
    void SetListLevel(int y, int level);

    /// The last Y that a float or a closed list level covers; 0 when there is none.
    int FloatsBottom() const;
    /// The first Y below those on one side; 0 when there is none.
    int ClearPosition(Side side) const;
    /// The first Y below the left bands that reach further in than the current list level.
    int LevelBandsBottom() const;

private:
    struct IndentRec {
        /// How far the band reaches in from its side.
        int X;
        int YTop;
        /// Inclusive.
        int YBottom;
        /// The list level; 0 for a float and for a level that has been closed.
        int Level;
    };

    struct Margin {
        std::vector<IndentRec> bands;
        /// The first Y below all bands of level 0, the dropped ones too.
        int clearY = 0;

        int depthAt(int y) const;
        void dropBandsAbove(int y);
    };

    int m_width;
    int m_listLevel = 0;
    Margin m_left;
    Margin m_right;
};

} // namespace engine
