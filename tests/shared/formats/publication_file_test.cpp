/*
 * Checks creaSet, which turns a publication into lines of keys, values and pages, against the two
 * readers that turn such lines back. The editor's reader and the viewer's agree on what creaSet
 * writes but differ on files laid out otherwise. Later tests send the lines through bytes as well,
 * with and without a UTF-8 mark, and cut short at each length.
 */
#include "shared/formats/publication_file.h"
#include "shared/formats/storable_lines.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/sandbox.h"

namespace shared {
namespace {

using enum PubKey;

QStringList lines(const QString& text)
{
    return text.split(u'|');
}

TEST(PublicationFile, AnEmptyPublicationIsWrittenWithTheDefaults)
{
    EXPECT_EQ(creaSet({}).join(u'|'),
              "[NAME]|Untitled|[INTERVAL]|4|[GOTO]|OFF|[FIND]|OFF|[FONT]|OFF|[VGA]|OFF|"
              "[HSCROLL]|OFF|[PRINT]|OFF|[OPEN]|OFF|[GROUP]|QXViewer Publication|[ICON]||"
              "[EXE]|QXViewer.exe|[PATH]|c:\\QXPub|[PAGES]");
}

TEST(PublicationFile, BothReadersGetBackWhatWasWritten)
{
    // The group's value looks like the key that opens the page list, yet it must be read as a
    // value because it follows a key. The blanks around the name are lost in writing.
    const QStringList file =
        creaSet({{{Name, " Garden notes "}, {Interval, "soon"}, {Find, "ON"}, {Group, "[pages]"}},
                 {"intro.htm", "roses.htm"}});
    const Publication read = readPublicationForEditor(file);
    EXPECT_EQ(read.values[Name], "Garden notes");
    // No icon caption was given, so creaSet wrote the name in its place. With no name either, as
    // in the test above, the caption stays empty.
    EXPECT_EQ(read.values[Icon], "Garden notes");
    EXPECT_EQ(read.values[Interval], "soon");
    EXPECT_TRUE(read.option(Find));
    // The second argument counts only when the file lacks the key. creaSet wrote OFF for Font, so
    // true is not used.
    EXPECT_FALSE(read.option(Font, true));
    EXPECT_EQ(read.pages, lines("intro.htm|roses.htm"));
    EXPECT_EQ(readPublicationForViewer(file), read);
}

TEST(PublicationFile, RefusesTextsThatTheFileCannotHold)
{
    EXPECT_THROW(creaSet({{{Name, "Ωmega"}}, {}}), platform::Error);
    // A line break inside a page or value would split it into two lines, and the second would be
    // read as an entry of its own.
    EXPECT_THROW(creaSet({{}, {"two\nlines.htm"}}), platform::Error);
    EXPECT_THROW(creaSet({{{Path, "c:\\a\rb"}}, {}}), platform::Error);
}

TEST(PublicationFile, AnOptionIsOnUnlessItReadsOff)
{
    // Keys and "Off" are matched without regard to case, but blanks count: " off" is not off, and
    // an empty value is on.
    const Publication read = readPublicationForViewer(lines("[goto]|Off|[find]||[vga]| off"));
    EXPECT_FALSE(read.option(Goto, true));
    EXPECT_TRUE(read.option(Find));
    EXPECT_TRUE(read.option(Vga));
    EXPECT_TRUE(read.option(Print, true));
    EXPECT_FALSE(read.option(Open, false));
}

TEST(PublicationFile, TheReadersDifferInWhatTheyTakeForAPage)
{
    // A line after a key is its value whatever it looks like, so "[vga]" becomes a name, and a key
    // at the very end sets nothing. The editor takes stray lines before [pages] for pages and cuts
    // folders off page names. The viewer takes pages only after [pages], and from there takes each
    // line as it stands, even "[exe]".
    const struct {
        QString file;
        Publication editor;
        Publication viewer;
    } cases[] = {
        {"[name]| A |[pages]", {{{Name, " A "}}, {}}, {{{Name, " A "}}, {}}},
        {"[Name]|[vga]|[open]", {{{Name, "[vga]"}}, {}}, {{{Name, "[vga]"}}, {}}},
        {"[pages]|c:\\book\\Intro.htm|",
         {{}, {"Intro.htm", ""}},
         {{}, {"c:\\book\\Intro.htm", ""}}},
        {"[setuptit]|x| [name]|[pages]|a", {{}, {"[setuptit]", "x", " [name]", "a"}}, {{}, {"a"}}},
        {"[pages]|[name]|[exe]|e", {{{Exe, "e"}}, {"[name]"}}, {{}, {"[name]", "[exe]", "e"}}},
        {"a|b", {{}, {"a", "b"}}, {}},
    };
    for (const auto& [file, editor, viewer] : cases) {
        EXPECT_EQ(readPublicationForEditor(lines(file)), editor) << file.toStdString();
        EXPECT_EQ(readPublicationForViewer(lines(file)), viewer) << file.toStdString();
    }
    EXPECT_EQ(readPublicationForViewer({}), Publication());
}

TEST(PublicationFile, WritingWhatWasReadGivesBackEveryNameAndSetting)
{
    const QByteArray mark = "\xEF\xBB\xBF";
    // Encoded in the code page, where ñ is the single byte F1. Behind a mark that is no valid
    // UTF-8, so the last case must still be read by the code page.
    const QByteArray own =
        platform::encodeText(platform::joinLines(creaSet({{{Name, "Año"}}, {"ch:1.htm"}})));
    const struct {
        QByteArray file;
        Publication read;
    } cases[] = {
        {mark + "[name]\rNiño\r[pages]\r/a:b\rNiño.htm\r", {{{Name, "Niño"}}, {"a:b", "Niño.htm"}}},
        {"[NAME]\nA\xF1o\n[PAGES]\nc:\\ch:1.htm\n\nd:x.htm",
         {{{Name, "Año"}}, {"ch:1.htm", "", "d:x.htm"}}},
        // Bytes that are no UTF-8 after the mark.
        {mark + "[PAGES]\r\n\xF1.htm\r\n", {{}, {"ñ.htm"}}},
        {own, readPublicationForEditor(creaSet({{{Name, "Año"}}, {"ch:1.htm"}}))},
        {mark + own, readPublicationForEditor(creaSet({{{Name, "Año"}}, {"ch:1.htm"}}))},
    };
    for (const auto& [file, read] : cases) {
        SCOPED_TRACE(file.toStdString());
        const Publication first = readPublicationForEditor(readListLines(file));
        EXPECT_EQ(first.values, read.values);
        EXPECT_EQ(first.pages, read.pages);
        const QByteArray written = platform::encodeText(platform::joinLines(creaSet(first)));
        const Publication again = readPublicationForEditor(readListLines(written));
        EXPECT_EQ(again.pages, first.pages);
        // Runs over the first reading only, as creaSet adds defaults for missing keys and the
        // second reading therefore holds more.
        for (const auto& [key, value] : first.values.asKeyValueRange())
            EXPECT_EQ(again.values[key], value);
        EXPECT_EQ(readPublicationForViewer(readListLines(written)).pages, first.pages);
    }
}

using PublicationFileCut = support::Sandbox;

TEST_F(PublicationFileCut, AFileCutAnywhereGivesOnlyWhatItStillHolds)
{
    const QStringList whole = creaSet(
        {{{Name, "Garden"}, {Find, "ON"}, {Path, "c:\\Books"}}, {"intro.htm", "roses.htm"}});
    const QByteArray bytes = platform::joinLines(whole).toLatin1();
    const Publication full = readPublicationForViewer(whole);
    // True when each line read is the beginning of some written line. An empty line passes, since
    // it begins them all.
    const auto holdsPrefixes = [](const QStringList& read, const QStringList& written) {
        return std::ranges::all_of(read, [&](const QString& line) {
            return std::ranges::any_of(written,
                                       [&](const QString& w) { return w.startsWith(line); });
        });
    };
    // Covers the empty file as well as the complete one. The last turn leaves the whole file on
    // disk, which the check after the loop relies on.
    for (qsizetype length = 0; length <= bytes.size(); ++length) {
        write("cut.pub", bytes.first(length));
        const QStringList lines = platform::readLines(path("cut.pub"));
        for (const Publication& read :
             {readPublicationForEditor(lines), readPublicationForViewer(lines)}) {
            // A cut may shorten a value but must not alter it: "c:\Books" may come back as
            // "c:\Bo".
            for (const auto& [key, value] : read.values.asKeyValueRange())
                EXPECT_TRUE(full.values[key].startsWith(value)) << length;
            // A page is a page or a key line that the cut left unfinished.
            EXPECT_TRUE(holdsPrefixes(read.pages, whole)) << length;
        }
        // Stricter than the check above: the viewer reads no page before [PAGES], so not even a
        // cut key line may show up among its pages.
        EXPECT_TRUE(holdsPrefixes(readPublicationForViewer(lines).pages, full.pages)) << length;
    }
    EXPECT_EQ(readPublicationForEditor(platform::readLines(path("cut.pub"))), full);
}

} // namespace
} // namespace shared
