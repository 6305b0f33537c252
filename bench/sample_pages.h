#pragma once

#include <QByteArray>

// Generated pages; the same arguments always give the same page.
namespace bench {

/// Headings and paragraphs with some bold text and links, of about that size.
QByteArray prosePage(qsizetype bytes);

/// One table of five columns, of about that size.
QByteArray tablePage(qsizetype bytes);

QByteArray nestedTablesPage(int depth);

} // namespace bench
