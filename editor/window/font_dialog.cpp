/*
 * Lets the user pick a font, size, style and text colour, and shows the choice on a sample. The
 * controls hold the state, apart from the text colour, which has a member of its own. Their change
 * signals lead to `showSample`, which reads them back through `chosenFont`, as the caller does
 * after the dialog is accepted. The signals are connected after the start values are set, since
 * `showSample` needs the whole set of controls.
 */
#include "editor/window/font_dialog.h"

#include "platform/desktop.h"
#include "platform/fonts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace editor {
namespace {

constexpr int smallestSize = 6;
constexpr int largestSize = 72;
constexpr int sampleHeight = 72;

} // namespace

FontDialog::FontDialog(const EditorAppearance& start, QWidget* parent)
    : QDialog(parent), m_textColor(start.font.EditorFontColor), m_backColor(start.EditorBackColor),
      m_names(new QListWidget(this)), m_size(new QSpinBox(this)),
      m_colorButton(new QPushButton("&Color...", this)), m_sample(new QLabel("<P>AaBbYyZz", this)),
      m_bold(addStyleBox("bold", "&Bold", start.font.EditorFontStyle.bold)),
      m_italic(addStyleBox("italic", "&Italic", start.font.EditorFontStyle.italic)),
      m_underline(addStyleBox("underline", "&Underline", start.font.EditorFontStyle.underline)),
      m_strikeOut(addStyleBox("strikeOut", "Stri&keout", start.font.EditorFontStyle.strikeOut))
{
    setObjectName("FontDialog1");
    setWindowTitle("Font");
    const QStringList names = platform::fontNames();
    m_names->addItems(names);
    // A font that is not installed gives -1, which becomes the first row. `chosenFont` relies on
    // there being a current row.
    m_names->setCurrentRow(std::max<int>(0, names.indexOf(start.font.EditorFontName)));
    // The range must precede the value, which is clamped to it: a start size of 80 shows as 72.
    m_size->setRange(smallestSize, largestSize);
    m_size->setValue(start.font.EditorFontSize);
    m_colorButton->setObjectName("color");
    // Keeps Enter from opening the colour dialog when the button has the focus; the key goes to
    // the default button.
    m_colorButton->setAutoDefault(false);
    layOut();
    showSample();

    connect(m_names, &QListWidget::currentRowChanged, this, &FontDialog::showSample);
    connect(m_size, &QSpinBox::valueChanged, this, &FontDialog::showSample);
    connect(m_colorButton, &QPushButton::clicked, this, &FontDialog::chooseColor);
}

EditorFont FontDialog::chosenFont() const
{
    // The order must match the fields of `EditorFont` and `FontStyle`, as this fills them by
    // position. Swapped style boxes would still compile.
    return {m_names->currentItem()->text(),
            m_textColor,
            m_size->value(),
            {m_bold->isChecked(), m_italic->isChecked(), m_underline->isChecked(),
             m_strikeOut->isChecked()}};
}

QCheckBox* FontDialog::addStyleBox(const char* name, const QString& caption, bool checked)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->setChecked(checked);
    // Connected after `setChecked`: the constructor is still making the boxes, and a signal now
    // would have `showSample` read ones that do not exist yet.
    connect(box, &QCheckBox::toggled, this, &FontDialog::showSample);
    return box;
}

void FontDialog::layOut()
{
    // Made without a parent; adding it to the dialog's grid below gives it one, which then frees
    // it.
    auto* nameGroup = new QGroupBox("&Font");
    (new QVBoxLayout(nameGroup))->addWidget(m_names);

    auto* styleGroup = new QGroupBox("Style");
    auto* styleRows = new QFormLayout(styleGroup);
    styleRows->addRow("&Size:", m_size);
    for (QCheckBox* box : {m_bold, m_italic, m_underline, m_strikeOut})
        styleRows->addRow(box);
    styleRows->addRow(m_colorButton);

    // Shows the tag in the sample as text; Qt might otherwise take it for markup and hide it.
    m_sample->setTextFormat(Qt::PlainText);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setFrameShape(QFrame::StyledPanel);
    // A label normally paints no background. These two lines make it fill itself with the Base
    // colour, which `applyTo` sets.
    m_sample->setBackgroundRole(QPalette::Base);
    m_sample->setAutoFillBackground(true);
    // With the width ignored and the height fixed, a large font is cut off instead of resizing the
    // dialog.
    m_sample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_sample->setFixedHeight(sampleHeight);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(nameGroup, 0, 0);
    grid->addWidget(styleGroup, 0, 1);
    grid->addWidget(m_sample, 1, 0, 1, 2);
    grid->addWidget(buttons, 2, 0, 1, 2);
    // Extra width goes to the font names; the style column keeps its size.
    grid->setColumnStretch(0, 1);
}

void FontDialog::chooseColor()
{
    // Cancelling gives no colour, and the present one stays.
    m_textColor = platform::desktop().chooseColor(m_textColor).value_or(m_textColor);
    showSample();
}

void FontDialog::showSample()
{
    // The same call dresses the memo, so the sample shows the font on the window's real
    // background.
    EditorAppearance{chosenFont(), m_backColor}.applyTo(*m_sample);
    QPixmap swatch(m_colorButton->iconSize());
    swatch.fill(m_textColor);
    m_colorButton->setIcon(swatch);
}

} // namespace editor
