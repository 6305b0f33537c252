/*
 * Two dialogs that edit colours: one builds a single colour, the other edits the page-wide values
 * of a BodyValues. The larger one is driven by a table whose entries tie the member that stores a
 * colour to its row of controls and its sample in the preview. Its constructor copies the caller's
 * values into the controls, row signals repaint the preview while the user edits, and confirm()
 * checks the fields before it writes anything back. Rows are built for the whole table first;
 * prepare() then hides those that the mode in TagText leaves out.
 */
#include "editor/tags/dialogs/color_dialogs.h"

#include "editor/tags/dialogs/color_controls.h"
#include "editor/tags/dialogs/controls.h"
#include "editor/tags/markup/attributes.h"
#include "shared/links.h"
#include "shared/utilities.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace editor {
namespace {

// An entry pairs with TBody::m_colors by index, so the two must keep the same order and length.
// The pointer to member lets one loop read and write whichever string of a BodyValues the entry
// names.
struct BodyColor {
    QString BodyValues::*value;
    const char* caption;
    ColorRow::Names names;
    /// The label of the preview that shows the colour; none for the background.
    const char* sampleName;
    // Used only by addSample(), which runs when sampleName is set, so both are null together.
    const char* sampleText;
    bool inModeM;
};

// The order matters beyond the layout: makeColors() hands the row of the last entry to the panel
// as the one that a click on the frame chooses.
constexpr BodyColor bodyColors[] = {
    {&BodyValues::BodyTextColor,
     "&Text",
     {"SText", {"TR", "TG", "TB"}, "ST"},
     "LText",
     "Text of document",
     true},
    {&BodyValues::BodyBgColor,
     "&Background",
     {"SBack", {"BR", "BG", "BB"}, "SB"},
     nullptr,
     nullptr,
     true},
    {&BodyValues::BodyLinkColor,
     "Lin&k",
     {"SLink", {"lr", "lg", "lb"}, "SL"},
     "LLink",
     "Links of document",
     true},
    {&BodyValues::BodyVLinkColor,
     "&VLink",
     {"SVLin", {"VR", "VG", "VB"}, "SV"},
     "LVLin",
     "Visited Links",
     false},
    {&BodyValues::BodyALinkColor,
     "&ALink",
     {"SALin", {"AR", "AG", "AB"}, "SA"},
     "LALin",
     "Active Link",
     false},
};

constexpr int previewMargin = 16;

/// The frame around the colour rows. A click on the frame itself stands for one of them.
class ColorPanel : public QGroupBox {
public:
    explicit ColorPanel(ColorRow& row) : QGroupBox("Set color of:"), m_row(row)
    {
        setObjectName("Panel");
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Qt sends the release to the widget that took the press, even when the pointer has left
        // it, hence the rect() test. childAt() is null only where no child lies under the point,
        // so clicks on the controls of a row don't count.
        if (rect().contains(event->pos()) && !childAt(event->pos()))
            m_row.choose();
    }

private:
    ColorRow& m_row;
};

QFrame* makePreview()
{
    auto* preview = new QFrame;
    preview->setObjectName("Background");
    preview->setFrameShape(QFrame::StyledPanel);
    // Without this the frame would not paint its own Window colour, and a chosen background would
    // not show.
    preview->setAutoFillBackground(true);
    auto* lines = new QVBoxLayout(preview);
    lines->setContentsMargins(previewMargin, previewMargin, previewMargin, previewMargin);
    lines->setAlignment(Qt::AlignCenter);
    return preview;
}

QWidget* addSample(QFrame* preview, const BodyColor& color)
{
    auto* label = new QLabel(color.sampleText);
    label->setObjectName(color.sampleName);
    QFont font = label->font();
    // The samples other than the plain text stand for links and are underlined like them;
    // comparing the member pointers tells them apart.
    font.setUnderline(color.value != &BodyValues::BodyTextColor);
    label->setFont(font);
    preview->layout()->addWidget(label);
    return label;
}

} // namespace

TFColor::TFColor(QWidget* owner) : TagDialog("Colors", owner)
{
    QGridLayout* grid = ColorRow::makeGrid();
    m_color = new ColorRow(grid, "  &Edit", {"SText", {"TR", "TG", "TB"}, "ST"});
    setHint(m_color->button(), "Text");
    form()->addRow(group("Set color", grid, "Panel"));
}

void TFColor::setColor(const QColor& color)
{
    m_color->setColor(color);
}

bool TFColor::confirm()
{
    TagText = colorDigits(m_color->color());
    return true;
}

