#pragma once

#include "engine/forms/form_list.h"
#include "engine/images/image_cache.h"
#include "engine/model/block_store.h"
#include "engine/model/cell.h"
#include "engine/model/font_runs.h"

#include <unordered_map>

namespace engine {

/// What every font and colour of a document derives from.
struct DocumentDefaults {
    QString FontName = QStringLiteral("Times New Roman");
    QString PreFontName = QStringLiteral("Courier New");
    /// In points.
    int FontSize = referenceFontSize;
    QRgb FontColor = colors::black;
    QRgb HotSpotColor = colors::blue;
    QRgb Background = colors::buttonFace;
};

/// Where a document gets its pictures.
struct PictureSource {
    /// When this is set no file is read.
    BitmapRequest OnGetImage{};
    /// Turns a source, as the page writes it, into a file name.
    std::function<QString(const QString& source)> expandName{};
};

struct PlacedControl {
    TFormControlObj* control = nullptr;
    QRect bounds{};
};

/// A document: the outermost cell, and the state that all its blocks share.
class TSectionList : public TCell {
public:
    explicit TSectionList(platform::FontSource fontSource = platform::screenFont);
    ~TSectionList();
    TSectionList(const TSectionList&) = delete;
    TSectionList& operator=(const TSectionList&) = delete;

    /// A change of a face or of the size takes effect with `RefreshFonts`.
    DocumentDefaults Defaults;
    Selection selection;
    /// A print copy: its text is black.
    bool Printing = false;
    FormList Forms;
    TStringBitmapList ImageCache;
    /// Holds the text blocks that text between the rows of a table leaves, one for each row, so
    /// that a long table's layout reads them in order.
    BlockStore blockStore;

    /// A print copy, on white, with the same pictures.
    std::unique_ptr<TSectionList> CloneDocument() const;
    /// Empties the document; the picture cache and the defaults stay.
    void SectionListReset();
    void SetDocumentDefaults(const DocumentDefaults& defaults);
    void RefreshFonts();
    const platform::MeasuredFont& measuredFont(const TMyFont& font) const;

    bool ShowImages() const { return m_showImages; }
    void SetShowImages(bool show);
    void SetBackgroundImage(const QString& name);
    /// Null unless one is fetched and pictures are shown.
    QImage BackgroundImage() const { return m_showImages ? m_backgroundBitmap : QImage(); }
    /// Fetches the page's pictures, once, if they are shown. Handlers run meanwhile and may empty
    /// or destroy the document, which is why this is not a step of the layout.
    void fetchPictures(const PictureSource& source);

    /// Changes whenever widths that were measured earlier may no longer hold.
    unsigned metricsVersion() const { return m_metricsVersion; }
    /// See `LayoutCell`.
    CellExtent layOut(int width, QStringList* errors = nullptr);
    /// The form controls where the last layout put them, from the document's top left corner.
    std::vector<PlacedControl> placedControls();
    /// The top of the text block with that `Number`, if it is still there.
    std::optional<int> topOfSection(int number);

    void CopySelection() const;

private:
    Picture FetchImage(const PictureSource& source, const QString& name, Transparency mode);

    platform::FontSource m_fontSource;
    /// The fonts in the document's own two faces.
    mutable std::unordered_map<int, const platform::MeasuredFont*> m_fonts;
    unsigned m_metricsVersion = 0;

    bool m_showImages = false;
    QString m_backgroundName;
    QImage m_backgroundBitmap;
    /// Lives as long as the present page does, and tells whether its pictures are fetched.
    std::shared_ptr<bool> m_picturesFetched = std::make_shared<bool>(false);
};

} // namespace engine
