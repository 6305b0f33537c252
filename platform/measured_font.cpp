#include "platform/measured_font.h"

#include "platform/fonts.h"
#include "platform/text.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>

#include <cmath>
#include <map>
#include <tuple>

namespace platform {
namespace {

constexpr double pointsPerInch = 72;
constexpr double maxPixelSize = 1000;

using FontKey = std::tuple<QString, int, bool, bool>;

// The map is empty at the first call, before anything is measured, which is when the clean-up gets
// registered.
std::map<FontKey, MeasuredFont>& measuredFonts()
{
    static std::map<FontKey, MeasuredFont> fonts;
    // A raw font must not outlive the application object.
    if (fonts.empty())
        qAddPostRoutine([] { fonts.clear(); });
    return fonts;
}

/// Unknown faces share three stand-ins, so that a page cannot have fonts measured without end.
QString installedFamily(const QString& face)
{
    // Keyed by lower case names, so that the lookup ignores case; filled at the first call and not
    // renewed after.
    static const QHash<QString, QString> families = [] {
        QHash<QString, QString> byName;
        for (const QString& name : fontNames())
            byName.insert(name.toLower(), fontFamily(name));
        return byName;
    }();
    const QString name = face.toLower();
    if (const auto family = families.constFind(name); family != families.cend())
        return *family;
    if (name.startsWith(u"courier"))
        return fontFamily("Courier New");
    return fontFamily(name.startsWith(u"times") ? "Times New Roman" : "Arial");
}

QChar shownCharacter(unsigned char byte)
{
    constexpr unsigned char softHyphen = 0xAD;
    if (byte == '\t' || byte == '\n')
        return u' ';
    return byte == softHyphen ? u'-' : decodeByte(byte);
}

/// Takes the glyphs and advances of all bytes in one call each.
void measureCharacters(MeasuredFont& font)
{
    std::array<QChar, 256> characters{};
    for (std::size_t byte = 0; byte < characters.size(); ++byte)
        characters[byte] = shownCharacter(byte);
    int count = characters.size();
    std::array<QPointF, 256> advances{};
    // If the glyph lookup fails or gives another count than 256, the advances stay zero.
    if (font.rawFont.glyphIndexesForChars(characters.data(), characters.size(), font.glyphs.data(),
                                          &count) &&
        count == std::ssize(characters))
        font.rawFont.advancesForGlyphIndexes(font.glyphs.data(), advances.data(), count);
    for (std::size_t byte = 0; byte < advances.size(); ++byte)
        font.advances[byte] = std::max(0, qRound(advances[byte].x()));
}

MeasuredFont measure(const FontKey& key)
{
    const auto& [family, pixelSize, bold, italic] = key;
    QFont wanted(family);
    wanted.setPixelSize(pixelSize);
    wanted.setBold(bold);
    wanted.setItalic(italic);
    wanted.setHintingPreference(QFont::PreferFullHinting);

    MeasuredFont font{.rawFont = QRawFont::fromFont(wanted)};
    const QRawFont& raw = font.rawFont;
    font.Descent = static_cast<int>(std::ceil(raw.descent()));
    // Ascent and descent are rounded up separately: 14.2 and 3.5 give 15 + 4 = 19 pixels, and a
    // leading of 0.6 makes the font height 20.
    font.TextHeight = std::max(1, static_cast<int>(std::ceil(raw.ascent())) + font.Descent);
    font.FontHeight = font.TextHeight + std::max(0, qRound(raw.leading()));
    font.underlineThickness = std::max(1, qRound(raw.lineThickness()));
    font.underlineOffset = std::max(1, font.Descent / 3);
    measureCharacters(font);
    return font;
}

} // namespace

const MeasuredFont& screenFont(const FontRequest& request)
{
    // 12 points at 96 pixels per inch give 12 / 72 * 96 = 16 pixels.
    const double pixels = request.points / pointsPerInch * screenPixelsPerInch();
    const FontKey key{installedFamily(request.face), qRound(std::clamp(pixels, 1.0, maxPixelSize)),
                      request.bold, request.italic};
    auto& fonts = measuredFonts();
    const auto known = fonts.find(key);
    // Map nodes do not move, so references given earlier stay valid when fonts are added.
    return known != fonts.end() ? known->second : fonts.emplace(key, measure(key)).first->second;
}

int screenPixelsPerInch()
{
    constexpr int usualPixelsPerInch = 96;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : usualPixelsPerInch;
}

} // namespace platform
