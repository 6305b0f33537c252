/*
 * Drives the dialog for fonts and colours through its named child widgets, first alone and then
 * opened from a page window. A PageStyle goes in by setChosenStyle(), the controls are changed as
 * a reader would, and the result is read twice: from chosenStyle() and from the sample's own view.
 * The last test follows the choice into the page behind the dialog.
 */
#include "viewer/style/font_dialog.h"

#include "engine/view/page_view.h"
#include "platform/color_grid.h"
#include "shared/formats/hte_cipher.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace viewer {
namespace {

// Arial has to be among the listed fonts, since a name that is not there reads back as "System"
// and the comparisons after a reset would fail.
const PageStyle someStyle{.fontName = "Arial",
                          .fontColor = Qt::black,
                          .fontSize = 13,
                          .linkColor = Qt::blue,
                          .background = QColor(0xC0C0C0)};

class FontDialog : public support::Sandbox {
protected:
    FontDialog()
    {
        // The language is set before the dialog is built, as the tests compare English texts. This
        // is why the dialog is held by pointer: a plain member would be built before this body
        // runs.
        useBuildLanguage();
        dialog = std::make_unique<TFontForm>(nullptr);
    }

    template <typename Control>
    Control& control(const char* name) const
    {
        // Finds a child by both its type and its object name. The reference stays good as long as
        // the dialog lives.
        auto* found = dialog->findChild<Control*>(name);
        EXPECT_TRUE(found) << name;
        return *found;
    }

    engine::TPageView& preview() const { return control<engine::TPageView>("PreviewViewer"); }
    QString selected(const char* list) const
    {
        return control<QListWidget>(list).currentItem()->text();
    }

    void pick(const char* grid, const char* color) const
    {
        // Each button of a colour grid bears the name of its colour, and click() has run its
        // handlers when it returns.
        control<platform::ColorGrid>(grid).findChild<QAbstractButton*>(color)->click();
    }

