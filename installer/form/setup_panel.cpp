/*
 * Builds the panel in its constructor: the header, the path field and the buttons go into one
 * margined layout, and the status line sits below it at full width. The widgets get the captions
 * that the Variant's text function returns, and object names by which they can be found. copiando
 * stays outside the layouts, so resizeEvent places it by hand over the upper controls. After
 * construction the size is fixed, and showStatus changes only the status line.
 */
#include "installer/form/setup_panel.h"

#include "installer/form/copy_display.h"
#include "installer/texts.h"
#include "platform/file_names.h"
#include "platform/fonts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace installer {
namespace {

constexpr QSize kitSize(403, 177);
constexpr QSize publicationSize(403, 183);
constexpr int margin = 9;
constexpr int pictureSize = 32;
constexpr int instructionHeight = 34;
constexpr int statusHeight = 22;
constexpr int textIndent = 6;

constexpr QColor faceColor(0xEE, 0xF0, 0xF3);
constexpr QColor silver(0xC0, 0xC0, 0xC0);

// Returns the pointer it was given, so a widget can be created, named and stored within one
// initializer.
template <typename Control>
Control* named(const char* name, Control* control)
{
    control->setObjectName(name);
    return control;
}

void setColor(QWidget& widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette colors = widget.palette();
    colors.setColor(role, color);
    widget.setPalette(colors);
}

/// The blue texts need a light face, whatever the desktop's theme is.
QPalette lightPalette()
{
    // The loop sets black for all color groups first and then gray for the disabled one; in the
    // other order black would overwrite the gray.
    QPalette colors(faceColor, faceColor);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        colors.setColor(role, Qt::black);
        colors.setColor(QPalette::Disabled, role, Qt::gray);
    }
    return colors;
}

} // namespace

// The labels, field and buttons are created without a parent and become children of the panel when
// the layouts that hold them are installed on it. copiando is in no layout, so it needs `this` as
// its parent from the start.
SetupPanel::SetupPanel(const Variant& variant, QWidget* parent)
    : QFrame(parent), informa(named("informa", new QLabel(variant.text(text::Instruction)))),
      Edit1(named("Edit1", new QLineEdit)),
      Instala(named("Instala", new QPushButton(variant.text(text::Setup)))),
      ButCerrar(named("ButCerrar", new QPushButton(variant.text(text::Exit)))),
      infoCopy(named("infoCopy", new QLabel)), copiando(named("copiando", new CopyDisplay(this)))
{
    setObjectName("Panel1");
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setPalette(lightPalette());
    setAutoFillBackground(true);
    // Shown only while the field is empty, so that it is never taken for a folder.
    Edit1->setPlaceholderText("Check SETUP.INI");

    auto* controls = new QVBoxLayout;
    controls->setContentsMargins(margin, margin, margin, margin);
    controls->setSpacing(textIndent);
    controls->addLayout(createHeader());
    controls->addStretch();
    controls->addWidget(named("Label1", new QLabel(variant.text(text::PathLabel))));
    controls->addWidget(Edit1);
    controls->addLayout(createButtonRow());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(controls);
    layout->addWidget(infoCopy);
    setUpStatusLine();
    // Few readers know which of their folders a drive letter stands for.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& path) {
        Edit1->setToolTip(platform::resolvePath(path.trimmed()));
    });
    copiando->hide();
    // The other controls became children after copiando and would lie above it, so it has to be
    // raised once the layouts are filled.
    copiando->raise();

    // A larger font makes the panel grow.
    QSize size = (variant.isKit() ? kitSize : publicationSize).expandedTo(minimumSizeHint());
    // The instruction wraps, so the height needed depends on the final width and is asked for only
    // after that is known. Without such a dependency heightForWidth gives -1, and the maximum
    // keeps the height already found.
    size.setHeight(std::max(size.height(), heightForWidth(size.width())));
    setFixedSize(size);
}

// The layout returned has no parent yet; the caller's addLayout takes it over, and with it the two
// labels.
QLayout* SetupPanel::createHeader()
{
    auto* Image1 = named("Image1", new QLabel);
    Image1->setPixmap(QIcon(":/installer/icons/setup.svg").pixmap(pictureSize));

    QFont font = informa->font();
    font.setFamily(platform::fontFamily("MS Sans Serif"));
    informa->setFont(font);
    informa->setWordWrap(true);
    informa->setIndent(textIndent);
    informa->setMinimumHeight(instructionHeight);
    informa->setAutoFillBackground(true);
    setColor(*informa, QPalette::Window, silver);
    setColor(*informa, QPalette::WindowText, Qt::blue);

    auto* header = new QHBoxLayout;
    header->setSpacing(margin);
    header->addWidget(Image1);
    // The stretch factor gives the instruction all the width that the picture leaves.
    header->addWidget(informa, 1);
    return header;
}

QLayout* SetupPanel::createButtonRow()
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(Instala);
    row->addWidget(ButCerrar);
    return row;
}

void SetupPanel::setUpStatusLine()
{
    infoCopy->setFrameStyle(QFrame::Panel | QFrame::Raised);
    infoCopy->setTextFormat(Qt::PlainText);
    infoCopy->setAlignment(Qt::AlignCenter);
    // The hint is taken after the frame is set, so it includes the frame; a font that needs more
    // than 22 pixels makes the line higher.
    infoCopy->setFixedHeight(std::max(statusHeight, infoCopy->sizeHint().height()));
    // The controls must stay in place while the line blinks.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    infoCopy->setSizePolicy(policy);
}

// Cuts from the middle, so that both ends of a path or message stay readable. At a panel width of
// 403 the text may take 403 - 2 * 9 = 385 pixels.
void SetupPanel::showStatus(const QString& status, const QColor& color)
{
    const QString shown =
        infoCopy->fontMetrics().elidedText(status, Qt::ElideMiddle, width() - 2 * margin);
    infoCopy->setText(shown);
    // The leading "<p>" makes Qt treat the tip as rich text, which it wraps; for that reason the
    // text is escaped, or a "<" or "&" in a name would be read as markup. A text that fits clears
    // the tip of the one before.
    infoCopy->setToolTip(shown == status ? QString() : "<p>" + status.toHtmlEscaped());
    setColor(*infoCopy, QPalette::WindowText, color);
}

// Lets copiando reach from the top of the controls down to the lower edge of Edit1, so the buttons
// and the status line stay in reach. Qt lets the layout handle a resize before this method runs,
// so Edit1 already has its new place. At width 403, with a frame of 2 pixels, copiando is 403 - 4
// - 18 = 381 pixels wide.
void SetupPanel::resizeEvent(QResizeEvent*)
{
    const QRect inside = contentsRect().adjusted(margin, margin, -margin, 0);
    copiando->setGeometry({inside.topLeft(), QPoint(inside.right(), Edit1->geometry().bottom())});
}

} // namespace installer
