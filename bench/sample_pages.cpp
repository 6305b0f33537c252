/*
 * Builds HTML text in memory out of randomly drawn words. The prose and table builders each start
 * a default-constructed generator, whose seed is fixed, and hand it by reference to every draw, so
 * that one sequence runs through the whole page. The nested page draws nothing and depends on its
 * depth alone.
 */
#include "bench/sample_pages.h"

#include <QByteArrayList>
#include <QRandomGenerator>

namespace bench {
namespace {

QByteArray someWords(QRandomGenerator& random, int count)
{
    static const QByteArrayList words =
        QByteArray("the stars of a clear winter night are seen best from some dark field where no "
                   "street lamp shines and Orion stands high in the south above frozen meadows")
            .split(' ');
    QByteArrayList chosen;
    while (chosen.size() < count)
        chosen << words[random.bounded(words.size())];
    return chosen.join(' ');
}

} // namespace

QByteArray prosePage(qsizetype bytes)
{
    constexpr int paragraphsInChapter = 8;
    QRandomGenerator random;
    QByteArray page = "<HTML><BODY>\r\n";
    // The size is tested only between paragraphs, so the page runs past `bytes` by up to a
    // paragraph, its heading and the closing tags.
    for (int paragraph = 0; page.size() < bytes; ++paragraph) {
        // Paragraphs 0, 8, 16 and so on get a heading.
        if (paragraph % paragraphsInChapter == 0)
            page += "<H2>" + someWords(random, 4) + "</H2>\r\n";
        page += "<P>" + someWords(random, 30);
        page += " <B>" + someWords(random, 2) + "</B>\r\n";
        page += someWords(random, 30);
        page += " <A HREF=\"next.htm\">" + someWords(random, 3) + "</A>\r\n";
        page += someWords(random, 20) + ".</P>\r\n";
    }
    return page + "</BODY></HTML>\r\n";
}

QByteArray tablePage(qsizetype bytes)
{
    constexpr int columns = 5;
    QRandomGenerator random;
    QByteArray page = "<HTML><BODY><TABLE BORDER=1>\r\n";
    while (page.size() < bytes) {
        page += "<TR>";
        // The column number is also the word count: a row's cells hold 1 to 5 words, 15 together.
        for (int column = 1; column <= columns; ++column)
            page += "<TD>" + someWords(random, column) + "</TD>";
        page += "</TR>\r\n";
    }
    return page + "</TABLE></BODY></HTML>\r\n";
}

QByteArray nestedTablesPage(int depth)
{
    return QByteArray("<TABLE BORDER=1><TR><TD>level</TD><TD>").repeated(depth) + "innermost" +
           QByteArray("</TD></TR></TABLE>").repeated(depth);
}

} // namespace bench
