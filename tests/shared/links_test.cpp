/*
 * Checks how a link's text decides what it opens (a page, anchor, note, program, video, sound or
 * help file) and which file it names. The sandbox is needed because the reading of a sound link
 * depends on whether a file exists.
 */
#include "shared/links.h"

#include "platform/errors.h"
#include "tests/support/sandbox.h"

using namespace shared;

using Links = support::Sandbox;

TEST_F(Links, OnlyALocalNameEndingInExeStartsAProgram)
{
    for (const char* link : {"calc.exe", "CALC.EXE /x", "c:\\bin\\a.Exe", "file:///c|/a.exe"})
        EXPECT_TRUE(isProgramLink(link)) << link;
    // The first word has to be the program, so "rm -rf x a.exe" is none, and an ending in .POP
    // makes the whole text a note even when it begins with calc.exe.
    for (const char* link : {"rm -rf x a.exe", "http://example.org/a.exe", "my.exercise.htm",
                             "calc.exe adds numbers.POP", ""})
        EXPECT_FALSE(isProgramLink(link)) << link;

    // Arguments are split at blanks, and quotes hold "a b" together. Characters that mean
    // something to a shell stay plain text.
    const ProgramLink program = readProgramLink("calc.exe  /x \"a b\" ;$(rm)");
    EXPECT_EQ(program.name, "calc.exe");
    EXPECT_EQ(program.arguments, QStringList({"/x", "a b", ";$(rm)"}));
}

TEST_F(Links, AVideoLinkHoldsFourNumbersAndAFile)
{
    // Only the first four commas separate, so a comma in the file name survives. Numbers above
    // 32767 are brought down to it, as the line with 2147483647 shows.
    const AviLink video = readAviLink("10, 20 ,320,240, my,clip.avi");
    EXPECT_EQ(video.place, QRect(10, 20, 320, 240));
    EXPECT_EQ(video.file, "my,clip.avi");
    EXPECT_EQ(readAviLink("2147483647,0,2147483647,1,a.avi").place, QRect(32767, 0, 32767, 1));
    for (const char* link : {"clip.avi", ",,,,clip.avi", "1,2,3,clip.avi", "1,2,x,4,clip.avi"})
        EXPECT_THROW(readAviLink(link), platform::ConvertError) << link;
}

TEST_F(Links, ASoundLinkIsCutAfterItsExtension)
{
    // The existing file changes the result. A name is normally cut three characters after its
    // first dot, so "no.such.wav" becomes "no.suc", but my.song.wav is found on disk and stays
    // whole.
    write("my.song.wav", "");
    const struct {
        const char* link;
        const char* file;
        bool loop;
    } cases[] = {
        {"Bell.wav", "Bell.wav", false},
        {"SRC='tune.MID", "tune.MID", false},
        {"SRC=\"music.wav loop=infinite.wav", "music.wav", true},
        {"LOOP=INFINITE.wav", "INFINITE.wav", false},
        {"no.such.wav", "no.suc", false},
        {"SRC=my.song.wav LOOP=INFINITE.wav", "my.song.wav", true},
    };
    for (const auto& [link, file, loop] : cases) {
        SCOPED_TRACE(link);
        EXPECT_TRUE(isSoundLink(link));
        EXPECT_EQ(readSoundLink(link).file, file);
        EXPECT_EQ(readSoundLink(link).loop, loop);
    }
    // A sound link has to end in a sound extension. The source of a background sound need not, so
    // it has a function of its own.
    EXPECT_FALSE(isSoundLink("music.wav LOOP=INFINITE"));
    EXPECT_EQ(backgroundSoundFile("music.wav LOOP=INFINITE"), "music.wav");
}

TEST_F(Links, ALinkIsToldApartByWhatItOpens)
{
    using enum LinkKind;
    write("my.song.wav", "");
    // Several cases fit more than one kind and pin which wins: the ending .pop beats both the #
    // and calc.exe, and a program in front beats the ending .wav.
    const struct {
        const char* link;
        LinkKind kind;
        const char* file;
    } cases[] = {
        {"chapter.htm#part2", page, "chapter.htm"},
        {"a,b.htm", page, "a,b.htm"},
        {"Chapter.HTML#x", page, "Chapter.HTML"},
        {"intro.hte", page, "intro.hte"},
        {"#top", anchor, ""},
        {"See rule #3, or calc.exe.pop", note, ""},
        {"calc.exe 1,2 a.wav", program, "calc.exe"},
        {"10,20,320,240,my,clip.avi", video, "my,clip.avi"},
        {"1,2,3,4, clip.avi", video, "clip.avi"},
        {"SRC=music.wav LOOP=INFINITE.wav", sound, "music.wav"},
        {"SRC=my.song.wav LOOP=INFINITE.wav", sound, "my.song.wav"},
        {"guide.hlp", help, "guide.hlp"},
        {"http://example.org/", none, ""},
        {"rose.gif", none, ""},
        // The viewer takes a link as it stands.
        {" chapter.htm ", none, ""},
    };
    for (const auto& [link, kind, file] : cases) {
        SCOPED_TRACE(link);
        const LinkTarget target = linkTarget(link);
        EXPECT_EQ(target.kind, kind);
        EXPECT_EQ(target.file, file);
    }
}

TEST_F(Links, ALinkNeedsTheFileThatItNamesWithoutBlanksAround)
{
    // Unlike linkTarget, which finds nothing in " chapter.htm ", linkedFile trims the blanks
    // first. The part from # on is cut off, for web addresses too.
    const std::pair<const char*, const char*> cases[] = {
        {" chapter.htm#part2 ", "chapter.htm"},
        {"http://example.org/#top", "http://example.org/"},
        {" a,b.gif", "a,b.gif"},
        {"#top", ""},
        {"note.pop ", ""},
    };
    for (const auto& [link, file] : cases)
        EXPECT_EQ(linkedFile(link).file, file) << link;
}
