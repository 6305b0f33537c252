/*
 * Works real Qt widgets through the desktop services: message boxes, the file dialog, help windows
 * and the printer, with files kept in a sandbox. A modal call returns only when its dialog closes,
 * so a test first queues the user's action with inNextDialog and then makes the call, whose event
 * loop runs that action. Programs started and messages reported are read back from the sandbox's
 * `desktop`.
 */
#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/help.h"
#include "platform/printer.h"
#include "platform/programs.h"
#include "platform/qt_desktop.h"
#include "tests/support/sandbox.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace platform {
namespace {

using testing::ElementsAre;

using DesktopServices = support::Sandbox;

/// Lets `user` work the next modal dialog.
template <typename Dialog>
void inNextDialog(std::function<void(Dialog&)> user)
{
    // The timer fires once an event loop runs, which is the dialog's own, so this has to be called
    // before the dialog opens. `user` is copied, as this function has returned by then.
    QTimer::singleShot(0,
                       [user] { user(*qobject_cast<Dialog*>(QApplication::activeModalWidget())); });
}

TEST_F(DesktopServices, AMessageBoxGivesThePressedButtonAndCancelWhenClosed)
{
    const Message question{MessageKind::Confirmation, "Save <b>?", Buttons::YesNoCancel};
    inNextDialog<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
    EXPECT_EQ(QtDesktop().messageBox(question), Answer::No);
    inNextDialog<QMessageBox>([](QMessageBox& box) { box.close(); });
    EXPECT_EQ(QtDesktop().messageBox(question), Answer::Cancel);
}

TEST_F(DesktopServices, EnterGivesYesUnlessTheQuestionSaysOtherwise)
{
    const auto enter = [](const Message& question) {
        // The key goes to the widget that has the focus, as a real keystroke would, so the answer
        // shows which button the box has made ready for Enter.
        inNextDialog<QMessageBox>(
            [](QMessageBox& box) { QTest::keyClick(box.focusWidget(), Qt::Key_Return); });
        return QtDesktop().messageBox(question);
    };
    EXPECT_EQ(enter({MessageKind::Warning, "Overwrite?", Buttons::YesCancel}), Answer::Yes);
    EXPECT_EQ(enter({.kind = MessageKind::Warning,
                     .text = "Overwrite?",
                     .buttons = Buttons::YesCancel,
                     .enterAnswer = Answer::Cancel}),
              Answer::Cancel);
    EXPECT_EQ(enter({MessageKind::Information, "Done", Buttons::Ok}), Answer::Ok);
}

TEST_F(DesktopServices, AMessageBoxOpensOverTheWindowThatAsks)
{
    QWidget owner;
    owner.setGeometry(20, 40, 300, 200);
    owner.show();
    owner.activateWindow();
    // messageBox is given no owner, so the box can find this window only by its being active.
    // Activation comes later than the request for it and has to be awaited.
    ASSERT_TRUE(QTest::qWaitFor([&] { return owner.isActiveWindow(); }));
    inNextDialog<QMessageBox>([&](QMessageBox& box) {
        EXPECT_TRUE(owner.geometry().contains(box.geometry().center()));
        box.close();
    });
    QtDesktop().messageBox({MessageKind::Information, "Empty List"});
}

TEST_F(DesktopServices, AWindowTooLargeForItsScreenOrBesideItIsFittedToIt)
{
    QWidget window;
    const QRect screen = window.screen()->availableGeometry();
    // Twice the size of the screen and 60 pixels off its corner, so size and position both need
    // correcting. No function is called for it: showing the window must be enough.
    window.resize(screen.size() * 2);
    window.move(screen.topLeft() - QPoint(60, 60));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(screen.contains(window.frameGeometry()));
}

TEST_F(DesktopServices, TheFileDialogAddsTheDefaultExtensionUnlessTheFileIsThere)
{
    write("README", "");
    for (const auto& [typed, chosen] : {std::pair{"new", "new.htm"}, {"README", "README"}}) {
        inNextDialog<QFileDialog>([name = typed](QFileDialog& dialog) {
            EXPECT_THAT(dialog.nameFilters(), ElementsAre("Pages (*.htm *.h3*)", "All (*)"));
            dialog.selectNameFilter("All (*)");
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(name);
            // QFileDialog makes accept() protected, while QDialog has it public. The call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog&>(dialog).accept();
        });
        const auto choice = QtDesktop().chooseFiles(
            {.filter = "Pages (*.htm)|*.htm;*.h3* | All|*.*", .defaultExtension = "htm"});
        ASSERT_TRUE(choice);
        EXPECT_THAT(choice->paths, ElementsAre(path(chosen)));
        // The index counts from 0: "All" is the second filter. Choosing it does not stop "new"
        // from getting the default extension.
        EXPECT_EQ(choice->filterIndex, 1);
    }
}

TEST_F(DesktopServices, TheTextEditorIsTheDesktopsChoiceAndGetsTheFileAsOneArgument)
{
    write(QDir::homePath() + "/.config/mimeapps.list",
          "[Default Applications]\ntext/plain=writer.desktop\n");
    // %F stands for the file. The Exec of the later group must not be taken for the editor's
    // command.
    write(QDir::homePath() + "/.local/share/applications/writer.desktop",
          "[Desktop Entry]\nExec=cat --number %F\n[Desktop Action new]\nExec=false\n");
    const QString page = write("a b;$(c).htm", "");

    ASSERT_TRUE(startTextEditor("A B;$(C).HTM"));
    EXPECT_TRUE(desktop.launched.at(0).front().endsWith("/cat"));
    EXPECT_THAT(desktop.launched.at(0).sliced(1), ElementsAre("--number", page));
}

TEST_F(DesktopServices, HelpIsShownHandedOnOrReportedMissing)
{
    QWidget owner;
    // The byte F1 is ñ in Latin-1. The literal is split because the "a" after it would be read as
    // one more hex digit.
    write(programFolder() + "guide.hlp", "<title>Guide</title>Ma\xF1"
                                         "ana");
    showHelp("GUIDE.HLP", &owner);
    const auto* window = owner.findChild<QTextBrowser*>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Guide");
    EXPECT_EQ(window->toPlainText(), "Mañana");

    const QString binary = write("other.hlp", "?_\x03");
    showHelp("other.hlp", &owner);
    EXPECT_EQ(desktop.launched.at(0).back(), binary);

    showHelp("none.hlp", &owner);
    EXPECT_THAT(desktop.takeMessages(), ElementsAre("Cannot find the help file none.hlp"));
}

TEST_F(DesktopServices, APdfThatCannotBeWrittenIsAnError)
{
    write("a.pdf/in the way", "");
    Printer printer;
    printer.device().setOutputFileName(path("a.pdf"));
    printer.beginDoc();
    printer.endDoc();
    // beginDoc and endDoc must pass without a throw; the folder that stands at the PDF's name is
    // reported by finish.
    EXPECT_THROW(printer.finish(), FileError);
}

} // namespace
} // namespace platform
