#include "editor/preview/preview_commands.h"
#include "editor/tags/markup/attributes.h"
#include "engine/parse/tokenizer.h"
#include "engine/view/page_view.h"
#include "media/note_panel.h"
#include "platform/file_names.h"
#include "platform/text.h"
#include "shared/links.h"
#include "tests/editor/tags/tag_fixture.h"
#include "tests/support/link_clicks.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace editor {
namespace {

using enum engine::HtmlSymbol;
using QuotedValues = TagFixture;

struct Read {
    /// The value of the attribute, "" when the tag has none.
    QString value;
    /// What the page shows as text.
    QString text;
};

/// What the engine reads from the first tag `tag` of `page`.
Read readThroughEngine(const QByteArray& page, engine::HtmlSymbol tag, engine::HtmlSymbol kind)
{
    Read read;
    const std::string bytes = page.toStdString();
    engine::Tokenizer tokenizer(bytes);
    for (tokenizer.NextToken(); tokenizer.CurrentSymbol() != Eof; tokenizer.NextToken()) {
        read.text += platform::decodeText(tokenizer.TokenText());
        if (tokenizer.CurrentSymbol() != tag || !read.value.isNull())
            continue;
        read.value = "";
        for (const engine::TAttribute& attribute : tokenizer.attributes()) {
            if (attribute.Kind == kind)
                read.value = platform::decodeText(attribute.Text);
        }
    }
    read.text = read.text.trimmed();
    return read;
}

/// What the field holds once `value` is entered as a user would: a note takes it as pasted,
/// since Enter starts no line there.
QString enterValue(QWidget& field, const QString& value)
{
    if (auto* line = qobject_cast<QLineEdit*>(&field)) {
        line->setText(value);
        return line->text();
    }
    auto& note = static_cast<QPlainTextEdit&>(field);
    QApplication::clipboard()->setText(value);
    note.paste();
    return note.toPlainText();
}

/// A dialog's field, the entries that its dialog needs besides, and the attribute it is written to.
struct WrittenField {
    const char* item;
    const char* field;
    Entries others;
    engine::HtmlSymbol tag;
    /// `unknown` for a tag whose attributes the engine does not read.
    engine::HtmlSymbol kind;
    /// What the command writes after the value.
    const char* suffix = "";
};

TEST_F(QuotedValues, WhatADialogWritesComesBackFromTheEngineAsTypedOrIsRefused)
{
    const WrittenField dialogs[] = {
        {"Insert/Pop up...", "Memo1", {}, A, Href, ".POP"},
        {"Insert/Bookmark", "EName", {}, A, Name},
        {"Insert/HTML Link", "EHREF", {}, A, Href},
        {"Insert/Picture", "EText", {"EImage=a.gif"}, Img, Alt},
        {"Insert/Picture", "EImage", {}, Img, Src},
        {"Form/Form", "EForm", {}, Form, Action},
        {"Form/Input", "EName", {"Cin=Text"}, Input, Name},
        {"Form/Input", "EValue", {"Cin=Text", "EName=n"}, Input, Value},
        {"Form/Select", "EName", {}, Select, Name},
        {"Form/   Option", "EV", {}, Option, Value},
        {"Form/Text area", "EN", {"Erows=2", "Ecols=9"}, TextArea, Name},
    };
    const QString arrow(u'\u2192');
    const struct {
        QString value;
        bool refused = false;
    } values[] = {
        {"say \"hi\""},
        {"a<b>c"},
        {"<!-- gone? -->"},
        {"R&D &amp; &#65; &nosuch; &copy"},
        // Typed so, it would read back as the character that the editor writes that way.
        {"flat &#9837;"},
        {"it's \"all\""},
        {"&"},
        {"a\tb"},
        // Each quote is six characters in the page but one for the engine.
        {QString(250, u'"')},
        {"SRC=b.gif " + QString(250, u'x'), true},
        // Each arrow stands in the page as a reference of seven characters, which the engine
        // reads as they are.
        {arrow.repeated(37), true},
        {"a\nb.htm", true},
        {"a\r\nb.htm", true},
    };
    for (const auto& dialog : dialogs) {
        for (const auto& [value, refused] : values) {
            SCOPED_TRACE(qPrintable(dialog.item + (" " + QString(dialog.field)) + " " + value));
            setPage("|");
            // A note cuts what is too long and joins lines; what it holds then is written.
            QString held;
            bool stayedOpen = false;
            inDialogOf(dialog.item, [&](QDialog& shown) {
                enter(shown, dialog.others);
                held = enterValue(control(shown, dialog.field), value);
                enter(shown, {"OKBtn"});
                stayedOpen = shown.isVisible();
            });
            EXPECT_EQ(stayedOpen, refused && held == value);
            if (stayedOpen) {
                EXPECT_THAT(desktop.takeMessages(), testing::SizeIs(1));
                EXPECT_EQ(page(), "|");
                continue;
            }
            const QString typed = platform::decodeText(platform::encodeText(held + dialog.suffix));
            const Read read = readThroughEngine(memo().bytes(), dialog.tag, dialog.kind);
            EXPECT_EQ(read.value, typed);
            EXPECT_EQ(read.text, "");
            EXPECT_THAT(desktop.takeMessages(), testing::IsEmpty());
        }
    }
}

TEST_F(QuotedValues, WhatADialogWritesItReadsBackAsTyped)
{
    // A reference above 255 in the page is a character that the editor wrote so; one typed as
    // text must not come back as that character.
    for (const QString value : {"flat &#9837;", "&#256;&#65;", "R&D &amp; &#65; &nosuch; &copy"})
        EXPECT_EQ(readQuotedValue(quotedValue(value)), value) << qPrintable(value);
}

TEST_F(QuotedValues, ANoteOfFewCharactersIsRefusedWhenItsReferencesAreTooLong)
{
    const QString arrow(u'\u2192');
    const auto write = [this](const QString& note) {
        setPage("|");
        choose("Insert/Pop up...", {"Memo1=" + note});
        return desktop.takeMessages();
    };
    // 36 references of seven characters and ".POP" make 256.
    const QStringList messages = write(arrow.repeated(36));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("A page reads this text as 256 characters, but takes only "
                                       "the first 255 of them."))
        << qPrintable(messages[0]);
    EXPECT_EQ(page(), "|");
    EXPECT_THAT(write(arrow.repeated(35) + "abcdef"), testing::IsEmpty());
    EXPECT_EQ(readThroughEngine(memo().bytes(), A, Href).value,
              QString("&#8594;").repeated(35) + "abcdef.POP");
}

