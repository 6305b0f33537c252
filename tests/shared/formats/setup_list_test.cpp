#include "shared/formats/setup_list.h"

#include "platform/files.h"
#include "platform/text.h"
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

using SetupListCut = support::Sandbox;

TEST_F(SetupListCut, AListCutAnywhereGivesOnlyWhatItStillHolds)
{
    const SetupList full = readSetupList(QString("Ilib31ht.dll|BOOK.PUB|INTRO.HTE|[SIZE]|123456|"
                                                 "[GROUP]|Books|[ICON]|Garden|[EXE]|garden.exe|"
                                                 "[PATH]|c:\\Garden")
                                             .split(u'|'),
                                         Reduced);
    const QByteArray bytes = platform::joinLines(setupListLines(full)).toLatin1();
    const auto isPrefix = [](const QString& part, const QString& whole) {
        return whole.startsWith(part);
    };
    for (qsizetype length = 0; length <= bytes.size(); ++length) {
        write("setup.ini", bytes.first(length));
        const SetupList list = readSetupList(platform::readLines(path("setup.ini")), Reduced);
        ASSERT_LE(list.SetupLines.size(), full.SetupLines.size());
        for (std::size_t i = 0; i < list.SetupLines.size(); ++i)
            EXPECT_TRUE(isPrefix(list.SetupLines[i].name, full.SetupLines[i].name)) << length;
        EXPECT_TRUE(list.NeededSpace == 0 ||
                    isPrefix(QString::number(list.NeededSpace), QString::number(full.NeededSpace)))
            << length;
        EXPECT_TRUE(isPrefix(list.GroupName, full.GroupName)) << length;
        EXPECT_TRUE(isPrefix(list.IconCaptions.join(u'|'), full.IconCaptions.front())) << length;
        EXPECT_TRUE(isPrefix(list.ExeNames.join(u'|'), full.ExeNames.front())) << length;
        EXPECT_TRUE(isPrefix(list.path.value_or(""), *full.path)) << length;
    }
    EXPECT_EQ(readSetupList(platform::readLines(path("setup.ini")), Reduced), full);
}

} // namespace
} // namespace shared
