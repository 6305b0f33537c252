/*
 * Runs the viewer as a setup program, which it becomes when its own file is called setup.exe. The
 * fixture writes such a file, and the tests put a setup.ini beside it and let runInstaller() work
 * through it. Timers queued beforehand operate the modal windows, as the call returns only after
 * they close.
 */
#include "viewer/installer_mode.h"

#include "platform/file_names.h"
#include "platform/files.h"
#include "tests/support/sandbox.h"
#include "viewer/language.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

class ViewerAsInstaller : public support::Sandbox {
protected:
    ViewerAsInstaller()
    {
        viewer::useBuildLanguage();
        // Replaces the program file that the Sandbox set. The capitals show that case does not
        // matter, and the bytes are recognised again in the installed roses.exe.
        platform::setProgramFile(write("disk/SETUP.exe", "the viewer"));
    }
};

} // namespace

TEST_F(ViewerAsInstaller, IsRecognisedByItsFileNameAlone)
{
    EXPECT_TRUE(viewer::InstallerMode());
    // Neither a folder called setup.exe nor a name that merely ends so counts.
    platform::setProgramFile(path("setup.exe/mysetup.exe"));
    EXPECT_FALSE(viewer::InstallerMode());
}

TEST_F(ViewerAsInstaller, InstallsUnderTheTitleOfItsList)
{
    // The blank at the end of "Welcome to " must survive reading, as the name from [ICON] is
    // joined straight to it.
    const std::pair<QByteArray, QString> cases[] = {
        {"", "Setup of Roses"}, {"[SETUPTIT]\nWelcome to \n", "Welcome to Roses"}};
    desktop.answers = {platform::Answer::Yes};
    for (const auto& [titleKey, title] : cases) {
        write("disk/book.pub", "the publication");
        write("disk/setup.ini", "book.pub\n" + titleKey +
                                    "[ICON]\nRoses\n[EXE]\nroses.exe\n[PATH]\n" +
                                    path("target").toUtf8() + u'\n');
        QString shown;
        QTimer::singleShot(0, [&] {
            QWidget* form = QApplication::activeModalWidget();
            // Read before the keys are sent, because the form may be gone after them.
            shown = form->parentWidget()->findChild<QLabel*>("infoCopy")->text();
            QTest::keyClick(form, Qt::Key_Return);
            QTest::keyClick(form, Qt::Key_Escape);
        });
        EXPECT_TRUE(viewer::runInstaller());
        EXPECT_EQ(shown, title);
        EXPECT_EQ(read("target/roses.exe"), "the viewer");
    }
}

TEST_F(ViewerAsInstaller, EndsWithAnErrorWithoutItsListOrWithABadOne)
{
    EXPECT_FALSE(viewer::runInstaller());
    EXPECT_EQ(desktop.takeMessages(), QStringList{"Missing SETUP.INI. Aborting..."});

    // Two write outside the target, one would install another installer, one gives no number, one
    // was cut short and one names no program.
    for (const QByteArray list :
         {"..\\book.pub\n[EXE]\nroses.exe\n", "[EXE]\nSetup.exe\n", "[EXE]\n..\\roses.exe\n",
          "[SIZE]\nlarge\n", "[EXE]\nroses.exe\n[PATH]\nta", "book.pub\n"}) {
        // The list cut short must end in the middle of its path, so it gets nothing added. The
        // others get a good target, which leaves their own error as the only one.
        write("disk/setup.ini", list.endsWith("ta") ? list : list + "[PATH]\ntarget\n");
        QTimer closer;
        closer.callOnTimeout([] { QApplication::activeModalWidget()->close(); });
        closer.start(0);
        EXPECT_FALSE(viewer::runInstaller()) << list.toStdString();
        const QStringList messages = desktop.takeMessages();
        // Stops the test here if there is no message, since the next line reads the first.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith("Bad SETUP.INI")) << messages[0].toStdString();
        EXPECT_FALSE(platform::folderExists(path("target")));
    }
}