    std::unique_ptr<TFontForm> dialog;
};

TEST_F(FontDialog, ShowsItsTextsAndTheEnglishSample)
{
    EXPECT_EQ(dialog->windowTitle(), "Edit default Font & Colors");
    QStringList captions;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        captions << label->text();
    for (const char* caption : {"Font Color", "Link Color", "Font Size", "Fonts", "Background"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    for (const auto& [button, caption] :
         {std::pair("OKButton", "OK"), std::pair("Cancel", "Cancel"),
          std::pair("ResetButton", "Reset")})
        EXPECT_EQ(control<QPushButton>(button).text(), caption);
    EXPECT_EQ(control<QListWidget>("BackListBox").statusTip(),
              "The back color is not allowed if any background image is defined");
    EXPECT_EQ(control<QToolButton>("FC").statusTip(),
              "The change of color is not allowed if any background image is defined");
    EXPECT_TRUE(preview().FindInDocument("First HotSpot Item", true));
    EXPECT_EQ(control<QSpinBox>("FontSizeEdit").minimum(), 6);
    EXPECT_EQ(control<QSpinBox>("FontSizeEdit").maximum(), 24);
}

TEST_F(FontDialog, AFontThatIsNotInstalledReadsAsSystem)
{
    PageStyle style = someStyle;
    style.fontName = "No Such Font At All";
    dialog->setChosenStyle(style);
    EXPECT_EQ(selected("FontListBox"), "System");
    // The sample keeps the name it was given, while the list and the chosen style fall back to
    // "System".
    EXPECT_EQ(preview().DefFontName(), "No Such Font At All");
    EXPECT_EQ(dialog->chosenStyle().fontName, "System");
}

TEST_F(FontDialog, ABackgroundWithoutANameIsAddedUnderItsNumber)
{
    auto& list = control<QListWidget>("BackListBox");
    // The count is compared with the one at the start because Silver is in the list already. Only
    // the second background, for which there is no name, may add an entry.
    const int named = list.count();
    dialog->setChosenStyle(someStyle);
    EXPECT_EQ(selected("BackListBox"), "Silver");
    PageStyle style = someStyle;
    style.background = QColor(0x12, 0x34, 0x56);
    dialog->setChosenStyle(style);
    EXPECT_EQ(list.count(), named + 1);
    EXPECT_EQ(selected("BackListBox"), "#123456");
    EXPECT_EQ(dialog->chosenStyle().background, style.background);
}

TEST_F(FontDialog, ChangesShowInTheSampleAndResetTakesThemBack)
{
    dialog->setChosenStyle(someStyle);
    dialog->show();
    EXPECT_EQ(control<QSpinBox>("FontSizeEdit").value(), 13);

    control<QSpinBox>("FontSizeEdit").setValue(20);
    pick("FontColorGrid", "Red");
    pick("HotSpotColorGrid", "Green");
    control<QListWidget>("BackListBox").setCurrentRow(15);
    auto& fonts = control<QListWidget>("FontListBox");
    fonts.setCurrentItem(fonts.findItems("Courier New", Qt::MatchExactly).first());
    // Differs from someStyle in each field, so a control whose change is lost shows up here and
    // one that is not reset shows up below. Row 15 of the background list is the white one.
    const PageStyle changed{.fontName = "Courier New",
                            .fontColor = Qt::red,
                            .fontSize = 20,
                            .linkColor = QColor(0x008000),
                            .background = Qt::white};
    EXPECT_EQ(dialog->chosenStyle(), changed);
    EXPECT_EQ(PageStyle::of(preview()), changed);

    control<QPushButton>("ResetButton").click();
    EXPECT_EQ(dialog->chosenStyle(), someStyle);
    EXPECT_EQ(PageStyle::of(preview()), someStyle);
    EXPECT_EQ(control<QSpinBox>("FontSizeEdit").value(), 13);
    EXPECT_EQ(selected("FontListBox"), "Arial");
}

TEST_F(FontDialog, TheColourDialogButtonsChooseAnyColour)
{
    dialog->setChosenStyle(someStyle);
    // One colour stands ready for two clicks: the background takes it, and the link colour stays
    // as it was.
    desktop.colors = {QColor(0x102030)};
    control<QToolButton>("BC").click();
    EXPECT_EQ(dialog->chosenStyle().background, QColor(0x102030));
    control<QToolButton>("LC").click();
    EXPECT_EQ(dialog->chosenStyle().linkColor, someStyle.linkColor);
}

class FontDialogOfAPage : public ViewerTest {
protected:
    /// Opens the dialog on the page and closes it by `button`, after choosing red text.
    void useDialog(const char* button)
    {
        // Queued before the click below, because that click returns only when the modal dialog has
        // closed. The timer fires inside the dialog's own event loop, where it is the active modal
        // widget.
        QTimer::singleShot(0, [button] {
            QWidget* dialog = QApplication::activeModalWidget();
            dialog->findChild<platform::ColorGrid*>("FontColorGrid")
                ->findChild<QAbstractButton*>("Red")
                ->click();
            dialog->findChild<QPushButton*>(button)->click();
        });
        bar().ColorBtn->click();
    }
};

TEST_F(FontDialogOfAPage, OkRestylesTheWindowAndAScrambledPageKeepsItsOwnBackground)
{
    // The 200 short lines make the page long enough to scroll, and leave the point sampled at the
    // end free of text.
    writePublication({"<body bgcolor=#00FF00>" + QByteArray("Green<br>").repeated(200), "b"}, {},
                     Pages::Scrambled);
    start();
    engine::TPageView* view = window().viewer;
    view->SetDocumentPosition(view->DocumentPosition() + 2000);
    // Read back rather than taken as asked for, since the view may settle on a place near it.
    const qint64 place = view->DocumentPosition();

    // Red is chosen both times. Cancelling first shows that nothing but the OK button carries it
    // to the page.
    useDialog("Cancel");
    EXPECT_EQ(view->DefFontColor(), QColor(Qt::black));
    useDialog("OKButton");
    EXPECT_EQ(view->DefFontColor(), QColor(Qt::red));
    EXPECT_EQ(view->DocumentPosition(), place);
    EXPECT_EQ(view->PaintPanel()->grab().toImage().pixelColor(200, 200), QColor(Qt::green));
}

} // namespace
} // namespace viewer
