/*
 * Reads setup lists in two dialects, Full and Reduced, and writes them back with setupListLines. A
 * list that breaks the rules of its dialect raises BadSetupList while it is read;
 * requireInstallable then checks a list that was read well for items that would not work once
 * installed. Several texts go through both dialects to show where they part.
 */
#include "shared/formats/setup_list.h"

#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace shared {
namespace {

using enum SetupDialect;
using enum SetupLocation;
using Files = std::vector<SetupFile>;

SetupList read(const QString& text, SetupDialect dialect)
{
    return readSetupList(text.split(u'|'), dialect);
}

// One text for both dialects, full of odd spacing. In Full the letter after a comma gives the
// place in either case, the empty line is skipped, and "stray", which follows a finished value, is
// dropped.
const QString toolList = "app.exe.cfg, S|app.exe|| ctl3d.dll ,   w|blank |  [GROUP]|Tools|"
                         "[Size]|5000000000|[winsize]  |20|stray|[ICON]|Tool|[EXE]|app.exe|"
                         "[ICON]|[exe]|[EXE]|app.hlp|[SETUPTIT]| Tool 1.0";

TEST(SetupList, ReadsTheFullDialect)
{
    const SetupList list = read(toolList, Full);
    // The line "  [GROUP]" counts twice. Its leading blanks make it a file name, and Tools after
    // it another, yet Tools is also taken as the group's name below.
    EXPECT_EQ(list.SetupLines, (Files{{"app.exe.cfg", WindowsSystem},
                                      {"app.exe"},
                                      {"ctl3d.dll", Windows},
                                      {"blank "},
                                      {"  [GROUP]"},
                                      {"Tools"}}));
    // More than 32 bits can hold, so the size needs a 64-bit number.
    EXPECT_EQ(list.NeededSpace, 5'000'000'000);
    EXPECT_EQ(list.NeededWinSpace, 20);
    EXPECT_EQ(list.GroupName, "Tools");
    EXPECT_EQ(list.IconCaptions, (QStringList{"Tool", "[exe]"}));
    EXPECT_EQ(list.ExeNames, (QStringList{"app.exe", "app.hlp"}));
    EXPECT_EQ(list.title, " Tool 1.0");
    EXPECT_EQ(list.path, std::nullopt);

    // "app.exe.cfg" stands first in the list and begins with the same letters, but must not be
    // taken for app.exe. The lookup ignores case, blanks around the name and a missing extension,
    // so " CTL3D" finds ctl3d.dll. A name that is not listed gives Target.
    EXPECT_EQ(list.obtieneUbica2("app.exe"), Target);
    EXPECT_EQ(list.obtieneUbica2(" CTL3D"), Windows);
    EXPECT_EQ(list.obtieneUbica2("other.exe"), Target);
}

TEST(SetupList, TheReducedDialectHasWholeLinesForNamesAndOneItem)
{
    const SetupList list = read(toolList, Reduced);
    // Reduced knows no places, so the comma and the S stay in the name. It also passes over
    // [winsize] and keeps only the last caption and program.
    EXPECT_EQ(list.SetupLines.front(), (SetupFile{"app.exe.cfg, S"}));
    EXPECT_EQ(list.NeededWinSpace, 0);
    EXPECT_EQ(list.IconCaptions, QStringList{"[exe]"});
    EXPECT_EQ(list.ExeNames, QStringList{"app.hlp"});
}

TEST(SetupList, RefusesBadLists)
{
    // Among them lists from which no program follows, and keys cut short.
    for (const char* text : {"..\\a", "../a", "/a", "c:a", "..", "[exe]|bin/a", "[exe]|..",
                             "[size]|many", "[size]|", "", "a.hte", "a.hte|[PATH]|c:\\p",
                             "[exe]|  ", "[EXE]", "[exe]|e|[EX", "[exe]|e|[PATH]", "[exe]|e|[p"}) {
        EXPECT_THROW(read(text, Full), BadSetupList) << text;
        EXPECT_THROW(read(text, Reduced), BadSetupList) << text;
    }
    // Faults in Full alone. Reduced reads "a, X" and even ".., S" as plain names, and of several
    // programs it keeps the last, so the empty one in the middle does no harm.
    for (const char* text : {"a, X", "a,", ", S", ".., S", "[winsize]|x", "[exe]|e|[exe]|"}) {
        // The program added at the end makes the list complete, so that a refusal can only come
        // from the fault under test.
        EXPECT_THROW(read(text + QString("|[exe]|e"), Full), BadSetupList) << text;
        EXPECT_NO_THROW(read(text + QString("|[exe]|e"), Reduced)) << text;
    }
    EXPECT_THROW(read("[exe]|Setup.EXE", Reduced), BadSetupList);
    EXPECT_NO_THROW(read("[exe]|Setup.EXE", Full));
}

TEST(SetupList, AListFromAnotherToolReadsAsItsOwn)
{
    const QByteArray own = "Ilib31ht.dll\r\nBOOK.PUB\r\n[SIZE]\r\n12\r\n[EXE]\r\ngarden.exe\r\n";
    const SetupList expected = readSetupList(own, Reduced);
    ASSERT_EQ(expected.SetupLines.front(), SetupFile{"Ilib31ht.dll"});
    // replace changes the array in place, hence the copies of own.
    for (const QByteArray& file : {"\xEF\xBB\xBF" + own, QByteArray(own).replace("\r\n", "\r"),
                                   QByteArray(own).replace("\r\n", "\n")})
        EXPECT_EQ(readSetupList(file, Reduced), expected) << file.toStdString();
    // After the mark the names are UTF-8.
    EXPECT_EQ(
        readSetupList("\xEF\xBB\xBFNi\xC3\xB1o.hte\r\n" + own, Reduced).SetupLines.front().name,
        "Niño.hte");
    // A mark anywhere else is part of a name.
    EXPECT_EQ(readSetupList("\xEF\xBB\xBF" + own.sliced(1), Reduced).SetupLines.front().name,
              "lib31ht.dll");
    // Without a mark at the very start the file is read by the code page, so the three bytes
    // become three characters of the second name.
    EXPECT_EQ(readSetupList("a\r\n\xEF\xBB\xBF" + own, Reduced).SetupLines.at(1).name,
              platform::decodeText("\xEF\xBB\xBFIlib31ht.dll"));
}

TEST(SetupList, WritesOnlyWhatItsReaderTakes)
{
    const QString text = "a.hte|b, c.gif|[SIZE]|12|[GROUP]|G|[ICON]|I|[EXE]|e.exe|[PATH]|c:\\p";
    const SetupList list = read(text, Reduced);
    EXPECT_EQ(setupListLines(list).join(u'|'), text);

    // The first would be read back as a key, the second leads into a folder, and the third has a
    // character outside the code page.
    for (const char* name : {"[1].gif", "img/a.gif", "Ω.gif"}) {
        SetupList bad = list;
        bad.SetupLines.push_back({name});
        EXPECT_THROW(setupListLines(bad), platform::Error) << name;
    }
}

TEST(SetupList, RefusesListsThatWouldInstallBrokenItems)
{
    // In Full a program must be a listed file, matched without regard to case but with its
    // extension, so "app" does not find app.exe. In Reduced the program is the name that the
    // viewer's copy receives, so it must differ from the listed files, and one of those must end
    // in .pub. A null fault means that the list is accepted.
    const std::tuple<const char*, SetupDialect, const char*> cases[] = {
        {"app|help|[EXE]|app|[EXE]|HELP", Full, nullptr},
        {"app.exe|[EXE]|app", Full, "\"app\" in \"[EXE]\" names no file that is installed"},
        {"app|[EXE]|app|[EXE]|tool", Full, "\"tool\" in \"[EXE]\" names no file that is installed"},
        {"Book.Pub|[EXE]|book.exe", Reduced, nullptr},
        {"BOOK.PUB|WELCOME.HTE|[EXE]|welcome.hte", Reduced,
         "\"welcome.hte\" in \"[EXE]\" is also a listed file, which the copy of the viewer would "
         "replace"},
        {"BOOK.PUB|[EXE]|BOOK.PUB", Reduced,
         "\"BOOK.PUB\" in \"[EXE]\" is also a listed file, which the copy of the viewer would "
         "replace"},
        {"WELCOME.HTE|BOOK.PUB.BAK|[EXE]|book.exe", Reduced,
         "no publication file (.pub) is listed"},
    };
    for (const auto& [text, dialect, fault] : cases) {
        // Stands outside the try, because reading has to succeed: the fault is for
        // requireInstallable to find.
        const SetupList list = read(text, dialect);
        if (!fault) {
            EXPECT_NO_THROW(requireInstallable(list, dialect)) << text;
            continue;
        }
        try {
            requireInstallable(list, dialect);
            ADD_FAILURE() << text;
        } catch (const BadSetupList& error) {
            EXPECT_EQ(QString(error.what()), QString("Bad SETUP.INI: %1.").arg(fault));
        }
    }
}

TEST(SetupList, AListCutAnywhereIsRefusedUnlessOnlyItsPathIsMissing)
{
    const SetupList full = read("Ilib31ht.dll|BOOK.PUB|INTRO.HTE|[SIZE]|123456|[GROUP]|Books|"
                                "[ICON]|Garden|[EXE]|garden.exe|[PATH]|c:\\Garden",
                                Reduced);
    SetupList withoutPath = full;
    withoutPath.path.reset();
    const QByteArray bytes = platform::joinLines(setupListLines(full)).toLatin1();
    int accepted = 0;
    // A last line without any line end is refused, as "garden.ex" could not be told from a whole
    // name. Cuts within [PATH] or its value are refused too, so only a cut right after the
    // program's line gives a list without a path.
    for (qsizetype length = 0; length <= bytes.size(); ++length) {
        try {
            const SetupList list = readSetupList(bytes.first(length), Reduced);
            EXPECT_THAT(list, testing::AnyOf(full, withoutPath)) << length;
            ++accepted;
        } catch (const BadSetupList&) {
        }
    }
    // Each of the two with its line end and with only the first of its two characters.
    EXPECT_EQ(accepted, 4);
    EXPECT_EQ(readSetupList(bytes, Reduced), full);
}

} // namespace
} // namespace shared
