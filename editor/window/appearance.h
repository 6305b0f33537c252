#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace editor {

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

struct EditorFont {
    QString EditorFontName = "Courier New";
    QColor EditorFontColor = Qt::black;
    /// In points.
    int EditorFontSize = 10;
    FontStyle EditorFontStyle;

    QFont toQFont() const;
};

/// The desktop's background for text, or white where black letters would not show on that.
QColor defaultBackColor();

/// How an editor window shows its source.
struct EditorAppearance {
    EditorFont font;
    QColor EditorBackColor = defaultBackColor();

    void applyTo(QWidget& textArea) const;
};

} // namespace editor
