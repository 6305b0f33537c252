#include "editor/preview/preview_commands.h"
#include "engine/parse/tokenizer.h"
#include "engine/view/page_view.h"
#include "media/note_panel.h"
#include "platform/text.h"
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
        const std::string_view text = tokenizer.TokenText();
        read.text += QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        if (tokenizer.CurrentSymbol() != tag || !read.value.isNull())
            continue;
        read.value = "";
        for (const engine::TAttribute& attribute : tokenizer.attributes()) {
            if (attribute.Kind == kind)
                read.value = QString::fromStdString(attribute.Text);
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
    EXPECT_TRUE(messages[0].contains("takes 256 characters in the page"))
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

TEST_F(QuotedValues, ACommentThatWouldEndEarlyIsRefused)
{
    for (const QString comment : {"old --> new", "a -- b", "arrow >", "-->"}) {
        SCOPED_TRACE(qPrintable(comment));
        setPage("{text}");
        choose("Insert/Comment", {"EName=" + comment});
        EXPECT_THAT(desktop.takeMessages(), testing::SizeIs(1));
        EXPECT_EQ(page(), "{text}");
    }
    setPage("{text}");
    choose("Insert/Comment", {"EName=a - b > c -"});
    EXPECT_EQ(page(), "<!-- a - b > c - -->|");
    EXPECT_EQ(readThroughEngine(memo().bytes(), A, Href).text, "");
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
