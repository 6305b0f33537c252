#include "editor/window/source_printing.h"

#include "platform/fonts.h"
#include "platform/printer.h"

#include <QTextLayout>

namespace editor {
namespace {

constexpr int pointSize = 10;
constexpr int tabWidth = 8;
constexpr QLatin1String indent("     ");

/// The printer's text engine scales tab stops by its resolution; in a font of fixed pitch, spaces
/// up to the next stop give the memo's columns exactly.
QString withoutTabs(const QString& line)
{
    QString expanded;
    for (const QChar character : line) {
        if (character == u'\t')
            expanded += QString(tabWidth - expanded.size() % tabWidth, u' ');
        else
            expanded += character;
    }
    return expanded;
}

/// Prints lines down the paper and starts a new page when one is full.
class LinePrinter {
public:
    LinePrinter(platform::Printer& printer, QPainter& painter)
        : m_printer(printer), m_painter(painter),
          m_font(QFont(platform::fontFamily("Courier New"), pointSize), &printer.device()),
          m_paper(printer.device().pageRect(QPrinter::DevicePixel).size())
    {
        m_wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    void print(const QString& line)
    {
        QTextLayout layout(withoutTabs(line), m_font, &m_printer.device());
        layout.setTextOption(m_wrapping);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine())
            row.setLineWidth(m_paper.width());
        layout.endLayout();
        for (int index = 0; index < layout.lineCount(); ++index)
            printRow(layout.lineAt(index));
    }

private:
    void printRow(const QTextLine& row)
    {
        if (m_top > 0 && m_top + row.height() > m_paper.height()) {
            m_printer.newPage();
            m_top = 0;
        }
        row.draw(&m_painter, {0, m_top});
        m_top += row.height();
    }

    platform::Printer& m_printer;
    QPainter& m_painter;
    QFont m_font;
    QSizeF m_paper;
    QTextOption m_wrapping;
    qreal m_top = 0;
};

} // namespace

void printSource(platform::Printer& printer, const QStringList& lines)
{
    LinePrinter output(printer, printer.beginDoc());
    output.print({});
    for (const QString& line : lines)
        output.print(indent + line);
    printer.endDoc();
}

} // namespace editor
