/*
 * Runs the jobs of one print command through a single painter. On a printer each `endDoc` ends the
 * painting, while for a file the painter stays active, later jobs begin on a new page, and
 * `finish` ends it. File output goes to a temporary file first and reaches its target only once
 * the document is found complete.
 */
#include "platform/printer.h"

#include "platform/errors.h"
#include "platform/files.h"

#include <QPrintEngine>

namespace platform {
namespace {

/// The property in which Qt's dialog leaves names and values, in turn, for the CUPS job.
constexpr auto cupsOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

void removeCupsOption(QPrintEngine& engine, const QString& name)
{
    QStringList options = engine.property(cupsOptions).toStringList();
    const qsizetype index = options.indexOf(name);
    if (index < 0)
        return;
    // Takes out the name and the value after it, which keeps the remaining pairs in step.
    options.remove(index, 2);
    engine.setProperty(cupsOptions, options);
}

} // namespace

Printer::Printer() : m_printer(QPrinter::HighResolution)
{
    m_printer.setPageMargins({15, 15, 15, 15}, QPageLayout::Millimeter);
}

Printer::~Printer()
{
    // Still painting means that `finish` has not ended the command, so what was printed is
    // dropped. The painter is declared after the printer and thus destroyed before it.
    if (m_painter.isActive())
        m_printer.abort();
}

QList<QPageRanges::Range> Printer::takePageRanges()
{
    QList<QPageRanges::Range> ranges;
    if (m_printer.printRange() == QPrinter::PageRange)
        ranges = m_printer.pageRanges().toRangeList();
    // The ranges are read before this clears them. They are held in three places, and one left set
    // could still drop sheets.
    m_printer.setPrintRange(QPrinter::AllPages);
    m_printer.setPageRanges({});
    removeCupsOption(*m_printer.printEngine(), "page-ranges");
    return ranges;
}

QPainter& Printer::beginDoc()
{
    if (m_painter.isActive()) {
        newPage();
    } else {
        if (printsToFile()) {
            // The temporary file has its final name only once it is open.
            if (!m_spool.open())
                throw FileError("Cannot create a temporary file: " + m_spool.errorString());
            // Noted before the next line replaces it. The output name stays set, so `printsToFile`
            // gives the same answer afterwards.
            m_targetFile = m_printer.outputFileName();
            m_printer.setOutputFileName(m_spool.fileName());
        }
        if (!m_painter.begin(&m_printer))
            throw Error("The printer cannot be started.");
    }
    // Paired with the restore in `endDoc`, so that one job's pen, font or transformation does not
    // carry over to the next.
    m_painter.save();
    return m_painter;
}

void Printer::newPage()
{
    if (!m_printer.newPage())
        throw Error("The printer cannot start a new page.");
}

void Printer::endDoc()
{
    m_painter.restore();
    // A second job would overwrite the PDF file of the first.
    if (!printsToFile())
        endPainting();
}

void Printer::finish()
{
    if (!m_painter.isActive())
        return;
    // Comes before the file is read, since the PDF's end is written only when painting ends.
    endPainting();
    if (!printsToFile())
        return;
    // Qt does not notice a failed write of its PDF, but the file then lacks its end mark.
    const QByteArray document = readFile(m_spool.fileName());
    if (!document.trimmed().endsWith("%%EOF"))
        throw FileError("Cannot create file " + m_targetFile);
    writeFile(m_targetFile, document);
}

bool Printer::printsToFile() const
{
    return !m_printer.outputFileName().isEmpty();
}

void Printer::endPainting()
{
    if (!m_painter.end() || m_printer.printerState() == QPrinter::Error)
        throw Error("Printing failed.");
}

} // namespace platform
