#include "shared/formats/setup_list.h"

#include "tests/support/sandbox.h"

namespace shared {
namespace {

using enum SetupDialect;
using enum SetupLocation;
using Files = std::vector<SetupFile>;

SetupList read(const QString& text, SetupDialect dialect)
{
    return readSetupList(text.split(u'|'), dialect);
}

const QString toolList = "app.exe.cfg, S|app.exe|| ctl3d.dll ,   w|blank |  [GROUP]|Tools|"
                         "[Size]|5000000000|[winsize]  |20|stray|[ICON]|Tool|[EXE]|app.exe|"
                         "[ICON]|[exe]|[EXE]|app.hlp|[SETUPTIT]| Tool 1.0|[PATH]";

TEST(SetupList, ReadsTheFullDialect)
{
    const SetupList list = read(toolList, Full);
    EXPECT_EQ(list.SetupLines, (Files{{"app.exe.cfg", WindowsSystem},
                                      {"app.exe"},
                                      {"ctl3d.dll", Windows},
                                      {"blank "},
                                      {"  [GROUP]"},
                                      {"Tools"}}));
    EXPECT_EQ(list.NeededSpace, 5'000'000'000);
    EXPECT_EQ(list.NeededWinSpace, 20);
    EXPECT_EQ(list.GroupName, "Tools");
    EXPECT_EQ(list.IconCaptions, (QStringList{"Tool", "[exe]"}));
    EXPECT_EQ(list.ExeNames, (QStringList{"app.exe", "app.hlp"}));
    EXPECT_EQ(list.title, " Tool 1.0");
    EXPECT_EQ(list.path, std::nullopt);

    EXPECT_EQ(list.obtieneUbica2("app.exe"), Target);
    EXPECT_EQ(list.obtieneUbica2(" CTL3D"), Windows);
    EXPECT_EQ(list.obtieneUbica2("other.exe"), Target);
}

TEST(SetupList, TheReducedDialectHasWholeLinesForNamesAndOneItem)
{
    const SetupList list = read(toolList, Reduced);
    EXPECT_EQ(list.SetupLines.front(), (SetupFile{"app.exe.cfg, S"}));
    EXPECT_EQ(list.NeededWinSpace, 0);
    EXPECT_EQ(list.IconCaptions, QStringList{"[exe]"});
    EXPECT_EQ(list.ExeNames, QStringList{"app.hlp"});
    EXPECT_EQ(readSetupList({}, Reduced), SetupList());
}

TEST(SetupList, RefusesBadLists)
{
    for (const char* text : {"..\\a", "../a", "/a", "c:a", "..", "[exe]|bin/a", "[exe]|..",
                             "[size]|many", "[size]|"}) {
        EXPECT_THROW(read(text, Full), BadSetupList) << text;
        EXPECT_THROW(read(text, Reduced), BadSetupList) << text;
    }
    for (const char* text : {"a, X", "a,", ", S", ".., S", "[winsize]|x"}) {
        EXPECT_THROW(read(text, Full), BadSetupList) << text;
        EXPECT_NO_THROW(read(text, Reduced)) << text;
    }
    EXPECT_THROW(read("[exe]|Setup.EXE", Reduced), BadSetupList);
    EXPECT_NO_THROW(read("[exe]|Setup.EXE", Full));
}

TEST(SetupList, WritesOnlyWhatItsReaderTakes)
{
    const QString text = "a.hte|b, c.gif|[SIZE]|12|[GROUP]|G|[ICON]|I|[EXE]|e.exe|[PATH]|c:\\p";
    const SetupList list = read(text, Reduced);
    EXPECT_EQ(setupListLines(list).join(u'|'), text);

    for (const char* name : {"[1].gif", "img/a.gif", "Ω.gif"}) {
        SetupList bad = list;
        bad.SetupLines.push_back({name});
        EXPECT_THROW(setupListLines(bad), platform::Error) << name;
    }
}

} // namespace
} // namespace shared
