/*
 * Lets font, size and colours be tried on a sample page that also stores the choice: colours and
 * size are read back from it, the font name from the list. Controls pass a change to the sample
 * directly or through the SetChosen methods, which also bring the matching control into line. A
 * caller sets a style, shows the dialog and then asks for the chosen style. Each real showing
 * records the style that Reset brings back.
 */
#include "viewer/style/font_dialog.h"

#include "engine/view/page_view.h"
#include "platform/color_grid.h"
#include "platform/desktop.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "viewer/controls.h"
#include "viewer/language.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QToolButton>

namespace viewer {
namespace {

// Tall enough for the whole sample in the standard size.
constexpr QSize previewSize(200, 200);
constexpr QSize listSize(143, 115);
constexpr int gridColumns = 8;
constexpr int smallestFont = 6;
constexpr int largestFont = 24;
constexpr int longestFontName = 31;
constexpr int swatchSize = 14;
/// With 256 colours or fewer the colour dialog is not offered.
constexpr int colorDialogDepth = 9;
// Each background row carries its colour here, so rows are compared by colour and not by name.
constexpr int colorRole = Qt::UserRole;
/// A title with the close button only.
constexpr Qt::WindowFlags dialogFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Fixed values, not the desktop's current colours. They are listed after the basic colours.
constexpr platform::NamedColor systemColors[] = {
    {"Desktop", 0x3A6EA5}, {"Window", 0xFFFFFF}, {"Button face", 0xC0C0C0}};

// Holds plain text and a link, so that both the font colour and the link colour can be seen.
constexpr auto englishSample =
    u"<center><h1>Heading</h1></center><ul>Some normal text.<li><a href=NoWhere>First HotSpot "
    u"Item</a><li><b>Bold Text</b><li><i>Italicized Text</i></ul><hr>";
constexpr auto spanishSample =
    u"<center><h1>Título</h1></center><ul>Texto normal.<li><a href=NoWhere>Primer "
    u"vínculo</a><li><b>Texto en negrita</b><li><i>Texto en cursiva</i></ul><hr>";

QListWidgetItem* addColor(QListWidget& list, const QString& name, const QColor& color)
{
    QPixmap swatch(swatchSize, swatchSize);
    swatch.fill(Qt::darkGray);
    // Filling from 1 to 12 in the 14 pixel square leaves a grey border one pixel wide, which keeps
    // a white swatch visible on a white list. The painter is a temporary, so it has finished
    // before the icon copies the pixmap.
    QPainter(&swatch).fillRect(swatch.rect().adjusted(1, 1, -1, -1), color);
    QIcon icon(swatch);
    // Qt would tint the swatch of the selected row.
    icon.addPixmap(swatch, QIcon::Selected);
    // Passing the list as parent appends the row and makes the list its owner.
    auto* item = new QListWidgetItem(icon, name, &list);
    item->setData(colorRole, color);
    return item;
}

QColor colorOf(const QListWidgetItem& item)
{
    return item.data(colorRole).value<QColor>();
}

/// The row of `color`; one without a name is added under its number.
QListWidgetItem* itemFor(QListWidget& list, const QColor& color)
{
    // The first row with the colour wins, so 0x3A6EA5 gives "Desktop" unless an earlier row has
    // the same value.
    for (int row = 0; row < list.count(); ++row) {
        if (colorOf(*list.item(row)) == color)
            return list.item(row);
    }
    // The new row stays in the list, so the next request for this colour finds it instead of
    // adding a second one.
    return addColor(list, color.name().toUpper(), color);
}

// Moves the selection without the list's change signals, which would otherwise send the row's
// value to the sample as well. The callers set the sample themselves.
void select(QListWidget& list, QListWidgetItem* item)
{
    const QSignalBlocker quiet(list);
    list.setCurrentItem(item);
}

QLabel* caption(int textNumber)
{
    return new QLabel(LoadLangStr(textNumber));
}

} // namespace

TFontForm::TFontForm(QWidget* parent)
    : QDialog(parent, dialogFrame), PreviewViewer(named<engine::TPageView>("PreviewViewer", this)),
      FontListBox(named<QListWidget>("FontListBox", this)),
      BackListBox(named<QListWidget>("BackListBox", this)),
      FontColorGrid(named<platform::ColorGrid>("FontColorGrid", gridColumns, this)),
      HotSpotColorGrid(named<platform::ColorGrid>("HotSpotColorGrid", gridColumns, this)),
      FontSizeEdit(named<QSpinBox>("FontSizeEdit", this))
{
    setObjectName("FontForm");
    setWindowTitle(LoadLangStr(text::FontDialogTitle));
    // Raises the box from its initial 0 to 6. This happens before the signals are connected, so it
    // cannot overwrite the sample's own size, which is read below.
    FontSizeEdit->setRange(smallestFont, largestFont);
    setPopUpHint(BackListBox, text::BackgroundHint);
    setPopUpHint(FontColorGrid, text::ColorHint);
    setPopUpHint(HotSpotColorGrid, text::ColorHint);
    fillLists();
    arrangeControls();
    // Needs the filled lists, since it selects rows in them. It starts the controls from the
    // sample's own defaults and gives both lists a current row.
    setChosenStyle(PageStyle::of(*PreviewViewer));
    connectControls();

    // The language is recognised by its own translated name; any other language gets the English
    // sample.
    const bool spanish = LoadLangStr(text::LanguageName) == "español";
    PreviewViewer->ShowHtmlBuffer(platform::encodeText(spanish ? spanishSample : englishSample));
}

void TFontForm::fillLists()
{
    FontListBox->addItems(platform::fontNames());
    for (const auto& [name, rgb] : platform::basicColors)
        addColor(*BackListBox, name, rgb);
    for (const auto& [name, rgb] : systemColors)
        addColor(*BackListBox, name, rgb);
    for (QListWidget* list : {FontListBox, BackListBox}) {
        list->setMinimumSize(listSize);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

void TFontForm::arrangeControls()
{
    PreviewViewer->setMinimumSize(previewSize);
    PreviewViewer->setFocusPolicy(Qt::NoFocus);

    auto* size = new QHBoxLayout;
    size->addWidget(caption(text::FontSize), 1);
    size->addWidget(FontSizeEdit);

    auto* choices = new QVBoxLayout;
    choices->addLayout(
        colorCaption(text::FontColor, "FC", &PageStyle::fontColor, &TFontForm::SetChosenFontColor));
    choices->addWidget(FontColorGrid);
    choices->addStretch();
    choices->addLayout(
        colorCaption(text::LinkColor, "LC", &PageStyle::linkColor, &TFontForm::SetChosenLinkColor));
    choices->addWidget(HotSpotColorGrid);
    choices->addStretch();
    choices->addLayout(size);

    auto* grid = new QGridLayout(this);
    grid->addWidget(PreviewViewer, 0, 0);
    grid->addLayout(choices, 0, 1);
    grid->addWidget(caption(text::Fonts), 1, 0);
    grid->addLayout(colorCaption(text::Background, "BC", &PageStyle::background,
                                 &TFontForm::SetChosenBackground),
                    1, 1);
    grid->addWidget(FontListBox, 2, 0);
    grid->addWidget(BackListBox, 2, 1);
    grid->addWidget(createButtons(), 3, 0, 1, 2);
    // Ties the dialog to its layout's size hint, so the reader cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

// The member pointer says which colour the dialog starts from and the setter where the result
// goes, so one method serves font, link and background.
QLayout* TFontForm::colorCaption(int textNumber, const char* buttonName, QColor PageStyle::*color,
                                 ColorSetter set)
{
    auto* button = named<QToolButton>(buttonName, this);
    button->setIcon(viewerIcon("colors"));
    button->setAccessibleName(LoadLangStr(textNumber));
    // A depth of 8 bits means 256 colours and hides the button; 16, 24 or 32 bits show it.
    button->setVisible(screen()->depth() >= colorDialogDepth);
    if (color != &PageStyle::background)
        setPopUpHint(button, text::ColorHint);
    // The starting colour is read at the click, so it includes changes made since the dialog
    // opened. If no colour comes back, the style stays as it is.
    onClick(button, [this, color, set] {
        if (const auto picked = platform::desktop().chooseColor(chosenStyle().*color))
            (this->*set)(*picked);
    });

    auto* row = new QHBoxLayout;
    row->addWidget(button);
    row->addWidget(caption(textNumber), 1);
    return row;
}

QWidget* TFontForm::createButtons()
{
    auto* box = new QDialogButtonBox(this);
    const auto add = [box](const char* name, int textNumber, QDialogButtonBox::ButtonRole role) {
        auto* button = named<QPushButton>(name, LoadLangStr(textNumber));
        box->addButton(button, role);
        return button;
    };
    add("OKButton", text::Ok, QDialogButtonBox::AcceptRole)->setDefault(true);
    add("Cancel", text::Cancel, QDialogButtonBox::RejectRole);
    // The reset role neither accepts nor rejects, so the dialog stays open.
    onClick(add("ResetButton", text::Reset, QDialogButtonBox::ResetRole),
            [this] { setChosenStyle(m_styleWhenShown); });
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Rejecting does not put the earlier style back into the sample, so a caller must look at the
    // dialog's result before using `chosenStyle()`.
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return box;
}

void TFontForm::connectControls()
{
    FontColorGrid->OnChange = [this](const QColor& color) { SetChosenFontColor(color); };
    HotSpotColorGrid->OnChange = [this](const QColor& color) { SetChosenLinkColor(color); };
    connect(FontSizeEdit, &QSpinBox::valueChanged, this, &TFontForm::SetChosenFontSize);
    // The lists feed the sample directly, because the clicked row is already the current one and
    // needs no selecting.
    connect(FontListBox, &QListWidget::currentTextChanged, PreviewViewer,
            &engine::TPageView::SetDefFontName);
    connect(BackListBox, &QListWidget::currentItemChanged, this,
            [this](const QListWidgetItem* item) {
                // The current item is null when the list has no current row.
                if (item)
                    PreviewViewer->SetDefBackground(colorOf(*item));
            });
}

// The name comes from the list, not the sample: after a fallback to "System" the two differ. The
// font list must have a current row, which the constructor sees to.
PageStyle TFontForm::chosenStyle() const
{
    PageStyle style = PageStyle::of(*PreviewViewer);
    style.fontName = FontListBox->currentItem()->text().left(longestFontName);
    return style;
}

void TFontForm::setChosenStyle(const PageStyle& style)
{
    SetChosenFontName(style.fontName);
    SetChosenFontColor(style.fontColor);
    SetChosenLinkColor(style.linkColor);
    SetChosenFontSize(style.fontSize);
    SetChosenBackground(style.background);
}

void TFontForm::SetChosenFontName(const QString& name)
{
    const QString cut = name.left(longestFontName);
    // A name of 31 characters may be the start of a longer one, so it is matched as a beginning. A
    // shorter name must match in full, apart from case: "Arial" does not select "Arial Black".
    const auto match = cut.size() < longestFontName ? Qt::MatchFixedString : Qt::MatchStartsWith;
    // "System" is appended last, so it is taken only if the name itself is not listed.
    const QList<QListWidgetItem*> items =
        FontListBox->findItems(cut, match) + FontListBox->findItems("System", Qt::MatchExactly);
    select(*FontListBox, items.first());
    PreviewViewer->SetDefFontName(cut);
}

void TFontForm::SetChosenFontColor(const QColor& color)
{
    PreviewViewer->SetDefFontColor(color);
    // The new colour may come from the colour dialog or a whole style and need not be in the grid,
    // so no cell stays marked.
    FontColorGrid->clearMark();
}

void TFontForm::SetChosenLinkColor(const QColor& color)
{
    PreviewViewer->SetDefHotSpotColor(color);
    HotSpotColorGrid->clearMark();
}

void TFontForm::SetChosenFontSize(int points)
{
    PreviewViewer->SetDefFontSize(points);
    // Once connected, a changed value calls this method again: going from 13 to 18, the inner call
    // sets 18 a second time, which emits nothing, and the recursion ends.
    FontSizeEdit->setValue(points);
}

void TFontForm::SetChosenBackground(const QColor& color)
{
    // A colour without a row gets one here, so the list can show any background.
    select(*BackListBox, itemFor(*BackListBox, color));
    PreviewViewer->SetDefBackground(color);
}

void TFontForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The window system also sends show events, for instance when a minimised window is restored.
    // Going on then would replace the style for Reset with the changes made so far.
    if (event->spontaneous())
        return;
    m_styleWhenShown = chosenStyle();
    for (QListWidget* list : {FontListBox, BackListBox})
        list->scrollToItem(list->currentItem(), QAbstractItemView::PositionAtCenter);
    centreOnScreen(this);
}

} // namespace viewer
