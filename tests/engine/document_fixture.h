#pragma once

#include "engine/builder/parse_html.h"
#include "engine/model/document.h"
#include "platform/canvas.h"
#include "tests/support/sandbox.h"

namespace engine {

/// Keeps what is drawn as lines of text.
class RecordingCanvas : public platform::Canvas {
public:
    /// "text@x,baseline", without the blanks at the ends of the text.
    QStringList texts;
    /// For each of those, the face, the points, "b" and "i", and the colour.
    QStringList looks;
    /// These are "x,y,width,height", followed by the colour where there is one.
    QStringList fills;
    QStringList circles;
    QStringList images;
    QStringList clips;

    /// Each character of those texts, blanks left out.
    struct Character {
        char byte;
        int x;
        int baseline;
        int width;
        /// The index of its text.
        qsizetype text;
    };
    std::vector<Character> characters;

    void drawText(QPoint baseline, std::string_view text, const platform::MeasuredFont& font,
                  QRgb color) override;
    void fillRect(const QRect& rect, QRgb color) override;
    void drawCircle(const QRect& bounds, QRgb color, bool filled) override;
    void drawImage(QPoint corner, const QImage& image) override;
    void beginClip(const QRect& rect) override;
};

/// A document on white whose characters are 10 pixels wide at 12 points, in lines 16 high with the
/// baseline at 12. A picture's source is its size, as in "p40x30"; any other is missing.
class DocumentTest : public testing::Test {
protected:
    DocumentTest();

    /// Builds and lays out a page; returns its height.
    int load(const QByteArray& html, int width = 200);
    /// Paints with the document's corner at 0,0.
    RecordingCanvas paint(int top = 0, int bottom = maxCoordinate) const;
    /// The texts that `html` draws, joined by "|".
    QString drawn(const QByteArray& html, int width = 200);
    /// The same without their places.
    QString words(const QByteArray& html, int width = 200);

    TSectionList document;
    PageInfo info;
    QStringList errors;
};

/// A page and what is expected of it.
struct PageCase {
    QByteArray html;
    QString expected;
    int width = 200;
};

} // namespace engine
