/*
 * Drives the tag dialogs as a user would and checks what they refuse, where the focus goes, what
 * their file and colour buttons do and how they answer keys. A test opens a dialog by its menu
 * path, works the controls by object name inside the callback, and then compares the page in its
 * marked form, so that text and caret are checked together. The shared desktop object supplies
 * files and colours and records messages, requests and beeps, so replies are queued before the
 * command that needs them.
 */
#include "editor/shell/title_page.h"
#include "editor/tags/markup/value_lists.h"
#include "tests/editor/tags/tag_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>

namespace editor {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using TagDialogs = TagFixture;

TEST_F(TagDialogs, AMissingOrUnfitValueKeepsTheDialogOpenWithTheFocusOnIt)
{
    const QString omega = "A page cannot name the file \"";
    // The name between the two parts is the one the page would hold: "c:\Ω.gif" is reported as
    // "Ω.gif", and "Ω/a.htm#Ω" as "Ω/a.htm", without the part after the hash.
    const QString lacksOmega = "\": Windows-1252 has no \"Ω\", so the page would never find it.";
    // The three text area rows fill one field more each time, which pins the order of the checks:
    // EN, then Erows, then Ecols.
    const struct {
        QString item;
        Entries entries;
        QString message;
        QString focus;
    } cases[] = {
        {"Insert/HTML Link", {"EHREF=  "}, "You must enter a value", "EHREF"},
        {"Insert/Bookmark", {}, "You must enter a name", "EName"},
        {"Insert/Picture", {"EImage=c:\\pics\\"}, "You must enter a name", "EImage"},
        {"Form/Form", {"RGet"}, "You must enter a name", "EForm"},
        {"Form/Input", {}, "You must select a type first", "Cin"},
        {"Form/Input", {"Cin=Radio"}, "You must enter a name", "EName"},
        {"Form/Select", {"Enum=2"}, "You must enter a name", "EName"},
        {"Form/Text area", {}, "You must enter a name", "EN"},
        {"Form/Text area", {"EN=n"}, "You must enter a value", "Erows"},
        {"Form/Text area", {"EN=n", "Erows=4"}, "You must enter a value", "Ecols"},
        {"Insert/Picture", {"EImage=c:\\Ω.gif", "EText=x"}, omega + "Ω.gif" + lacksOmega, "EImage"},
        {"Insert/HTML Link", {"EHREF=Ω/a.htm#Ω"}, omega + "Ω/a.htm" + lacksOmega, "EHREF"},
        {"&File/Document Setup/Image, Color && Sound...",
         {"EBGS=c:\\Ω.wav", "loop"},
         omega + "Ω.wav" + lacksOmega,
         "EBGS"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(qPrintable(test.item));
        inDialogOf(test.item, [&](QDialog& dialog) {
            // The focus starts on OK, and enter sets values without moving it. If it is on the
            // field afterwards, the refusal put it there.
            control(dialog, "OKBtn").setFocus();
            enter(dialog, test.entries + Entries{"OKBtn"});
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.focusWidget()->objectName(), test.focus);
        });
        EXPECT_THAT(desktop.takeMessages(), ElementsAre(test.message));
    }
    // withDialog rejects each dialog that its refusal left open, so the page must still be empty
    // after all the cases.
    EXPECT_EQ(page(), "|");
}

TEST_F(TagDialogs, TabLeadsThroughTheVisibleFieldsInOrder)
{
    // The names are in the order in which Tab reaches them. The first is the control that has the
    // focus when the dialog opens, so that is checked too.
    const std::pair<QString, QString> cases[] = {
        {"Insert/HTML Link", "EHREF Simage OKBtn CancelBtn"},
        {"Insert/Picture", "EImage Simage EText Calignment _border CMap OKBtn CancelBtn"},
        {"Insert/Pop up...", "Memo1 CancelBtn OKBtn"},
        {"Style/List/Ordered", "Estart OKBtn CancelBtn"},
        {"Table/Row", "CalH CalV OKBtn CancelBtn"},
        {"Form/Input", "Cin OKBtn CancelBtn"},
        {"&File/Document Setup/Image, Color && Sound...",
         "EForm Simage EBGS Ssound loop SText TR TG TB SBack BR BG BB SLink lr lg lb OKBtn "
         "CancelBtn"},
    };
    for (const auto& [path, expected] : cases) {
        QStringList stops;
        inDialogOf(path, [&](QDialog& dialog) {
            // The walk ends at the first name that comes round again, which keeps it finite
            // whatever the order is.
            while (!stops.contains(dialog.focusWidget()->objectName())) {
                stops << dialog.focusWidget()->objectName();
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            }
        });
        EXPECT_EQ(stops.join(u' '), expected);
    }
}

TEST_F(TagDialogs, AFileButtonFillsItsFieldUnlessCancelled)
{
    // One file is queued for two presses of the button. The first press replaces "typed.htm"; the
    // second finds no file, counts as cancelled and must leave the field as it is.
    desktop.willChoose(write("Pub/Roses.htm", ""));
    choose("Insert/HTML Link", {"EHREF=typed.htm", "Simage", "Simage"});
    EXPECT_EQ(page(), "<A HREF=\"roses.htm\">|</A>");
    // Both presses must have asked for a file. This is an ASSERT because the next check reads the
    // first request by index.
    ASSERT_THAT(desktop.fileRequests, SizeIs(2));
    EXPECT_EQ(desktop.fileRequests[0].filter,
              "HTML documents (*.htm;*.html;*.h3*)|*.htm;*.html;*.h3*");
}

TEST_F(TagDialogs, ColourButtonsTakeTheChosenColour)
{
    // The choosers take these in turn: red for the cell, (1, 2, 3) for the colour dialog and (4,
    // 5, 6) for the type specs. The last press finds none left and writes a plain <TD>.
    desktop.colors = {QColor(255, 0, 0), QColor(1, 2, 3), QColor(4, 5, 6)};
    choose("Table/Data", {"color"});
    // TB=9 changes one part of the colour just chosen, so 01 02 03 becomes #010209.
    choose("Style/   Color...", {"SText", "TB=9"});
    choose("Style/Type specs...", {"Button1"});
    choose("Table/Data", {"color"});
    // Each tag goes in at the caret that the one before it left. The single </FONT> belongs to the
    // colour dialog; the type specs write no end tag when nothing is selected.
    EXPECT_EQ(page(), "<TD BGCOLOR=#FF0000><FONT COLOR=#010209><FONT COLOR=#040506><TD>|</FONT>");
}

TEST_F(TagDialogs, TheFontSampleFollowsTheChoices)
{
    inDialogOf("Style/Type specs...", [](QDialog& dialog) {
        const auto& sample = control<QLabel>(dialog, "Fuente");
        enter(dialog, {"LstFamilies=Courier New", "CBold", "CItalic"});
        EXPECT_EQ(sample.text(), "Courier New");
        EXPECT_TRUE(sample.font().bold());
        // A second click on CBold turns bold off again and must leave italic on.
        enter(dialog, {"CBold"});
        EXPECT_FALSE(sample.font().bold());
        EXPECT_TRUE(sample.font().italic());

        // A family that several foundries make would otherwise be listed once for each.
        const auto& families = control<QListWidget>(dialog, "LstFamilies");
        // Qt lists such a family as "Name [Foundry]", so a bracket in a row gives it away.
        for (int row = 0; row < families.count(); ++row)
            EXPECT_FALSE(families.item(row)->text().contains(u'['))
                << qPrintable(families.item(row)->text());
    });
}

TEST_F(TagDialogs, SwitchingWindowsUndoesNothingThatTheDialogDid)
{
    // Activation is up to the window system and comes later, so each step waits until the wanted
    // window is really active.
    const auto leaveAndComeBack = [this](QDialog& dialog) {
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == main.get(); }));
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
    };
    // Setup that ran again on each activation could lose the chosen colour, change the caption or
    // add to the five alignments; each of the three dialogs checks one of these.
    inDialogOf("Style/Type specs...", [&](QDialog& dialog) {
        enter(dialog, {"Maroon"});
        leaveAndComeBack(dialog);
        enter(dialog, {"OKBtn"});
    });
    inDialogOf("Style/Format/Line Break", [&](QDialog& dialog) {
        leaveAndComeBack(dialog);
        EXPECT_EQ(dialog.windowTitle(), "Line Break   [N]");
    });
    inDialogOf("Insert/Picture", [&](QDialog& dialog) {
        leaveAndComeBack(dialog);
        EXPECT_EQ(control<QComboBox>(dialog, "Calignment").count(), 5);
    });
    // Only the first dialog was accepted, so its tag is all that the page holds.
    EXPECT_EQ(page(), "<FONT COLOR=#800000>|");
}

