#pragma once

#include <QFont>
#include <QSize>

class QWidget;

namespace engine {

/// The fonts that a page's controls are shown and measured in.
struct ControlLook {
    static constexpr int frameWidth = 1;
    static constexpr int scrollBarWidth = 14;
    static constexpr int checkMarkSize = 13;

    /// `panel`, the controls' parent, may be null.
    ControlLook(const QString& preFontName, const QWidget* panel);

    /// For edits, lists and text areas; `letter` is the size of its "A".
    QFont textFont;
    QSize letter;
    QFont buttonFont;
    /// The width of "A" in the desktop's font.
    int defaultLetterWidth = 0;
};

/// Gives a control and its parts fixed colours and metrics, whatever the desktop's theme.
void applyPageStyle(QWidget& control);

} // namespace engine
