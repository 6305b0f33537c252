/*
 * Runs the tag menus against a table of pages before and after, and checks that an item writes its
 * tag as one undo step, that cancelling changes nothing, and that nothing happens without a
 * window. setPage loads the page with its selection, choose or inDialogOf works the item, and
 * page() gives the result in the same notation. Further tests cover sound and video links, status
 * line tips and the keys.
 */
#include "tests/editor/tags/tag_fixture.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QTest>

namespace editor {
namespace {

using testing::IsEmpty;
using TagMenus = TagFixture;

// One run of a menu item. The pages use the fixture's marks, so the place of the caret afterwards
// is part of what is expected: Bold without a selection leaves it between the tags, while a
// wrapped selection leaves it behind the end tag.
struct MenuCase {
    QString item;
    QString before;
    QString after;
    /// The caption of the dialog; empty for an item without one.
    QString dialog{};
    // Made in this order before OK, and the order matters: "minus" and then "plus" gives SIZE=+3,
    // "_left" and then "_right" gives RIGHT, and going from Text to Checkbox drops the SIZE and
    // MAXLENGTH already entered.
    Entries entries{};
};

// Shows that a long selection is kept whole, not cut, when a tag goes round it.
const QString longText(300, u'x');
// item() compares whole captions, so the blanks and the key name belong to the path.
const QString paragraph = "Style/Format/Paragraph    Ctrl+Enter";

// clang-format off
const MenuCase menuCases[] = {
    {"Style/   Style/Bold", "a|b", "a<B>|</B>b"},
    {"Style/   Style/Superscript", "a{one\ntwo}b", "a<SUP>one\ntwo</SUP>|b"},
    {"Style/   Size/5", "{word}", "<FONT SIZE=5>word</FONT>|"},
    {"Style/Idiomatic Elements/Keyboard", "{" + longText + "}", "<KBD>" + longText + "</KBD>|"},
    {"Style/Type specs...", "|", "<FONT>|", "Font"},
    {"Style/Type specs...", "|", "<U><FONT>|</U>", "Font", {"CBold", "CNormal", "CUnderline", "minus"}},
    {"Style/Type specs...", "{w}", "<I><B><FONT SIZE=+3>w</FONT></B></I>|", "Font",
     {"LSize=3", "minus", "plus", "CBold", "CItalic"}},
    {"Style/Type specs...", "{w}", "<FONT SIZE=7 FACE=\"Arial\" COLOR=#800000>w</FONT>|", "Font",
     {"LSize=7", "LstFamilies=Arial", "Maroon"}},
    {"Style/   Color...", "{w}", "<FONT COLOR=#FF0000>w</FONT>|", "Colors", {"TG=0", "TB=0"}},
    {"Style/   Color...", "a{#10ab30}b", "a{#10AB01}b", "Colors", {"TB=1"}},
    {"Style/Headers/H2    Ctrl+2", "{w}", "<H2 ALIGN=RIGHT>w</H2>|", "Header", {"_left", "_right"}},
    {"Style/List/Unordered", "|", "<UL>\n|\n</UL>"},
    {"Style/List/Definition", "a{b\nc}d", "a|<DL>\nb\nc\n</DL>d"},
    {"Style/List/Ordered", "|", "<OL>\n|\n</OL>", "Ordered List"},
    {"Style/List/Ordered", "|", "<OL START=4>\n|\n</OL>", "Ordered List", {"Estart= 4 "}},
    {"Style/List/   List element", "{a\n\n" + longText + "\n}b", "<LI>a\n<LI>\n<LI>" + longText + "\n|b"},
    {"Style/List/   Term", "a{word}", "a<DT>|word"},
    {paragraph, "a|", "a<P>|", "Paragraph"},
    {paragraph, "{a\nb}", "<P ALIGN=CENTER>a\n<P ALIGN=CENTER>b|", "Paragraph", {"_center"}},
    {"Style/Format/Line Break", "|", "<BR>|", "Line Break   [N]"},
    {"Style/Format/Line Break", "|", "<BR CLEAR=right>|", "Line Break   [N]", {"RRight"}},
    {"Style/Format/Horizontal line", "|", "<HR>|"},
    {"Style/Format/Preformatted Text", "{w}", "<PRE WIDTH=40>w</PRE>|", "Preformatted text", {"EWidth=40"}},
    {"Insert/Picture", "{w}", "<IMG SRC=\"logo.gif\">|w", "Inline Image", {"EImage=c:\\pics\\logo.gif", "_border"}},
    {"Insert/Picture", "|", "<IMG SRC=\"a.gif\" ALIGN=middle ALT=\"A b\" ISMAP BORDER=0>|", "Inline Image",
     {"EImage=/tmp/a.gif", "Calignment=Middle", "EText= A b ", "CMap"}},
    {"Insert/Bookmark", "{w}", "<A NAME=\"&#937;\">w</A>|", "Hypertext Anchor", {"EName= Ω"}},
    {"Insert/HTML Link", "|", "<A HREF=\"roses.htm#a\">|</A>", "Hypertext Link", {"EHREF= c:\\pub\\roses.htm#a "}},
    {"Insert/Pop up...", "{" + longText + "}", "<A HREF=\"A note.POP\">" + longText + "|</A>",
     "Pop-up text (<250 char.)", {"Memo1=  A note "}},
    {"Insert/Comment", "a{ b\n" + longText + "}c", "a<!-- b\n" + longText + " -->|c", "Comment"},
    {"Insert/Special characters/&&", "{word}", "&amp;|word"},
    {"Table/Table", "{w}", "<TABLE WIDTH=100% BORDER=1>\nw\n</TABLE>|", "Table", {"ETW=100", "CB", "EBW=1", "RTop"}},
    {"Table/Table", "|", "<TABLE CELLSPACING=2 CELLPADDING=3>\n<CAPTION ALIGN=bottom>C</CAPTION>\n|\n</TABLE>",
     "Table", {"CB", "ECS=2", "ECP=3", "ECT= C", "RBottom"}},
    {"Table/Row", "|", "<TR ALIGN=right VALIGN=top>|", "Table Row", {"CalH=Right", "CalV=Top"}},
    {"Table/Header", "|", "<TH WIDTH=20% ROWSPAN=2 COLSPAN=3>|", "Table Header", {"ECW=20", "CPerc", "ERS=2", "ECS=3"}},
    {"Table/Data", "{a\nb}", "<TD>a\n<TD>b|", "Table Data"},
    {"Table/Hor. Align./Center", "<TD |", "<TD ALIGN=CENTER|"},
    {"Table/Ver. Align./Top", "<TD {" + longText + "}", "<TD VALIGN=TOP>" + longText + "|"},
    {"Form/Form", "|", "<FORM  METHOD=POST ACTION=\"a/b\">\n|</FORM>", "Form", {"EForm=a/b", "RPost"}},
    {"Form/Input", "|", "<INPUT NAME=\"n\" TYPE=text VALUE=\"v\" SIZE=9 MAXLENGTH=8>|", "Form Input",
     {"Cin=Text", "EName=n", "EValue=v", "ESize=9", "EMax=8"}},
    {"Form/Input", "|", "<INPUT NAME=\"ok\" TYPE=checkbox>|", "Form Input",
     {"Cin=Text", "EName=ok", "ESize=9", "EMax=8", "Cin=Checkbox"}},
    {"Form/Select", "|", "<SELECT NAME=\"n\" MULTIPLE SIZE=3>|</select>", "Form Select", {"EName=n", "Enum=3", "EM"}},
    {"Form/   Option", "{w}", "<OPTION VALUE=\"v\" SELECTED>|w", "Select Option Element", {"EV=v", "Csel"}},
    {"Form/Text area", "{w}", "<TEXTAREA NAME=\"n\" ROWS=4 COLS=20>w</TEXTAREA>|", "Form Text Area",
     {"EN=n", "Erows=4", "Ecols=20"}},
    {"&File/Document Setup/BaseFont Size...", "|", "<BASEFONT SIZE=5>|", "BaseFont Size", {"Fuente=5"}},
};
// clang-format on

TEST_F(TagMenus, EachItemWritesItsTagAsOneUndoStep)
{
    for (const MenuCase& test : menuCases) {
        SCOPED_TRACE(qPrintable(test.item));
        setPage(test.before);
        // The plain text without marks, because undo is held to the text here and not to the
        // selection.
        const QString before = memo().text();
        // An item without a dialog gives a null caption, which Qt takes as equal to the empty one
        // in the table.
        EXPECT_EQ(choose(test.item, test.entries), test.dialog);
        EXPECT_EQ(page(), test.after);
        // A single undo has to bring the old text back. An item that made its change in several
        // steps, such as one tag for each selected line, would fail here.
        run(Command::Undo);
        EXPECT_EQ(memo().text(), before);
    }
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
}

TEST_F(TagMenus, CancelLeavesThePageAndItsSelectionAlone)
{
    for (const MenuCase& test : menuCases) {
        // An item that opens no dialog writes at once and has nothing to cancel.
        if (test.dialog.isEmpty())
            continue;
        SCOPED_TRACE(qPrintable(test.item));
        setPage(test.before);
        // The dialog is filled in as for OK, so that anything an entry did to the page before the
        // dialog closed would show.
        inDialogOf(test.item,
                   [&](QDialog& dialog) { enter(dialog, test.entries + Entries{"CancelBtn"}); });
        EXPECT_EQ(page(), test.before);
        // The same text is not enough: an edit that was made and taken back could still leave the
        // page marked as changed.
        EXPECT_FALSE(main->ActiveEditor()->isModified());
    }
}

TEST_F(TagMenus, SoundAndVideoLinksNameTheBareFile)
{
    setPage("{w}");
    // No file is queued, so both choosers count as cancelled. The video link then opens no dialog
    // for its size either, hence the null caption.
    choose("Insert/Sound Link");
    EXPECT_EQ(choose("Insert/AVI Link"), QString());
    EXPECT_EQ(page(), "{w}");

    // The link holds the bare name in lower case, "theme.wav", and neither the folder nor the
    // spelling on disk.
    desktop.willChoose(write("Sounds/Theme.WAV", "x"));
    choose("Insert/Sound Link");
    EXPECT_EQ(page(), "<A HREF=\"theme.wav\">w</A>|");

    setPage("|");
    desktop.willChoose(write("Films/Clip.avi", "x"));
    withDialog([&] { run(Command::linkAVI); },
               [](QDialog& dialog) {
                   // The blank before 10 is trimmed, and the field that is not filled leaves its
                   // place empty between two commas: "10,,160,120,clip.avi".
                   enter(dialog, {"_left= 10", "_width=160", "_height=120", "OKBtn"});
               });
    EXPECT_EQ(page(), "<A HREF=\"10,,160,120,clip.avi\">|</A>");

    setPage("{w}");
    // This time a file is chosen but the dialog after it is cancelled, which must leave the page
    // and its selection alone as well.
    desktop.willChoose(write("Films/Clip.avi", "x"));
    EXPECT_EQ(inDialogOf("Insert/AVI Link", [](QDialog& dialog) { enter(dialog, {"CancelBtn"}); }),
              "AVI Size & Position");
    EXPECT_EQ(page(), "{w}");
}

TEST_F(TagMenus, NoneWorksWithoutAnEditorWindow)
{
    // Collected while the page is still open, and triggered after it is closed.
    QList<QAction*> items;
    for (const Command menu : {Command::StyleMenu, Command::InsertMenu, Command::TableMenu,
                               Command::FormMenu, Command::DocumentSetupMenu})
        items << main->menu(menu).actions();
    // The list grows inside the loop as submenus add their items, so it goes by index and reads
    // the size each time; appending could invalidate iterators. This reaches submenus at every
    // depth.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (const QMenu* submenu = items[i]->menu())
            items << submenu->actions();
    }
    run(Command::Close);
    for (QAction* action : items) {
        SCOPED_TRACE(qPrintable(action->text()));
        // The empty function leaves any dialog to withDialog, which rejects it. A dialog that
        // opens by mistake therefore fails the test by its caption and does not block it.
        EXPECT_EQ(withDialog([action] { action->trigger(); }, [](QDialog&) {}), QString());
    }
    // The keys are tried separately, since they could reach a command by another way than the menu
    // item.
    for (const char* keys : {"Ctrl+T", "Ctrl+B", "Ctrl+L", "Ctrl+E", "Ctrl+Return"})
        EXPECT_EQ(withDialog([this, keys] { press(keys); }, [](QDialog&) {}), QString()) << keys;
    EXPECT_THAT(desktop.fileRequests, IsEmpty());
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
}

TEST_F(TagMenus, ListCommandsGiveTipsInTheStatusLine)
{
    // With two lines selected the list element leaves the status line empty. The tip is expected
    // after the next page, where the selection is one line with its line end, and the list command
    // that follows.
    setPage("{a\nb}");
    choose("Style/List/   List element");
    EXPECT_EQ(main->status().currentMessage(), "");
    setPage("{a\n}b");
    choose("Style/List/   List element");
    choose("Style/List/Unordered");
    EXPECT_EQ(main->status().currentMessage(), "You can select a full range of list items"
                                               "  Press shift while click for compact rendering. ");
}

TEST_F(TagMenus, KeysWorkInTheText)
{
    // Ctrl+7 has no heading to write, so the page must keep both its text and its selection.
    const std::pair<const char*, const char*> keys[] = {
        {"Ctrl+B", "<B>w</B>|"}, {"Ctrl+I", "<I>w</I>|"},   {"Ctrl+E", "<CENTER>w</CENTER>|"},
        {"Ctrl+L", "<LI>w|"},    {"Ctrl+1", "<H1>w</H1>|"}, {"Ctrl+6", "<H6>w</H6>|"},
        {"Ctrl+7", "{w}"},       {"Ctrl+Return", "<P>w|"},
    };
    for (const auto& [key, after] : keys) {
        setPage("{w}");
        // Some of these keys open a dialog, which is accepted with what it shows at first; for the
        // others the function does not run.
        withDialog([this, key = key] { press(key); }, [](QDialog& dialog) { dialog.accept(); });
        EXPECT_EQ(page(), after) << key;
    }
}

TEST_F(TagMenus, AKeyThatWentDownElsewhereDoesNothing)
{
    setPage("|");
    // Only the release arrives, as when the key went down in another window and came up here. The
    // heading must not be written on a release alone.
    QTest::keyRelease(&memo(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(page(), "|");
}

} // namespace
} // namespace editor
