/*
 * Compares the advances that a MeasuredFont holds for all 256 byte values with those measured
 * glyph by glyph in a second font engine, over several faces, sizes and styles. It also checks
 * that the list of font names has no duplicates and includes the faces used here.
 */
#include "platform/measured_font.h"

#include "platform/fonts.h"

#include <QFont>
#include <QSet>
#include <gmock/gmock.h>

namespace platform {
namespace {

/// The same font in an engine of its own, whose glyphs nothing has measured yet.
QRawFont unmeasured(const QRawFont& font)
{
    QFont wanted(font.familyName());
    wanted.setPixelSize(qRound(font.pixelSize()));
    wanted.setWeight(font.weight() >= QFont::Bold ? QFont::Bold : QFont::Normal);
    wanted.setItalic(font.style() != QFont::StyleNormal);
    wanted.setHintingPreference(QFont::PreferFullHinting);
    // Without merging, no glyphs of other families are brought in. Hinting and pixel size have to
    // match as well, since advances depend on them.
    wanted.setStyleStrategy(QFont::NoFontMerging);
    return QRawFont::fromFont(wanted);
}

TEST(MeasuredFont, AdvancesTakenTogetherAreThoseOfEachGlyphAlone)
{
    for (const char* face : {"Times New Roman", "Courier New", "Arial", "MS Sans Serif"}) {
        for (const int points : {7, 11, 13, 19, 31}) {
            for (const bool styled : {false, true}) {
                const MeasuredFont& font = screenFont({face, points, styled, styled});
                const QRawFont alone = unmeasured(font.rawFont);
                ASSERT_FALSE(alone == font.rawFont) << "The same engine holds the same advances.";
                std::array<std::uint16_t, 256> advances{};
                for (std::size_t byte = 0; byte < advances.size(); ++byte) {
                    QPointF advance;
                    alone.advancesForGlyphIndexes(&font.glyphs[byte], &advance, 1);
                    // Rounded to whole pixels for each glyph, with a negative advance taken as 0,
                    // since the table holds unsigned values.
                    advances[byte] = std::max(0, qRound(advance.x()));
                }
                EXPECT_EQ(font.advances, advances) << face << ' ' << points << ' ' << styled;
                EXPECT_GT(font.advance('m'), 0) << face;
            }
        }
    }
}

TEST(FontNames, NameEachFamilyOnceWithoutItsFoundry)
{
    const QStringList names = fontNames();
    // A set drops duplicates, so equal sizes mean that each name occurs once.
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size());
    // Qt writes a family that several foundries offer as "Name [Foundry]", so a bracket would show
    // that the foundry was left in.
    for (const QString& name : names)
        EXPECT_FALSE(name.contains(u'[')) << qPrintable(name);
    for (const char* name : {"Times New Roman", "Courier New", "Arial", "MS Sans Serif", "System"})
        EXPECT_TRUE(names.contains(name)) << name;
}

} // namespace
} // namespace platform
