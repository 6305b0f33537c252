/*
 * A dialog that collects a font family, styles, a size and a colour and turns them into start and
 * end tags on OK. The sample label doubles as state: it holds the chosen family as its text and
 * the chosen colour in its palette, and confirm() reads both from there. Changes of family or
 * style go through fuenteEstilo(), and both ways to pick a colour go through setSampleColor(),
 * which also records that one was picked. The size and its sign have no effect on the sample and
 * are read from their controls on OK.
 */
#include "editor/tags/dialogs/font_dialog.h"

#include "editor/tags/dialogs/color_controls.h"
#include "editor/tags/dialogs/controls.h"
#include "editor/tags/markup/text_tags.h"
#include "platform/color_grid.h"
#include "platform/desktop.h"
#include "platform/fonts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace editor {
namespace {

constexpr int samplePixelSize = 19;
constexpr int sampleHeight = 56;
constexpr int sizeListWidth = 48;
constexpr int colorGridColumns = 8;

QListWidget* listOf(const char* name, const QStringList& items)
{
    auto* list = new QListWidget;
    list->setObjectName(name);
    list->addItems(items);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

/// A list has a current item as soon as it has the focus; only a selected one counts.
QString selectedText(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

QVBoxLayout* stacked(std::initializer_list<QWidget*> controls)
{
    auto* column = new QVBoxLayout;
    for (QWidget* control : controls)
        column->addWidget(control);
    column->addStretch();
    return column;
}

/// Checking either box clears the other.
void makeExclusive(QCheckBox* first, QCheckBox* second)
{
    // Each box gets a handler that clears the other one. Clearing emits toggled(false), which the
    // handlers ignore, so the two don't call each other in a loop. Both boxes may be clear at the
    // same time.
    for (const auto& [box, other] : {std::pair(first, second), std::pair(second, first)}) {
        QObject::connect(box, &QCheckBox::toggled, other, [other = other](bool checked) {
            if (checked)
                other->setChecked(false);
        });
    }
}

} // namespace

TFontsMor::TFontsMor(QWidget* owner)
    : TagDialog("Font", owner), LstFamilies(listOf("LstFamilies", platform::fontNames())),
      CNormal(checkBox("CNormal", " N&ormal")), CBold(checkBox("CBold", " &Bold")),
      CItalic(checkBox("CItalic", " &Italic")), CUnderline(checkBox("CUnderline", "&Underline")),
      LSize(listOf("LSize", {"1", "2", "3", "4", "5", "6", "7"})), plus(checkBox("plus", " +")),
      minus(checkBox("minus", " -")), Fuente(new QLabel)
{
    Fuente->setObjectName("Fuente");
    // The text is a family name that confirm() passes on; as plain text it can't be taken for
    // markup when shown.
    Fuente->setTextFormat(Qt::PlainText);
    Fuente->setAlignment(Qt::AlignCenter);
    Fuente->setFrameShape(QFrame::StyledPanel);
    Fuente->setAutoFillBackground(true);
    Fuente->setFixedHeight(sampleHeight);
    // Ignored makes the layout disregard the width of the text, so a long family name can't widen
    // the dialog.
    Fuente->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setColor(Fuente, QPalette::Window, Qt::white);
    // Set directly and not through setSampleColor(), so FontColorChanged stays false and this
    // black is not taken for a choice.
    setColor(Fuente, QPalette::WindowText, Qt::black);

    form()->addRow(sideBySide({makeNameGroup(), makeStyleGroup(), makeSizeGroup()}));
    form()->addRow(makeColorChoice());
}

QWidget* TFontsMor::makeNameGroup()
{
    // Follows the selection and not the current item, in line with selectedText().
    connect(LstFamilies, &QListWidget::itemSelectionChanged, this, &TFontsMor::fuenteEstilo);
    return group(" &Name", sideBySide({LstFamilies}));
}

QWidget* TFontsMor::makeStyleGroup()
{
    for (QCheckBox* style : {CBold, CItalic, CUnderline}) {
        // Only CNormal is paired with the styles, not the styles with one another: bold and italic
        // can be on together, and checking CNormal clears whichever are set. CNormal needs no
        // connection to fuenteEstilo(), because the boxes it clears report their own change. It
        // isn't read on OK either.
        makeExclusive(CNormal, style);
        connect(style, &QCheckBox::toggled, this, &TFontsMor::fuenteEstilo);
    }
    return group(" Style ", stacked({CNormal, CBold, CItalic, CUnderline}));
}

QWidget* TFontsMor::makeSizeGroup()
{
    setHint(LSize, "1=Small ... 7=Bigger");
    LSize->setFixedWidth(sizeListWidth);
    for (QCheckBox* sign : {plus, minus})
        setHint(sign, "Relative size to BASEFONT SIZE value");
    // With neither sign checked, chosenValue() gives confirm() an empty sign.
    makeExclusive(plus, minus);

    auto* layout = new QHBoxLayout;
    layout->addWidget(LSize);
    layout->addLayout(stacked({plus, minus}));
    QWidget* box = group(" &Size ", layout);
    // Keeps this group at its natural width, so spare room goes to the names and styles.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return box;
}

QLayout* TFontsMor::makeColorChoice()
{
    auto* FontColorGrid = new platform::ColorGrid(colorGridColumns);
    FontColorGrid->setObjectName("FontColorGrid");
    FontColorGrid->OnChange = [this](const QColor& color) { setSampleColor(color); };

    auto* Button1 = new QPushButton("&Color");
    Button1->setObjectName("Button1");
    // In a QDialog a push button is auto-default, so Enter would press it whenever it has the
    // focus.
    Button1->setAutoDefault(false);
    setHint(Button1, "Edit personalized colors");
    connect(Button1, &QPushButton::clicked, this, [this, FontColorGrid] {
        // An empty result means that no colour was chosen, and then grid and sample stay as they
        // are. Otherwise the grid's mark goes, as the colour no longer comes from there.
        if (const auto chosen = platform::desktop().chooseColor(sampleColor())) {
            FontColorGrid->clearMark();
            setSampleColor(*chosen);
        }
    });

    auto* layout = new QHBoxLayout;
    layout->addWidget(Fuente, 1);
    layout->addWidget(FontColorGrid);
    layout->addWidget(Button1);
    return layout;
}

void TFontsMor::fuenteEstilo()
{
    // The label keeps the name as listed, which is also what goes into the tag; the family for
    // drawing is looked up from it by platform::fontFamily(). With nothing selected both start
    // from an empty name.
    Fuente->setText(selectedText(LstFamilies));
    QFont font(platform::fontFamily(Fuente->text()));
    // A constant size that fits the fixed height of the sample, whatever is selected in LSize.
    font.setPixelSize(samplePixelSize);
    font.setBold(CBold->isChecked());
    font.setItalic(CItalic->isChecked());
    font.setUnderline(CUnderline->isChecked());
    Fuente->setFont(font);
}

QColor TFontsMor::sampleColor() const
{
    return Fuente->palette().color(QPalette::WindowText);
}

void TFontsMor::setSampleColor(const QColor& color)
{
    // Never reset, so picking black counts as a choice although the sample looks the same as at
    // the start.
    FontColorChanged = true;
    setColor(Fuente, QPalette::WindowText, color);
}

bool TFontsMor::confirm()
{
    // A default QColor is invalid and stands for no colour chosen, which keeps the sample's
    // initial black out of the values.
    const FontValues font{.family = Fuente->text(),
                          .size = selectedText(LSize),
                          .sign = chosenValue({{plus, "+"}, {minus, "-"}}),
                          .color = FontColorChanged ? sampleColor() : QColor(),
                          .bold = CBold->isChecked(),
                          .italic = CItalic->isChecked(),
                          .underline = CUnderline->isChecked()};
    FontTagOpen = fontStartTags(font);
    FontTagClose += styleEndTags(font);
    return true;
}

} // namespace editor
