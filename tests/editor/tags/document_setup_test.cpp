/*
 * Checks the commands that write the title, body and background sound tags, and the functions that
 * read those values back from a page. Most tests are tables: a marked page goes in, a menu item is
 * chosen with dialog entries, and the marked page that results is compared. New tags are added
 * below the old ones, which stay, and values are read from the last tag, so a second use of the
 * dialog starts from what the first wrote.
 */
#include "editor/tags/markup/body_tags.h"
#include "tests/editor/tags/tag_fixture.h"

#include <QCheckBox>
#include <QLineEdit>

namespace editor {
namespace {

const QString bodyItem = "&File/Document Setup/Image, Color && Sound...";
const QString oldTagMessage = "The old tag was not erased and it is over the actual tag.";
// Ends with the closing bracket, so it completes a tag and nothing can be added after it.
const QString defaultColors = " BGCOLOR=#FFFFFF TEXT=#000000 LINK=#000066>";

// In both texts a bar marks the caret and braces mark the selection. hadOldTag tells whether the
// message about an old tag is expected.
struct PageCase {
    QString before;
    QString after;
    bool hadOldTag = false;
    Entries entries{};
};

class DocumentSetup : public TagFixture {
protected:
    void check(const QString& path, std::initializer_list<PageCase> cases)
    {
        for (const PageCase& test : cases) {
            SCOPED_TRACE(qPrintable(test.before));
            setPage(test.before);
            // Read back from the editor because the marks are not part of its text. One Undo must
            // restore exactly this, even where a body tag and a sound tag went into different
            // places.
            const QString before = memo().text();
            choose(path, test.entries);
            EXPECT_EQ(page(), test.after);
            EXPECT_EQ(desktop.takeMessages(), QStringList(test.hadOldTag ? 1 : 0, oldTagMessage));
            run(Command::Undo);
            EXPECT_EQ(memo().text(), before);
        }
    }
};

TEST_F(DocumentSetup, TheTitleGoesIntoTheHead)
{
    const QString title = "<TITLE>|</TITLE>\n";
    const QString head = "<HEAD>\n" + title + "</HEAD>\n";
    // An existing title stays, and the new one goes below it with a message. A head without a
    // title receives one, a selected empty head is replaced, and a page without a head gets a
    // whole block, after the HTML tag if there is one. A lower-case head tag is not recognized, so
    // a new block is put before it.
    check("&File/Document Setup/Title",
          {
              {"|<HEAD>\n<TITLE>a</TITLE>\nx", "<HEAD>\n<TITLE>a</TITLE>\n" + title + "x", true},
              {"{<HEAD>\n</HEAD>}\n<TITLE>", head + "<TITLE>"},
              {"|<HEAD></HEAD>\n", head},
              {"|<HEAD>", "<HEAD>\n" + title},
              {"|<HTML>\n<BODY>", "<HTML>\n" + head + "<BODY>"},
              {"|<head>\n<BODY TEXT=#000000>", head + "<head>\n<BODY TEXT=#000000>"},
              {"|", head},
          });
}

TEST_F(DocumentSetup, BodyAndSoundGoBelowTheTagsInForce)
{
    const QString body = "<BODY" + defaultColors + '\n';
    const QString sound = "<BGSOUND SRC=\"a.mid\">\n";
    // Read back as the engine reads it, so that it is not written again with one more "amp;".
    const QString quotedSound = "<BGSOUND SRC=\"r&amp;amp;b &quot;1&quot;.mid\">\n";
    // The new body tag starts on the line after the one where the last body tag ends, or at the
    // caret if there is none. A loop without a sound writes no sound tag, a full path is cut to
    // its file name, and a sound already on the page is written again even when nothing is
    // entered.
    check(bodyItem,
          {
              {"<BODY>\n|\n</BODY>", "<BODY>\n" + body + "|\n</BODY>", true, {"loop"}},
              {"|<body>\n<body\n>x\ny", "|<body>\n<body\n>x\n" + body + "y", true},
              {"a{b}", "a" + body + sound + "|b", false, {"EBGS=c:\\snd\\a.mid"}},
              {"<BODY>\nab|", "<BODY>\n" + body + "ab" + sound + "|", true, {"EBGS=a.mid"}},
              {"|" + sound + "x", body + "|" + sound + sound + "x", true},
              {"|" + quotedSound + "x", body + "|" + quotedSound + quotedSound + "x", true},
              {"|<BODY BGPROPERTIES=FIXED TOPMARGIN=\"1\" LEFTMARGIN=\"2\" VLINK=#111111>",
               "|<BODY BGPROPERTIES=FIXED TOPMARGIN=\"1\" LEFTMARGIN=\"2\" VLINK=#111111>\n"
               "<BODY BACKGROUND=\"b.gif\" BGPROPERTIES=FIXED LEFTMARGIN=\"2\" TOPMARGIN=\"1\"" +
                   defaultColors + '\n',
               true,
               {"EForm=/pics/b.gif"}},
              // Decoded before it is upper-cased, so that the reference stays one.
              {"|<BODY BACKGROUND=\"R&amp;D.gif\">",
               "|<BODY BACKGROUND=\"R&amp;D.gif\">\n<BODY BACKGROUND=\"R&D.GIF\"" + defaultColors +
                   '\n',
               true},
          });
}

TEST_F(DocumentSetup, ASecondUseShowsWhatTheFirstWrote)
{
    setPage("<BODY>\n|");
    choose(bodyItem, {"EBGS=theme.mid", "loop", "BR=16", "TG=32", "lb=48"});
    // The entries 16, 32 and 48 become hexadecimal 10, 20 and 30, each replacing one channel of a
    // default colour: FFFFFF turns into 10FFFF, 000000 into 002000 and 000066 into 000030.
    const QString body = "<BODY BGCOLOR=#10FFFF TEXT=#002000 LINK=#000030>\n";
    // The loop marker is written inside the quotes of SRC, so the dialog has to split it off again
    // to show the bare file name and a checked box.
    const QString sound = "<BGSOUND SRC=\"theme.mid LOOP=INFINITE\">\n";
    EXPECT_EQ(page(), "<BODY>\n" + body + sound + "|");

    inDialogOf(bodyItem, [](QDialog& dialog) {
        EXPECT_EQ(control<QLineEdit>(dialog, "EBGS").text(), "theme.mid");
        EXPECT_TRUE(control<QCheckBox>(dialog, "loop").isChecked());
        EXPECT_EQ(control(dialog, "Background").palette().color(QPalette::Window),
                  QColor("#10FFFF"));
    });
    choose(bodyItem);
    EXPECT_EQ(page(), "<BODY>\n" + body + body + sound + sound + "|");
}

TEST_F(DocumentSetup, CancelLeavesThePageAsItWas)
{
    setPage("<BODY TEXT=#123456>\n{w}");
    inDialogOf(bodyItem, [](QDialog& dialog) {
        enter(dialog, {"EBGS=a.mid", "loop", "CancelBtn"});
    });
    EXPECT_EQ(page(), "<BODY TEXT=#123456>\n{w}");
    EXPECT_TRUE(desktop.takeMessages().isEmpty());
    EXPECT_FALSE(main->ActiveEditor()->isModified());
}

TEST(BodyValues, AreReadFromTheLastTags)
{
    // Each row names the one field it checks through a pointer to member. A last body tag without
    // attributes resets to the defaults, a colour or margin is cut to six characters, and an
    // unclosed quote gives an empty value. Image names are upper-cased, while sound names keep
    // their case.
    const struct {
        const char* page;
        QString BodyValues::*value;
        const char* expected;
    } cases[] = {
        {"", &BodyValues::BodyALinkColor, "FF0000"},
        {"<BODY", &BodyValues::BodyVLinkColor, "808080"},
        {"<BODY ALINK=#111111 VLINK=\"#222222\" LINK=#333333>", &BodyValues::BodyLinkColor,
         "333333"},
        {"<BODY ALINK=#111111 >", &BodyValues::BodyLinkColor, "000066"},
        {"<body\r\ntext=\"#abcdef99\"\r\n>", &BodyValues::BodyTextColor, "ABCDEF"},
        {"<BODY BGCOLOR=#111111><BODY>", &BodyValues::BodyBgColor, "FFFFFF"},
        {"<BODY BGCOLOR=#orange><TD BGCOLOR=#111111>", &BodyValues::BodyBgColor, "FFFFFF"},
        {"<BODY background=\"sky.gif\">", &BodyValues::BodyImage, "SKY.GIF"},
        {"<BODY BACKGROUND=\"R&#38;D&eacute;&lt;.gif\">", &BodyValues::BodyImage, "R&D\u00E9<.GIF"},
        {"<BODY BACKGROUND=\"sky.gif>\"", &BodyValues::BodyImage, ""},
        {"<BODY TOPMARGIN=\"12345678\">", &BodyValues::BodyTopMargin, "123456"},
        {"<BGSOUND SRC=\"a.wav\"><bgsound src=\"\r\nb.wav\">", &BodyValues::BodySound, "b.wav"},
        {"<BGSOUND SRC=\"a.wav\" LOOP=2><A HREF=\"b\">", &BodyValues::BodySound, "a.wav"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(actualizaCamposBody(test.page).*test.value, test.expected) << test.page;
}

TEST(BodyValues, ATypedLoopMarkerIsNotDoubled)
{
    // A marker typed in any case is written once in capitals, whether or not the box is checked;
    // without a file name the whole value is empty.
    EXPECT_EQ(soundValue("a.mid loop=infinite", true), "a.mid LOOP=INFINITE");
    EXPECT_EQ(soundValue("a.mid LOOP=INFINITE", false), "a.mid LOOP=INFINITE");
    EXPECT_EQ(soundValue(" LOOP=INFINITE", true), "");
}

} // namespace
} // namespace editor