TEST_F(TagDialogs, ABaseFontSizeOutOfRangeIsCorrectedAtOnce)
{
    inDialogOf("&File/Document Setup/BaseFont Size...", [&](QDialog& dialog) {
        auto& size = control<QSpinBox>(dialog, "Fuente");
        // Each digit replaces the whole text. 5 is in range and passes silently; 9 is not, so one
        // message appears and the text becomes 1 while the field still has the focus.
        for (const char* typed : {"5", "9"}) {
            size.selectAll();
            QTest::keyClicks(&size, typed);
        }
        EXPECT_THAT(desktop.takeMessages(), ElementsAre("You must enter a integer between 1-7"));
        EXPECT_EQ(size.text(), "1");
        QTest::keyClick(&size, Qt::Key_Return);
    });
    EXPECT_EQ(page(), "<BASEFONT SIZE=1>|");
}

TEST_F(TagDialogs, ANoteIsOneLineOfAtMost250Characters)
{
    inDialogOf("Insert/Pop up...", [&](QDialog& dialog) {
        auto& note = control<QPlainTextEdit>(dialog, "Memo1");
        note.insertPlainText(QString(248, u'x'));
        note.moveCursor(QTextCursor::Start);
        // The caret is at the start, so the letters go before the 248 that are there. Two of them
        // fit, as 248 + 2 = 250, and "c" and "d" are dropped.
        QTest::keyClicks(&note, "abcd");
        EXPECT_EQ(desktop.beeps, 3);
        // Return accepts the dialog; the name written to the page has no line end in it.
        QTest::keyPress(&note, Qt::Key_Return);
    });
    EXPECT_EQ(page(), "<A HREF=\"ab" + QString(248, u'x') + ".POP\">|</A>");
}

