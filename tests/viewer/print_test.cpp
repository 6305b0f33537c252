/*
 * Prints small publications through the viewer's window and reads the PDF back to see which pages
 * came out. A test puts a callback into desktop.printerSetup before it clicks the print button or
 * presses a shortcut, because that callback stands in for the print dialog and chooses file and
 * range.
 */
#include "engine/view/page_view.h"
#include "tests/viewer/viewer_fixture.h"

#include <QFile>
#include <QPrinter>
#include <QToolButton>

namespace viewer {
namespace {

class Printing : public ViewerTest {
protected:
    /// The next print dialog chooses these page numbers, or all pages without them.
    void willPrint(std::optional<std::pair<int, int>> range = std::nullopt)
    {
        // The range is captured by value, since the callback runs only after willPrint has
        // returned.
        desktop.printerSetup = [this, range](QPrinter& printer) {
            printer.setOutputFileName(path("pages.pdf"));
            printer.setPrintRange(range ? QPrinter::PageRange : QPrinter::AllPages);
            if (range)
                printer.setFromTo(range->first, range->second);
        };
    }

    /// The first line of each printed sheet.
    QStringList printedSheets() const
    {
        // Trimming the sheet first drops blank lines at its top, so section 0 is the first line
        // with text.
        QStringList firstLines;
        for (const QString& sheet : support::pdfPages(path("pages.pdf")))
            firstLines << sheet.trimmed().section(u'\n', 0, 0).trimmed();
        return firstLines;
    }
};

TEST_F(Printing, TheDialogProposesTheShownPageWhichPrintsAsTheReaderSeesIt)
{
    writePublication({"One", "Two", "Three"});
    start();
    bar().ButNextPag->click();
    QPrinter* proposed = nullptr;
    std::pair<int, int> proposal;
    desktop.printerSetup = [&](QPrinter& printer) {
        // The pointer only records that the dialog was asked for; the page numbers are copied
        // while the printer is sure to exist.
        proposed = &printer;
        proposal = {printer.fromPage(), printer.toPage()};
        printer.setOutputFileName(path("pages.pdf"));
    };
    // What the window shows is printed, not what its file holds by now.
    write("p2.htm", "Changed");
    press(Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(proposed);
    EXPECT_EQ(proposal, std::pair(2, 2));
    EXPECT_EQ(printedSheets(), QStringList{"Two"});
}

TEST_F(Printing, ARangeGoesToOnePdfFileWithASheetForEachPage)
{
    // With five pages, 3 to 99 prints 3, 4 and 5: the end is cut to the last page. The runs share
    // one output file, so each must replace the one before.
    const std::pair<std::optional<std::pair<int, int>>, QStringList> cases[] = {
        {std::pair(2, 4), {"Two", "Three", "Four"}},
        {std::pair(3, 99), {"Three", "Four", "Five"}},
        {std::nullopt, {"One", "Two", "Three", "Four", "Five"}}};
    writePublication({"One", "Two", "Three", "Four", "Five"}, {}, Pages::Scrambled);
    start();
    bar().ButNextPag->click();
    for (const auto& [range, sheets] : cases) {
        willPrint(range);
        bar().PrintBtn->click();
        EXPECT_EQ(printedSheets(), sheets);
    }
    EXPECT_EQ(window().viewer->PageTitle(), "Title 2");
    EXPECT_TRUE(desktop.takeMessages().isEmpty());
}

TEST_F(Printing, ARangeOutsideThePublicationPrintsNothing)
{
    writePublication({"One", "Two"});
    start();
    // The range starts behind page 2, the last one, so cutting its end leaves nothing to print.
    willPrint(std::pair(3, 8));
    bar().PrintBtn->click();
    EXPECT_EQ(desktop.takeMessages(), QStringList{"Wrong page number"});
    EXPECT_FALSE(QFile::exists(path("pages.pdf")));
}

TEST_F(Printing, APageThatCannotBeReadIsLeftOutWithABeep)
{
    writePublication({"One", "Two", "Three"}, "[PRINT]|off");
    start();
    // Removed only after the start, the page is still listed when printing comes to it.
    QFile::remove(path("p2.htm"));
    willPrint();
    // The shortcut prints even where the publication has no print button.
    press(Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(printedSheets(), QStringList({"One", "Three"}));
    EXPECT_TRUE(desktop.takeMessages().isEmpty());
}

} // namespace
} // namespace viewer