TEST_F(QuotedValues, AnUnquotedNumberIsOneValueOrIsRefused)
{
    const WrittenField fields[] = {
        {"Table/Table", "ETW", {}, Table, Width},
        {"Table/Table", "EBW", {}, Table, Border},
        {"Table/Table", "ECS", {}, Table, CellSpacing},
        {"Table/Table", "ECP", {}, Table, CellPadding},
        {"Table/Data", "ECW", {}, Td, Width},
        {"Table/Data", "ERS", {}, Td, RowSpan},
        {"Table/Data", "ECS", {}, Td, ColSpan},
        {"Form/Text area", "Erows", {"EN=n", "Ecols=9"}, TextArea, Rows},
        {"Form/Text area", "Ecols", {"EN=n", "Erows=2"}, TextArea, Cols},
        {"Form/Input", "ESize", {"Cin=Text", "EName=n"}, Input, Size},
        {"Form/Input", "EMax", {"Cin=Text", "EName=n"}, Input, MaxLength},
        {"Form/Select", "Enum", {"EName=n"}, Select, Size},
        {"Style/List/Ordered", "Estart", {}, Ol, Start},
        {"Style/Format/Preformatted Text", "EWidth", {}, Pre, unknown},
    };
    const struct {
        QString value;
        bool refused = false;
    } values[] = {
        {"12"},        {" x9 "},      {"1>x", true},  {"1 2", true}, {"1\t2", true},
        {"1\"", true}, {"'1'", true}, {"<!-1", true}, {"1\n", true},
    };
    for (const auto& field : fields) {
        for (const auto& [value, refused] : values) {
            SCOPED_TRACE(qPrintable(field.item + (" " + QString(field.field)) + " " + value));
            setPage("|");
            choose(field.item, field.others + Entries{field.field + ('=' + value)});
            if (refused) {
                EXPECT_THAT(desktop.takeMessages(), testing::SizeIs(1));
                EXPECT_EQ(page(), "|");
                continue;
            }
            const Read read = readThroughEngine(memo().bytes(), field.tag, field.kind);
            if (field.kind != unknown) {
                EXPECT_EQ(read.value, value.trimmed());
            }
            EXPECT_EQ(read.text, "");
        }
    }
}

