/*
 * Keeps the state that a document's blocks share and carries out what concerns the page as a
 * whole. Refreshing fonts, fetching pictures and showing or hiding them raise the metrics version,
 * which makes tables measure their columns again at the next layout. Pictures are fetched apart
 * from the layout, because their handlers can empty or destroy the document.
 */
#include "engine/model/document.h"

#include "engine/model/clip_buffer.h"
#include "engine/model/section.h"

namespace engine {

TSectionList::TSectionList(platform::FontSource fontSource) : m_fontSource(fontSource)
{
    Forms.host.PreFontName = Defaults.PreFontName;
}

// The blocks belong to the base class, which would destroy them only after blockStore and the
// other members here are gone.
TSectionList::~TSectionList()
{
    // Before the store that holds some of them.
    clearBlocks();
}

std::unique_ptr<TSectionList> TSectionList::CloneDocument() const
{
    auto copy = std::make_unique<TSectionList>(m_fontSource);
    // Replaces only the cell part of the copy, so the members of the document itself are set one
    // by one.
    static_cast<TCell&>(*copy) = Clone();
    copy->Defaults = Defaults;
    copy->Defaults.Background = colors::white;
    copy->Printing = true;
    copy->m_showImages = m_showImages;
    return copy;
}

void TSectionList::SectionListReset()
{
    // The blocks must go before release frees the memory that some of them stand in.
    clearBlocks();
    blockStore.release();
    Forms.clear();
    selection = {};
    SetBackgroundImage({});
    // A new flag, not a cleared one: the old one expires, which tells a fetchPictures still
    // running that its page is gone.
    m_picturesFetched = std::make_shared<bool>(false);
}

void TSectionList::SetDocumentDefaults(const DocumentDefaults& defaults)
{
    Defaults = defaults;
    RefreshFonts();
}

void TSectionList::RefreshFonts()
{
    // Must come before the blocks ask for their fonts again, since the keys do not include the
    // document's faces or size.
    m_fonts.clear();
    ++m_metricsVersion;
    Forms.host.PreFontName = Defaults.PreFontName;
    TCell::RefreshFonts(*this);
}

const platform::MeasuredFont& TSectionList::measuredFont(const TMyFont& font) const
{
    const auto inFace = [&](const QString& face) -> const platform::MeasuredFont& {
        // With a document size of 15, a BaseSize of 10 becomes 12.5 and is rounded to 13.
        return m_fontSource({face, MulDiv(Defaults.FontSize, font.BaseSize, referenceFontSize),
                             font.style.bold, font.style.italic});
    };
    if (!font.face.isEmpty())
        return inFace(font.face);

    // The three lowest bits hold the flags and the size stands above them: size 12 in bold gives
    // 96 + 2 = 98. Fonts with a face of their own have returned already.
    const int key = font.BaseSize << 3 | int{font.UsePreFont} << 2 | int{font.style.bold} << 1 |
                    int{font.style.italic};
    const platform::MeasuredFont*& known = m_fonts[key];
    if (!known)
        known = &inFace(font.UsePreFont ? Defaults.PreFontName : Defaults.FontName);
    return *known;
}

void TSectionList::SetShowImages(bool show)
{
    m_showImages = show;
    ++m_metricsVersion;
}

void TSectionList::SetBackgroundImage(const QString& name)
{
    m_backgroundName = name;
    m_backgroundBitmap = {};
}

Picture TSectionList::FetchImage(const PictureSource& source, const QString& name,
                                 Transparency mode)
{
    if (name.isEmpty())
        return {};
    const QString fileName = source.expandName ? source.expandName(name) : name;
    // The copy of the name outlives a document that a handler destroys.
    return ImageCache.FetchImage(QString(name), fileName, mode, source.OnGetImage);
}

void TSectionList::fetchPictures(const PictureSource& source)
{
    // While pictures are hidden the flag is left alone, so a later call can still fetch them. It
    // is set before any handler runs, so a nested call for the same page returns at once.
    if (!m_showImages || std::exchange(*m_picturesFetched, true))
        return;
    std::vector<TImageObj*> images;
    visitSections({}, [&](TSection& section, QPoint /*corner*/) {
        for (TImageObj& image : section.Images)
            images.push_back(&image);
    });

    // Handlers run inside FetchImage. Once the flag has expired, the image pointers, and perhaps
    // this document, are no longer valid, so nothing may be touched before the check after each
    // fetch.
    const std::weak_ptr<bool> page = m_picturesFetched;
    for (TImageObj* image : images) {
        const Picture picture = FetchImage(source, image->Source, image->TransparencyMode);
        if (page.expired())
            return;
        image->picture = picture.shown();
    }
    const Picture background = FetchImage(source, m_backgroundName, Transparency::Opaque);
    if (page.expired())
        return;
    m_backgroundBitmap = background.Image;
    // The pictures may change the widths that tables have measured.
    ++m_metricsVersion;
}

CellExtent TSectionList::layOut(int width, QStringList* errors)
{
    Forms.SizeControls();
    return LayoutCell(*this, limited(width), 0, errors);
}

std::vector<PlacedControl> TSectionList::placedControls()
{
    std::vector<PlacedControl> placed;
    visitSections({}, [&](const TSection& section, QPoint corner) {
        for (const InlineControl& slot : section.FormControls)
            placed.push_back({slot.control, QRect(corner + slot.corner, slot.size())});
    });
    return placed;
}

std::optional<int> TSectionList::topOfSection(int number)
{
    std::optional<int> top;
    visitSections({}, [&](const TSection& section, QPoint corner) {
        // The visit cannot be stopped early, so if several blocks had the number, the last would
        // count.
        if (section.Number == number)
            top = corner.y();
    });
    return top;
}

void TSectionList::CopySelection() const
{
    if (selection.isEmpty())
        return;
    ClipBuffer clipText;
    AppendSelectionText(selection, clipText);
    clipText.CopyToClipboard();
}

} // namespace engine
