/*
 * Gives the engine's tests a document whose layout can be worked out by hand and read back as
 * text. DocumentTest hands fixedFont to the document, so each width and height follows from the
 * point size alone. load parses and lays out a page, paint runs it through a RecordingCanvas, and
 * drawn and words reduce the recorded texts to one string. load has to come before paint, which
 * draws whatever the document then holds.
 */
#include "tests/engine/document_fixture.h"

#include "engine/paint/paint_job.h"
#include "platform/text.h"

#include <QRegularExpression>

#include <map>

namespace engine {
namespace {

struct FixedFont : platform::MeasuredFont {
    QString description;
};

// The map is static and its nodes never move, so a returned reference stays valid while more fonts
// are added. Only the first word of the face counts: bold "Courier New" at 10 points is "Courier
// 10b", 8 pixels wide and 14 high.
const platform::MeasuredFont& fixedFont(const platform::FontRequest& request)
{
    static std::map<QString, FixedFont> fonts;
    const QString description =
        QString("%1 %2%3%4")
            .arg(request.face.section(u' ', 0, 0), QString::number(request.points),
                 request.bold ? "b" : "", request.italic ? "i" : "");
    FixedFont& font = fonts[description];
    font.description = description;
    font.TextHeight = font.FontHeight = request.points + 4;
    font.Descent = 4;
    font.advances.fill(request.points - 2);
    return font;
}

// For "p40x30", dropping the first letter and cutting at the x gives 40, and the part after the x
// gives 30. toInt yields 0 for anything else, which makes a null image.
void pictureOfNamedSize(const QString& source, QImage& bitmap, QColor& /*color*/)
{
    bitmap = QImage(source.mid(1).section(u'x', 0, 0).toInt(), source.section(u'x', 1).toInt(),
                    QImage::Format_RGB32);
}

QString describe(const QRect& rect)
{
    return QString("%1,%2,%3,%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

void RecordingCanvas::drawText(QPoint baseline, std::string_view text,
                               const platform::MeasuredFont& font, QRgb color)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == text.npos)
        return;
    texts << QString("%1@%2,%3")
                 .arg(platform::decodeText(text).trimmed())
                 .arg(baseline.x() + font.TextExtentWidth(text.substr(0, first)))
                 .arg(baseline.y());
    // The cast holds only for fonts made by fixedFont, as no other kind carries a description.
    looks << static_cast<const FixedFont&>(font).description + ' ' + QColor(color).name();
    // Leading blanks move the start instead of being recorded: "  ab" drawn at 0 in a font 10 wide
    // is noted at 20, with its characters at 20 and 30.
    int x = baseline.x() + font.TextExtentWidth(text.substr(0, first));
    for (const char byte : text.substr(first)) {
        const int width = font.TextExtentWidth({&byte, 1});
        // The text was appended above, so the last index is its own. A blank inside it leaves no
        // character but still advances x.
        if (byte != ' ')
            characters.push_back({byte, x, baseline.y(), width, texts.size() - 1});
        x += width;
    }
}

void RecordingCanvas::fillRect(const QRect& rect, QRgb color)
{
    fills << describe(rect) + ' ' + QColor(color).name();
}

void RecordingCanvas::drawCircle(const QRect& bounds, QRgb color, bool filled)
{
    circles << describe(bounds) + ' ' + QColor(color).name() + (filled ? "" : " hollow");
}

void RecordingCanvas::drawImage(QPoint corner, const QImage& image)
{
    images << describe({corner, image.size()});
}

void RecordingCanvas::beginClip(const QRect& rect)
{
    clips << describe(rect);
}

DocumentTest::DocumentTest() : document(fixedFont)
{
    document.SetShowImages(true);
}

int DocumentTest::load(const QByteArray& html, int width)
{
    document.SectionListReset();
    document.SetDocumentDefaults({.Background = colors::white});
    info = {};
    ParseHtmlBuffer(document, info, html);
    document.fetchPictures({.OnGetImage = pictureOfNamedSize});
    return document.layOut(width, &errors).height;
}

RecordingCanvas DocumentTest::paint(int top, int bottom) const
{
    RecordingCanvas canvas;
    PaintJob job(canvas, document, top, bottom);
    document.PaintCell(job, {.ClipWidth = 1300});
    return canvas;
}

QString DocumentTest::drawn(const QByteArray& html, int width)
{
    load(html, width);
    return paint().texts.join(u'|');
}

QString DocumentTest::words(const QByteArray& html, int width)
{
    // Cuts the places off again, turning "a@0,12|b@0,28" into "a|b".
    return drawn(html, width).remove(QRegularExpression("@[-0-9,]+"));
}

} // namespace engine
