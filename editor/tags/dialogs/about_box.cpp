/*
 * Builds the about box from a small page view above a Close button. The text is a fixed HTML page
 * that takes the program's title and is rendered by the same view class as other pages, with
 * images and history switched off.
 */
#include "editor/tags/dialogs/about_box.h"

#include "editor/shell/title_page.h"
#include "engine/view/page_view.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace editor {
namespace {

constexpr int margin = 12;
constexpr int fontPoints = 11;
constexpr QSize viewerSize(340, 160);

engine::TPageView* makeViewer()
{
    const QStringList Memo1{
        "<CENTER><BR>",
        QString("<H3>%1<BR>Talvery</H3>").arg(programTitle),
        "<B>info@talvery.example<BR>www.talvery.example</B>",
        "</CENTER>",
    };
    // Made without a parent; the dialog takes it over when the layout receives it.
    auto* Viewer = new engine::TPageView;
    Viewer->setObjectName("Viewer");
    Viewer->setFixedSize(viewerSize);
    // Goes with SetNoSelect(false) below: the text can be selected.
    Viewer->setCursor(Qt::IBeamCursor);
    Viewer->SetViewImages(false);
    Viewer->SetBorderStyle(engine::TBorderStyle::None);
    Viewer->SetHistoryMaxCount(0);
    Viewer->SetDefBackground(Qt::white);
    Viewer->SetDefFontName("Times New Roman");
    Viewer->SetDefFontSize(fontPoints);
    Viewer->SetDefFontColor(Qt::black);
    Viewer->SetDefPreFontName("Courier New");
    Viewer->SetNoSelect(false);
    // Comes last, so that the page is shown with the fonts and colours set above.
    Viewer->ShowHtmlStrings(Memo1);
    return Viewer;
}

} // namespace

Tpresenta::Tpresenta(QWidget* owner) : QDialog(owner)
{
    // Qt gives a window without a title the program's name only in the property that the newer
    // window managers read; the others would show none.
    setWindowTitle(programTitle);
    auto* BitBtn1 = new QPushButton("Close");
    BitBtn1->setObjectName("BitBtn1");
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    // Holds the dialog at the size its contents ask for, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(makeViewer());
    layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
    // Has to follow addWidget: only then is the button a child of the dialog, which must learn of
    // its default button for Enter to press it.
    BitBtn1->setDefault(true);
    BitBtn1->setFocus();
}

} // namespace editor