TEST_F(TagDialogs, AltWithALetterTypesNothingAndLeadsToTheFieldOfItsLabel)
{
    // Sends each letter with Alt held and then a plain "x", so a field that works correctly ends
    // up with just the "x".
    const auto typeInto = [](QWidget* field, const char* keys) {
        for (const char* key = keys; *key; ++key)
            QTest::keyClick(field, *key, Qt::AltModifier);
        QTest::keyClicks(field, "x");
    };
    inDialogOf("Insert/Pop up...", [&](QDialog& dialog) {
        typeInto(dialog.focusWidget(), "ethvp");
        QTest::keyPress(dialog.focusWidget(), Qt::Key_Return);
    });
    inDialogOf("Insert/Picture", [&](QDialog& dialog) {
        typeInto(dialog.focusWidget(), "eh");
        // Alt+T moves the focus from the picture's name to EText, so the next "x" becomes the ALT
        // text.
        QTest::keyClick(dialog.focusWidget(), 't', Qt::AltModifier);
        EXPECT_EQ(dialog.focusWidget()->objectName(), "EText");
        typeInto(dialog.focusWidget(), "e");
        QTest::keyPress(dialog.focusWidget(), Qt::Key_Return);
    });
    inDialogOf("&File/Document Setup/BaseFont Size...", [&](QDialog& dialog) {
        auto& size = control<QSpinBox>(dialog, "Fuente");
        size.selectAll();
        QTest::keyClicks(&size, "4");
        // Alt+6 must not reach the number: the tag keeps the 4.
        QTest::keyClick(&size, '6', Qt::AltModifier);
        QTest::keyPress(&size, Qt::Key_Return);
    });
    // The note leaves the caret inside its link.
    EXPECT_EQ(page(), "<A HREF=\"x.POP\"><IMG SRC=\"x\" ALT=\"x\"><BASEFONT SIZE=4>|</A>");
}

TEST_F(TagDialogs, TheAboutBoxIsNamedAndClosesWithEnter)
{
    withDialog([&] { run(Command::About); },
               [](QDialog& dialog) {
                   EXPECT_EQ(dialog.windowTitle(), programTitle);
                   QTest::keyPress(dialog.focusWidget(), Qt::Key_Return);
                   // withDialog rejects only a dialog that is still visible, so this result comes
                   // from Return.
                   EXPECT_EQ(dialog.result(), QDialog::Accepted);
               });
}

// Compares only the counts, so a lost or doubled entry shows but a changed one does not.
TEST(TagValueLists, AreComplete)
{
    EXPECT_THAT(llenarRel(), SizeIs(12));
    EXPECT_THAT(llenarDingbat(), SizeIs(41));
}

} // namespace
} // namespace editor
