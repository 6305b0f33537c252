#pragma once

#include "engine/model/section.h"

namespace engine {

/// Cuts one text block into lines, places its images and form controls, and gives it its heights.
class LineBreaker {
public:
    LineBreaker(TSection& section, IndentManager& bands);

    void run();

private:
    int ClearSpace() const;
    /// The position of the first character that does not fit the line.
    int FitChars();
    int lineEnd(int firstUnfit) const;
    int skipBlanks(int position) const;

    void FinishLine(int end);
    void measureText(LineRec& line) const;
    void makeRoomForObjects(LineRec& line) const;
    int lineLeft(int end) const;
    void placeObjects(LineRec& line);
    void placeFloat(TImageObj& image);

    TImageObj& imageOf(const Piece& piece);

    TSection& m_section;
    IndentManager& m_bands;
    const std::string& m_text;
    /// The first character of the line in hand, and the line's top in the cell.
    int m_start = 0;
    int m_y;
    /// The floats that follow other content on the line in hand; they start below it.
    std::vector<TImageObj*> m_deferred;
};

} // namespace engine