TEST_F(QuotedValues, EachDialogInputIsWrittenAndReadAsTheTableSays)
{
    const QByteArray oldBody = "The old tag was not erased and it is over the actual tag.";
    const QByteArray colors = " BGCOLOR=#FFFFFF TEXT=#000000 LINK=#000066>";
    const QByteArray od = platform::encodeText(u"ód");
    // The file dialog gives a path in lower case, to which the author adds the anchor.
    const QString chosenPage = platform::lowerCasePath(write("my#dir/roses.htm", ""));
    const QString sound = write("a=b.wav", "");
    const QString noFileName = "A page cannot name the file ";
    const QString twoDashes = "A comment cannot hold two dashes followed by \">\"";
    const struct {
        const char* item;
        /// The page with "|" for the caret and "{" and "}" around the selection.
        QString before;
        Entries entries;
        /// The page's bytes after OK; a refusal leaves those of `before`.
        QByteArray written;
        /// The tag whose attribute of that kind the engine reads, what it reads there, and what
        /// the page shows.
        engine::HtmlSymbol tag;
        engine::HtmlSymbol kind;
        Read read;
        /// The one message shown, or what it begins with.
        QString message{};
        /// A file that the file dialog gives.
        QString chosen{};
    } inputs[] = {
        // clang-format off
        // Nothing after a "#" is a folder.
        {"Insert/HTML Link", "|", {"EHREF=#part/2"}, R"(<A HREF="#part/2"></A>)", A, Href, {"#part/2", ""}},
        {"Insert/HTML Link", "|", {"EHREF=c:\\pub\\chapter.htm#sec/2"}, R"(<A HREF="chapter.htm#sec/2"></A>)",
         A, Href, {"chapter.htm#sec/2", ""}},
        {"Insert/HTML Link", "|", {"EHREF=#Q&A: intro"}, R"(<A HREF="#Q&A: intro"></A>)", A, Href, {"#Q&A: intro", ""}},
        {"Insert/HTML Link", "|", {"EHREF=calc.exe /x"}, R"(<A HREF="calc.exe /x"></A>)", A, Href, {"calc.exe /x", ""}},
        {"Insert/HTML Link", "|", {"EHREF=sub/page.htm"}, R"(<A HREF="sub/page.htm"></A>)", A, Href, {"sub/page.htm", ""}},
        {"Insert/HTML Link", "|", {"EHREF=" + path("pub/Roses.htm#a/b")}, R"(<A HREF="Roses.htm#a/b"></A>)", A, Href,
         {"Roses.htm#a/b", ""}},
        {"Insert/HTML Link", "|", {"Simage", "EHREF=" + chosenPage + "#sec/2"}, R"(<A HREF="roses.htm#sec/2"></A>)",
         A, Href, {"roses.htm#sec/2", ""}, "", chosenPage},
        {"Insert/Bookmark", "|", {"EName=part/2"}, R"(<A NAME="part/2"></A>)", A, Name, {"part/2", ""}},
        // Only what would end the comment early is refused.
        {"Insert/Comment", "a{<B>bold</B>}b", {}, "a<!-- <B>bold</B> -->b", B, unknown, {{}, "ab"}},
        {"Insert/Comment", "a{x -- y}b", {}, "a<!-- x -- y -->b", B, unknown, {{}, "ab"}},
        {"Insert/Comment", "a{x -- >}b", {}, "ax -- >b", B, unknown, {{}, "ax -- >b"}, twoDashes},
        {"Insert/Comment", "a{old --> new}b", {}, "aold --> newb", B, unknown, {{}, "aold --> newb"}, twoDashes},
        // A colour text that is none drops the command before its dialog.
        {"Style/   Color...", "{#GGGGGG}", {}, "#GGGGGG", B, unknown, {{}, "#GGGGGG"},
         "'G' is not a valid integer value\n#GGGGGG is no colour of six hexadecimal digits; nothing was changed."},
        // A text keeps the references of characters that the code page lacks, as the page does;
        // a file name cannot hold them, and no text the controls that would come back as others.
        {"Insert/Picture", "|", {"EImage=a.gif", "EText=Łódź"}, R"(<IMG SRC="a.gif" ALT="&#321;)" + od + R"(&#378;">)",
         Img, Alt, {"\x01ód\x01", ""}},
        {"Insert/Picture", "|", {"EImage=c:\\pics\\Łódź.gif"}, "", Img, Src, {},
         noFileName + "\"Łódź.gif\": Windows-1252 has no \"Ł\" or \"ź\", so the page would never find it."},
        {"Insert/Pop up...", "|", {"Memo1=it\u0092s"}, "", A, Href, {},
         "This text cannot hold a line end or another control character."},
        {"Insert/Picture", "|", {"EImage=a.gif", "EText=" + QString(256, u'"')}, "", Img, Alt, {},
         "A page reads this text as 256 characters, but takes only the first 255 of them."},
        // The body dialog reads its values again and writes what it read.
        {"&File/Document Setup/Image, Color && Sound...", "<BODY LEFTMARGIN=\"Ł1\">\n|", {},
         "<BODY LEFTMARGIN=\"&#321;1\">\r\n<BODY LEFTMARGIN=\"&#321;1\"" + colors + "\r\n", Body, Background,
         {"", ""}, oldBody},
        {"&File/Document Setup/Image, Color && Sound...", "<BODY BACKGROUND=\"Łodz.gif\">\n|", {},
         "<BODY BACKGROUND=\"&#321;odz.gif\">\r\n", Body, Background, {"\x01odz.gif", ""},
         noFileName + "\"ŁODZ.GIF\""},
        // A sound link skips what stands up to its first "=".
        {"Insert/Sound Link", "|", {}, R"(<A HREF="=a=b.wav"></A>)", A, Href, {"=a=b.wav", ""}, "", sound},
        // clang-format on
    };
    for (const auto& input : inputs) {
        SCOPED_TRACE(qPrintable(input.item + (" " + input.entries.join(u' '))));
        setPage(input.before);
        if (!input.chosen.isEmpty())
            desktop.willChoose(input.chosen);
        choose(input.item, input.entries);
        EXPECT_EQ(memo().bytes(), input.written);
        const Read read = readThroughEngine(memo().bytes(), input.tag, input.kind);
        EXPECT_EQ(read.value, input.read.value);
        EXPECT_EQ(read.value.isNull(), input.read.value.isNull()) << "whether the tag is there";
        EXPECT_EQ(read.text, input.read.text);
        const QStringList messages = desktop.takeMessages();
        EXPECT_EQ(messages.size(), input.message.isEmpty() ? 0 : 1)
            << qPrintable(messages.join('\n'));
        if (!messages.isEmpty()) {
            EXPECT_TRUE(messages[0].startsWith(input.message)) << qPrintable(messages[0]);
        }
    }
    EXPECT_EQ(shared::linkedFile("=a=b.wav").file, "a=b.wav") << "the file that Copy files takes";
}

TEST_F(QuotedValues, ANoteShowsItsQuotesAndABookmarkIsFound)
{
    new PreviewCommands(*main);
    run(Command::New);
    const auto clickFirstLink = [this] {
        run(Command::Render);
        support::clickAt(main->ActiveEditor()->Viewer().PaintPanel(), {13, 8});
    };

    const QString note = "She said \"no\" & <left>";
    setPage("{word}");
    choose("Insert/Pop up...", {"Memo1=" + note});
    clickFirstLink();
    const auto* panel =
        static_cast<media::NotePanel*>(main->ActiveEditor()->findChild<QWidget*>("popUp"));
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->text(), note);
    run(Command::Render);

    const QString bookmark = "The \"end\" & <after>";
    setPage("{jump}");
    choose("Insert/HTML Link", {"EHREF=#" + bookmark});
    memo().replaceSelection(QString("<P>line\r\n").repeated(200));
    choose("Insert/Bookmark", {"EName=" + bookmark});
    clickFirstLink();
    EXPECT_GT(main->ActiveEditor()->Viewer().ScrollPosition().y(), 0);
}

} // namespace
} // namespace editor
