/*
 * Turns the stored font and colours into Qt's and puts them on a widget. The font dialog's sample
 * and the memo both go through `applyTo`, so they look alike.
 */
#include "editor/window/appearance.h"

#include "platform/fonts.h"

#include <QGuiApplication>
#include <QWidget>

namespace editor {

QFont EditorFont::toQFont() const
{
    QFont font(platform::fontFamily(EditorFontName), EditorFontSize);
    font.setBold(EditorFontStyle.bold);
    font.setItalic(EditorFontStyle.italic);
    font.setUnderline(EditorFontStyle.underline);
    font.setStrikeOut(EditorFontStyle.strikeOut);
    return font;
}

QColor defaultBackColor()
{
    constexpr int midGrey = 128;
    const QColor base = QGuiApplication::palette().color(QPalette::Base);
    // Lightness runs from 0 to 255: a base of 30 gives white, one of 240 is kept.
    return base.lightness() >= midGrey ? base : Qt::white;
}

void EditorAppearance::applyTo(QWidget& textArea) const
{
    // Starting from the widget's own palette leaves the other roles as they were.
    QPalette colors = textArea.palette();
    colors.setColor(QPalette::Text, font.EditorFontColor);
    colors.setColor(QPalette::Base, EditorBackColor);
    // What the find dialog selects must show while that dialog has the keyboard.
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        colors.setColor(QPalette::Inactive, role, colors.color(QPalette::Active, role));
    textArea.setPalette(colors);
    textArea.setFont(font.toQFont());
}

} // namespace editor
