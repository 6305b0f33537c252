#include "platform/created_entries.h"

#include "platform/file_names.h"
#include "platform/files.h"
#include "tests/support/sandbox.h"

#include <QDir>

#include <cstdio>

using namespace platform;

using CreatedEntriesTest = support::Sandbox;

TEST_F(CreatedEntriesTest, TakesAwayOnlyWhatTheRunWroteAndFoldersLeftEmpty)
{
    write("kept/old.txt", "old");
    CreatedEntries created;
    EXPECT_FALSE(created.makeFolder("kept"));
    EXPECT_TRUE(created.makeFolder("made/out"));
    EXPECT_TRUE(created.makeFolder("empty"));
    for (const char* name : {"kept/mine", "made/out/mine", "made/out/saved over", "moved/mine",
                             "made/out/written again", "made/out/made again"}) {
        write(name, "run");
        created.addFile(name);
    }
    // Meanwhile the user saves files of their own, one of them over a file of the run.
    write("made/notes.txt", "notes");
    write("made/out/saving", "the user's");
    // As an editor saves: the new file takes the place of the old one.
    std::rename(qPrintable(path("made/out/saving")), qPrintable(path("made/out/saved over")));
    // Others write in place, or delete the file and make it again, which may give it the inode
    // that it had.
    write("made/out/written again", "the user's");
    QFile::remove(path("made/out/made again"));
    write("made/out/made again", "new");
    // And a folder of the run is moved away, with a link put in its place.
    QDir().rename(path("moved"), path("elsewhere"));
    QFile::link(path("elsewhere"), path("moved"));

    created.removeAll();

    const auto names = [&](const QString& folder) { return listFolder(folder).join(u'|'); };
    EXPECT_EQ(names("kept"), "old.txt");
    EXPECT_EQ(names("made"), "notes.txt|out");
    EXPECT_EQ(names("made/out"), "made again|saved over|written again");
    EXPECT_EQ(names("elsewhere"), "mine");
    EXPECT_FALSE(QFileInfo::exists(path("empty")));
    // What was taken away once is forgotten.
    write("made/out/mine", "the user's");
    created.removeAll();
    EXPECT_EQ(read("made/out/mine"), "the user's");
}
