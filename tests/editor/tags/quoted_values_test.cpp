#include "editor/preview/preview_commands.h"
#include "engine/parse/tokenizer.h"
#include "engine/view/page_view.h"
#include "media/note_panel.h"
#include "tests/editor/tags/tag_fixture.h"
#include "tests/support/link_clicks.h"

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

TEST_F(QuotedValues, WhatADialogTakesComesBackFromTheEngineAsTyped)
{
    const struct {
        const char* item;
        const char* field;
        Entries others;
        engine::HtmlSymbol tag;
        engine::HtmlSymbol kind;
        const char* suffix = "";
    } dialogs[] = {
        {"Insert/Pop up...", "Memo1", {}, A, Href, ".POP"},
        {"Insert/Bookmark", "EName", {}, A, Name},
        {"Insert/HTML Link", "EHREF", {}, A, Href},
        {"Insert/Picture", "EText", {"EImage=a.gif"}, Img, Alt},
        {"Form/Form", "EForm", {}, Form, Action},
        {"Form/Input", "EValue", {"Cin=Text", "EName=n"}, Input, Value},
        {"Form/   Option", "EV", {}, Option, Value},
        {"Form/Text area", "EN", {"Erows=2", "Ecols=9"}, TextArea, Name},
    };
    const QString values[] = {
        "say \"hi\"",   "a<b>c", "<!-- gone? -->", "R&D &amp; &#65; &nosuch; &copy",
        "it's \"all\"", "&",
    };
    for (const auto& dialog : dialogs) {
        for (const QString& value : values) {
            SCOPED_TRACE(qPrintable(dialog.item + (" " + value)));
            setPage("|");
            choose(dialog.item, dialog.others + Entries{dialog.field + ('=' + value)});
            const Read read = readThroughEngine(memo().bytes(), dialog.tag, dialog.kind);
            EXPECT_EQ(read.value, value + dialog.suffix);
            EXPECT_EQ(read.text, "");
        }
    }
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
