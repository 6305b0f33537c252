/*
 * Checks the shared helpers for text, numbers, colours and files against fixed results, the file
 * helpers on real files in the sandbox.
 */
#include "shared/utilities.h"

#include "platform/errors.h"
#include "tests/support/sandbox.h"

using namespace shared;

using Utilities = support::Sandbox;

TEST_F(Utilities, TextAndNumberConversions)
{
    EXPECT_EQ(TrimBlanks(u"  a b  "), "a b");
    EXPECT_EQ(TrimBlanks(u"\ta\r"), "\ta\r");
    // Upper case must reach beyond ASCII, and a negative count gives an empty text.
    EXPECT_EQ(RightUpper("niño.htm", 6), "ÑO.HTM");
    EXPECT_EQ(RightUpper("abc", -1), "");
    // Halves round away from zero.
    EXPECT_EQ(RoundToInt(-2.5), -3);
    EXPECT_EQ(RoundToInt(70000.4999), 70000);
    EXPECT_THROW(RoundToInt(1e12), platform::ConvertError);
}

TEST_F(Utilities, ColourTexts)
{
    EXPECT_EQ(SwapColorHex("0080FF"), "FF8000");
    // The last argument counts pairs from the right: the third of ff8000 is ff, 255, and the
    // second is 80, 128.
    EXPECT_EQ(HexPairValue("ff8000", 3, 3), 255);
    EXPECT_EQ(HexPairValue("ff8000", 3, 2), 128);
    EXPECT_THROW(HexPairValue("GG8000", 3, 3), platform::ConvertError);
    EXPECT_THROW(HexPairValue("FF", 3, 1), platform::ConvertError);
}

TEST_F(Utilities, FileTests)
{
    write("Dir/Page.HTM", "12345");
    // Neither the case nor the backslash matches the name on disk, yet the file must be found.
    EXPECT_TRUE(FileAvailable("dir\\page.htm"));
    EXPECT_FALSE(FileAvailable("dir"));
    EXPECT_FALSE(FileAvailable(""));
    EXPECT_EQ(FileLength("dir\\*.htm"), 5);
    EXPECT_EQ(FileLength("missing"), -1);
}

TEST_F(Utilities, CopyingNeverDamagesAFile)
{
    const QByteArray source(20000, 's');
    write("source", source);
    write("target", "old");
    // Both names mean one file, and opening it as a target would empty the source.
    EXPECT_FALSE(CopyFileTo("source", "SOURCE"));
    EXPECT_FALSE(CopyFileTo("missing", "target"));

    bool copied = false;
    // The second function checks that a copy that failed left the old target whole.
    support::failEachWrite([&] { copied = CopyFileTo("source", "target"); },
                           [&] {
                               EXPECT_FALSE(copied);
                               EXPECT_EQ(read("target"), "old");
                           });
    EXPECT_TRUE(copied);
    EXPECT_EQ(read("target"), source);
    EXPECT_EQ(read("source"), source);
}
