/*
 * Lays out and paints a wrapped text on a framed, coloured panel and reports left clicks on it.
 * The constructor sets the look and leaves the panel hidden; `setText` then lays the text out in
 * the inner label's `QTextDocument` and sizes both the label and the panel from the result. That
 * document is the one store of the text: painting draws from it and `text` reads it back.
 */
#include "media/note_panel.h"

#include "platform/fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QtMath>

namespace media {
namespace {

constexpr int LabelMargin = 4;
constexpr int FontHeight = 13;
constexpr QColor Paper(0xFF, 0xFF, 0x80);
constexpr QColor Edge(0xB8, 0xA0, 0x38);
constexpr QColor Ink(0x00, 0x00, 0x80);

} // namespace

/// Unlike a `QLabel` it breaks a word that is wider than the note.
class NotePanel::Label : public QWidget {
public:
    Label(bool bold, QWidget* parent) : QWidget(parent)
    {
        QFont font(platform::fontFamily("System"));
        font.setPixelSize(FontHeight);
        font.setBold(bold);
        // The gap around the text comes from `LabelMargin` instead, so the document's size is that
        // of its text alone.
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        QTextOption option(Qt::AlignHCenter);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document.setDefaultTextOption(option);
    }

    QTextDocument document;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The document layout takes its text colour from this context and not from the widget, so
        // the ink is set for every paint.
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Ink);
        document.documentLayout()->draw(&painter, context);
    }
};

NotePanel::NotePanel(const Style& style, QWidget* parent)
    : QFrame(parent), m_label(new Label(style.bold, this)), m_extraHeight(style.extraHeight)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Paper);
    colors.setColor(QPalette::WindowText, Edge);
    setPalette(colors);
    setAutoFillBackground(true);
    setFrameStyle(Box | Plain);
    setCursor(Qt::PointingHandCursor);
    m_label->setObjectName(style.labelName);
    m_label->setStatusTip(style.hint);
    hide();
}

void NotePanel::setText(const QString& text, int labelWidth)
{
    m_label->document.setPlainText(text);
    m_label->document.setTextWidth(labelWidth);
    // The height is known only once both text and wrap width are set. It is rounded up so that a
    // fraction of a pixel does not cut the last row.
    const int labelHeight = qCeil(m_label->document.size().height());
    m_label->setGeometry(LabelMargin, LabelMargin, labelWidth, labelHeight);
    m_label->setAccessibleName(text);
    m_label->update();
    // With a label of 100 by 26 and an extra height of 8 the panel becomes 108 by 34, with 4
    // pixels free on every side.
    resize(labelWidth + 2 * LabelMargin, labelHeight + m_extraHeight);
}

QString NotePanel::text() const
{
    // Raw text keeps the document's own separators: two lines set with a newline come back with
    // U+2029 between them.
    return m_label->document.toRawText();
}

void NotePanel::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press keeps it from the parent and makes the matching release arrive here.
    event->accept();
}

void NotePanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && onClick)
        onClick();
}

} // namespace media
