#pragma once

#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

namespace platform {

/// The printer for one print command, which may send several jobs. Printed to a PDF file they all
/// end up in that one file, which is replaced by `finish` and not before. Failures throw `Error`.
class Printer {
public:
    Printer();
    ~Printer();
    Q_DISABLE_COPY_MOVE(Printer)

    /// For `Desktop::choosePrinter`, and for the paper's size and resolution.
    QPrinter& device() { return m_printer; }

    /// The ranges chosen in the print dialog, none for all pages. The caller does the choosing from
    /// here on: the print system no longer drops the sheets that lie outside them.
    QList<QPageRanges::Range> takePageRanges();

    /// Starts a job on a fresh page. The painter's origin is the corner of the printable area.
    QPainter& beginDoc();
    void newPage();
    void endDoc();

    /// Ends the command.
    void finish();

private:
    bool printsToFile() const;
    void endPainting();

    QTemporaryFile m_spool;
    QString m_targetFile;
    QPrinter m_printer;
    QPainter m_painter;
};

} // namespace platform
