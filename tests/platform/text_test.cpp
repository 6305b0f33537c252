/*
 * Pins the conversion between Unicode text and the bytes of the Windows code page, and the case
 * and line handling that goes with it.
 */
#include "platform/text.h"

#include "tests/support/sandbox.h"

using namespace platform;

TEST(Text, EveryByteSurvivesDecodingAndEncoding)
{
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    EXPECT_EQ(encodeText(decodeText(bytes)), bytes);
    EXPECT_EQ(decodeText("\x80\x99\xE9"), "€™é");
}

TEST(Text, CharactersOutsideTheCodePageBecomeReferences)
{
    // Byte 0x80 stands for €, so the character U+0080 has no byte of its own and is written as
    // &#128;.
    EXPECT_EQ(encodeText(u"aΩ😀\u0080"), "a&#937;&#128512;&#128;");
    EXPECT_FALSE(fitsCodePage(u"Ω"));
}

TEST(Text, CaseConversionStaysInsideTheCodePage)
{
    EXPECT_EQ(ansiUpper(u"añßµÿƒω"), "AÑßµŸƒω");
    EXPECT_EQ(ansiLower(u"AÑŠ"), "añš");
    EXPECT_EQ(asciiLower(u"AÑ"), "aÑ");
    EXPECT_EQ(upperCaseMap()[0xF1], 0xD1);
}

TEST(Text, LinesEndInCrLfLfOrCr)
{
    // "\r\n" is one line end but "\n\r" is two, hence the empty line between d and e.
    EXPECT_EQ(splitLines(u"a\r\nb\n\r\nc\rd\n\re"), (QStringList{"a", "b", "", "c", "d", "", "e"}));
    EXPECT_EQ(splitLines(u"a\r\nb\r"), (QStringList{"a", "b"}));
    EXPECT_EQ(joinLines(splitLines(u"a\n\n")), "a\r\n\r\n");
    EXPECT_EQ(joinLines(splitLines(u"")), "");
}
