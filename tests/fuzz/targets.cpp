/*
 * Holds the table of fuzz targets, many of the targets themselves and the helpers that they share.
 * A target takes raw bytes, feeds them to a reader and checks what comes out with `require`.
 * Refusing bad input with the expected error is a normal result, while a broken promise or another
 * exception leaves the target and so counts as a failure. Targets that need a page go through
 * `layOutPage`, and those that need a file through `writtenFile`.
 */
#include "tests/fuzz/targets.h"

#include "engine/builder/parse_html.h"
#include "engine/model/clip_buffer.h"
#include "engine/model/document.h"
#include "engine/paint/printing.h"
#include "engine/paint/screen_painting.h"
#include "engine/parse/values.h"
#include "platform/canvas.h"
#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/icon_files.h"
#include "platform/install/lz_expand.h"
#include "platform/pictures.h"
#include "platform/text.h"
#include "shared/formats/publication_file.h"
#include "shared/formats/setup_list.h"
#include "shared/formats/storable_lines.h"
#include "shared/link_scan.h"
#include "shared/links.h"
#include "tests/support/memory_peak.h"

#include <QPainter>
#include <QTemporaryDir>

#include <functional>

namespace fuzz {
namespace {

/// Nothing when `read` refuses its input with the error that it is meant to.
template <typename Refusal, typename Read>
auto unlessRefused(Read read) -> std::optional<decltype(read())>
{
    // Errors derived from `Refusal` count as refusals too; any other exception passes through to
    // the caller.
    try {
        return read();
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

bool isBareName(const QString& name)
{
    // Only a name that is exactly ".." is turned down, so "a..b" passes. An empty name passes as
    // well, so a caller that needs one checks that itself.
    return !name.contains(u'/') && !name.contains(u'\\') && name != u"..";
}

/// As the programs read a publication: its bytes, and those that the editor writes of it.
void readPublication(const QByteArray& input)
{
    const QStringList lines = shared::readListLines(input);
    // The result is dropped: for lines straight from the input, the viewer's reader only has to
    // return without an exception.
    shared::readPublicationForViewer(lines);
    const shared::Publication publication = shared::readPublicationForEditor(lines);
    const auto saved = unlessRefused<platform::Error>([&] { return shared::creaSet(publication); });
    if (!saved)
        return;
    // The saved lines go through encoding and back, as they would through a file, so a page name
    // that the encoding damages shows up in the comparison.
    const QStringList written =
        shared::readListLines(platform::encodeText(platform::joinLines(*saved)));
    require(shared::readPublicationForViewer(written).pages == publication.pages,
            "the viewer reads the pages that the editor saved");
}

/// As the installers read a list: its bytes.
void readSetupList(const QByteArray& input)
{
    const QString text = platform::decodeText(input);
    // True for "a\r\nb", whose last line is left open, but not for an empty text.
    const bool cut = !text.isEmpty() && !text.endsWith(u'\n') && !text.endsWith(u'\r');
    for (const auto dialect : {shared::SetupDialect::Full, shared::SetupDialect::Reduced}) {
        const auto list = unlessRefused<shared::BadSetupList>(
            [&] { return shared::readSetupList(input, dialect); });
        if (!list)
            continue;
        require(!cut, "a list without its last line end is refused");
        for (const shared::SetupFile& file : list->SetupLines)
            require(!file.name.isEmpty() && isBareName(file.name), "files stay in their folder");
        for (const QString& program : list->ExeNames) {
            require(isBareName(program), "programs stay in their folder");
            list->obtieneUbica2(program);
        }
        // Writing a list that was read may still be refused, but only with this error.
        unlessRefused<platform::Error>([&] { return shared::setupListLines(*list); });
    }
}

void scanLinks(const QByteArray& input)
{
    for (const shared::LinkedFile& file : shared::findLinkedFiles(input))
        require(!file.name.isEmpty(), "a linked file has a name");
}

void readLink(const QByteArray& input)
{
    const QString link = platform::decodeText(input);
    shared::linkExtension(link);
    shared::isLocalLink(link);
    shared::isHelpLink(link);
    shared::linkedFile(link);
    shared::backgroundSoundFile(link);
    // Each of these readers gets only links that its own check accepts, whereas the calls above
    // must cope with any text.
    if (shared::isPopUpLink(link))
        shared::popUpText(link);
    if (shared::isProgramLink(link))
        shared::readProgramLink(link);
    if (shared::isSoundLink(link))
        shared::readSoundLink(link);
    if (shared::isAviLink(link))
        unlessRefused<platform::ConvertError>(
            [&] { return shared::readAviLink(link).place.size(); });
    platform::resolvePath(engine::LinkToDosPath(link));
}

void expandFile(const QByteArray& input)
{
    constexpr int bestRatio = 9;
    const auto expanded = unlessRefused<platform::Error>([&] { return platform::expandLz(input); });
    // An input of 100 bytes may give 900 at most. A refused input passes.
    require(!expanded || expanded->size() <= input.size() * bestRatio,
            "a file expands no further than its format allows");
}

/// Reads a picture with `read` within the bounds and the budget.
void requireBudget(const std::function<QImage()>& read)
{
    // Made before the read, so that the peak covers the decoding and the image that comes of it.
    const support::MemoryPeak peak;
    const QSize size = read().size();
    require(peak.bytes() <= platform::decodingBudget, "decoding takes no more than the budget");
    // Both limits are needed: a square with sides of 32,500 would have over a billion pixels, and
    // a picture that wide may be only 984 high. A null image has a size of zero and passes.
    require(std::max(size.width(), size.height()) <= 32'500, "no side is longer than a page");
    require(qint64(size.width()) * size.height() <= 32'000'000,
            "a picture has at most 32,000,000 pixels");
}

/// Every format, whatever the bytes: a picture, or none.
void readPictureFile(const QByteArray& input)
{
    const QString path = writtenFile("picture", input);
    // The same bytes are read as each format in turn, so most reads meet a file that is not what
    // they were told.
    for (const char* format : {"bmp", "gif", "jpeg", "png"})
        requireBudget([&] { return platform::readPicture(path, format); });
}

void readIconFile(const QByteArray& input)
{
    const QString path = writtenFile("icon.ico", input);
    requireBudget([&] { return platform::readIcon(path); });
}

/// A page as the viewer treats it: built, laid out at two widths, painted, pointed at, searched,
/// copied and cut into printed pages.
void showPage(const QByteArray& input)
{
    engine::TSectionList document;
    engine::PageInfo info;
    // The page stays laid out at the last width, 600, so the points below reach just past its
    // right edge.
    const std::optional<int> laidOut = layOutPage(document, info, input, {120, 600});
    if (!laidOut)
        return;
    const int height = *laidOut;
    require(height >= 0, "a document has a height");

    QImage screen(300, 200, QImage::Format_RGB32);
    QPainter painter(&screen);
    // The last view starts 100 above the page's end and is 200 high, so it also paints below the
    // page. On a page shorter than 100 it starts at 0 again.
    for (const int top : {0, height / 2, std::max(0, height - 100)})
        engine::DrawVisiblePart(painter, document, QRect(0, top, 300, 200));
    painter.end();

    // Keeps the number of rows bounded on tall pages: a height of 2000 gives steps of 50, and a
    // height of 100 the smallest step, 7.
    const int step = std::max(7, height / 40);
    for (int y = -5; y <= height + 5; y += step) {
        for (int x = -5; x <= 620; x += 31) {
            document.LinkAtPoint({x, y});
            if (const auto caret = document.IndexAtPoint({x, y})) {
                // The text's length itself is allowed, as the place behind the last character.
                require(caret->index >= 0 && caret->index <= document.TextLength,
                        "a point gives a place in the text");
                document.PointOfIndex(caret->index);
            }
        }
    }

    for (const int number : info.AnchorList) {
        // An anchor without a place is accepted, and so is one at the very bottom of the page.
        const std::optional<int> top = document.topOfSection(number);
        require(!top || (*top >= 0 && *top <= height), "an anchor leads into the page");
    }

    for (const char* word : {"a", "the", "<", "&"}) {
        int from = 0;
        // The cap keeps a long page full of matches from taking too long. Each search starts one
        // behind the last match, so overlapping ones are found too.
        for (int found = 0; found < 100; ++found) {
            const auto index = document.SearchText(from, word, false);
            if (!index)
                break;
            require(*index >= from, "a search moves forward");
            from = *index + 1;
        }
    }
    engine::ClipBuffer copied;
    // The end lies far behind any text here, so everything is selected and copying has to stop at
    // the real end.
    document.AppendSelectionText({.SelStart = 0, .SelEnd = 1 << 30}, copied);

    // Each page starts below the one before, so printing ends however tall the page is.
    engine::Paginator pages(document, QSize(400, 300));
    platform::Canvas printer;
    // Starting from -1 lets the first page have its top at 0.
    for (int previousTop = -1; pages.hasNextPage();) {
        const int top = pages.nextPage().top();
        require(top > previousTop, "printing ends");
        previousTop = top;
        pages.paintNextPage(printer);
    }
}

// A name here is both what FUZZ_TARGET is compared with and the name of the target's folder of
// kept cases. A new entry needs such a folder with at least one file, or the replay test fails.
constexpr Target allTargets[] = {
    {"page", showPage},
    {"publication", readPublication},
    {"setup_list", readSetupList},
    {"link_scan", scanLinks},
    {"link_text", readLink},
    {"compressed", expandFile},
    {"picture", readPictureFile},
    {"scrambled_page", restoreScrambledPage},
    {"search", searchText},
    {"page_strips", paintPageInStrips},
    {"icon", readIconFile},
    {"wave_file", repairWave},
    {"scrambled_search", searchScrambledPage},
    {"body_tags", readBodyTags},
    {"attribute_value", readAttributeValue},
};

} // namespace

std::span<const Target> targets()
{
    // The table lasts as long as the program, so callers may keep pointers to its entries.
    return allTargets;
}

std::optional<int> layOutPage(engine::TSectionList& document, engine::PageInfo& info,
                              const QByteArray& input, std::initializer_list<int> widths)
{
    // Only the parser may refuse a page; an error during layout is passed on.
    try {
        engine::ParseHtmlBuffer(document, info, input);
    } catch (const platform::Error&) {
        return std::nullopt;
    }
    QStringList errors;
    int height = 0;
    // One document is laid out again for each width, and the height returned belongs to the last:
    // with {120, 600}, the one at 600. No widths give 0.
    for (const int width : widths)
        height = document.layOut(width, &errors).height;
    return height;
}

QString writtenFile(const QString& name, const QByteArray& input)
{
    // One folder serves the whole run and is removed at exit. The same name gives the same path
    // again, so files needed together must have different names.
    static const QTemporaryDir folder;
    const QString path = folder.filePath(name);
    platform::writeFile(path, input);
    return path;
}

void require(bool kept, const char* promise)
{
    // Thrown rather than asserted, so the check also holds in builds without assertions and the
    // replay test can go on to its next case.
    if (!kept)
        throw std::logic_error(std::string("Broken promise: ") + promise);
}

int take(QByteArrayView& input)
{
    // Input that has run out reads as zeros, so short inputs are valid too.
    if (input.isEmpty())
        return 0;
    // Where `char` is signed, the byte 0xFF would otherwise give -1 instead of 255, and callers
    // use the value as a length.
    const int value = static_cast<unsigned char>(input.front());
    input = input.sliced(1);
    return value;
}

int takeTwo(QByteArrayView& input)
{
    // Taken in a statement of its own, because C++ does not fix which side of `|` is evaluated
    // first. The bytes 1 and 2 give 258; a lone last byte 1 gives 256.
    const int high = take(input);
    return high << 8 | take(input);
}

} // namespace fuzz