// `body` is kept by reference and must outlive the dialog, since confirm() writes to it. BodySound
// carries both a file and whether it loops, so it is split between EBGS and `loop` here and joined
// again by soundValue() on OK.
TBody::TBody(BodyValues& body, QWidget* owner)
    : TagDialog("Body Properties", owner), m_body(body), EForm(textField("EForm")),
      CFix(checkBox("CFix", " &Fixed")), EBGS(textField("EBGS")),
      loop(checkBox("loop", "&Loop infinite")), ELM(numberField("ELM")), ETM(numberField("ETM"))
{
    addRow(form(), "Background &Image:", {EForm, fileButton("Simage", EForm, imageFilter), CFix});
    addRow(form(), "Background &Sound:", {EBGS, fileButton("Ssound", EBGS, soundFilter)});
    form()->addRow(QString(), loop);
    form()->addRow("Left &Margin:", ELM);
    form()->addRow("To&p Margin:", ETM);
    form()->addRow(makeColors());

    EForm->setText(body.BodyImage);
    CFix->setChecked(body.BodyFixed);
    EBGS->setText(shared::backgroundSoundFile(body.BodySound));
    loop->setChecked(soundLoops(body.BodySound));
    ELM->setText(body.BodyLeftMargin);
    ETM->setText(body.BodyTopMargin);
}

QLayout* TBody::makeColors()
{
    QGridLayout* grid = ColorRow::makeGrid();
    QFrame* preview = makePreview();
    for (const BodyColor& color : bodyColors) {
        auto* row = new ColorRow(grid, color.caption, color.names);
        // The background has no label of its own, so the whole preview frame serves as its sample.
        // The role follows from that: Window paints the frame, WindowText the letters of a label.
        QWidget* sample = color.sampleName ? addSample(preview, color) : preview;
        const auto role = sample == preview ? QPalette::Window : QPalette::WindowText;
        // Connected before the row gets its stored colour, so that a change signalled by
        // setColor() already reaches the sample. With `sample` as context the connection ends when
        // the sample is destroyed.
        connect(row, &ColorRow::colorChanged, sample,
                [sample, role](const QColor& chosen) { setColor(sample, role, chosen); });
        row->setColor(colorFromDigits(m_body.*color.value));
        m_colors.push_back({row, sample});
    }
    auto* Panel = new ColorPanel(*m_colors.back().row);
    Panel->setLayout(grid);
    auto* layout = new QHBoxLayout;
    layout->addWidget(Panel);
    layout->addWidget(preview, 1);
    return layout;
}

void TBody::prepare()
{
    // TagText is an input at this point: it carries the mode, and a value other than "M" leaves
    // everything visible.
    if (TagText != "M")
        return;
    CFix->hide();
    form()->setRowVisible(ELM, false);
    form()->setRowVisible(ETM, false);
    // In mode "M" this hides entries 3 and 4. The background entry must stay in that mode, because
    // its sample is the entire preview and would take the other samples with it.
    for (size_t i = 0; i < m_colors.size(); ++i) {
        if (!bodyColors[i].inModeM) {
            m_colors[i].row->hide();
            m_colors[i].sample->hide();
        }
    }
}

bool TBody::confirm()
{
    // All checks come before the first assignment to m_body, so a rejected field leaves the
    // caller's values untouched.
    if (!acceptsFileName(EForm, EForm->text()) ||
        !acceptsFileName(EBGS, shared::backgroundSoundFile(EBGS->text())))
        return false;
    const QString image = bareFileName(EForm->text());
    const QString sound = soundValue(EBGS->text(), loop->isChecked());
    // Trimming comes before the cut, so leading blanks don't use up the permitted length. The
    // shortened text is the one that is checked and stored.
    const QString leftMargin = shared::TrimBlanks(ELM->text()).left(maxMarginLength);
    const QString topMargin = shared::TrimBlanks(ETM->text()).left(maxMarginLength);
    if (!acceptsQuoted(EForm, image) || !acceptsQuoted(EBGS, sound) ||
        !acceptsQuoted(ELM, leftMargin) || !acceptsQuoted(ETM, topMargin))
        return false;
    m_body.BodyImage = image;
    m_body.BodySound = sound;
    m_body.BodyLeftMargin = leftMargin;
    m_body.BodyTopMargin = topMargin;
    m_body.BodyFixed = CFix->isChecked();
    // Colours need no check of their own, as colorDigits() makes the text from a QColor and not
    // from typed input.
    for (size_t i = 0; i < m_colors.size(); ++i)
        m_body.*bodyColors[i].value = colorDigits(m_colors[i].row->color());
    return true;
}

} // namespace editor
