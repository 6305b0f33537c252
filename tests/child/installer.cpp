// An installer for the tests that stop one from outside: the form of the kit's `setup` or of a
// publication's `setup.exe`, as the programs make it, with its Setup button pressed and every
// question answered Yes.
//
//     child_installer kit|publication install|open PROGRAM_FOLDER
//
// "install" runs an installation to its end, "open" only opens the form and closes it. With
// CHILD_STOP_AT=N in the environment the program sends itself CHILD_STOP_WITH (KILL, TERM or HUP)
// as it takes the N-th step that changes the disk; with CHILD_KEEP_PAUSE the kit waits its two
// seconds before the menu entries. It prints each message that it shows, its status line
// and how many such steps it took, one a line.

#include "installer/form/setup_form.h"
#include "installer/texts.h"
#include "platform/application.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "tests/support/fake_desktop.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

void print(const char* kind, QString text)
{
    std::printf("%s: %s\n", kind, qPrintable(text.replace(u'\r', "").replace(u'\n', " / ")));
}

int steps = 0;

/// Counts the steps that change the disk, and lets the one asked for send the program a signal.
void stopAtStep()
{
    const int stopAt = qEnvironmentVariableIntValue("CHILD_STOP_AT");
    const QByteArray name = qgetenv("CHILD_STOP_WITH");
    const int signal = name == "TERM" ? SIGTERM : name == "HUP" ? SIGHUP : SIGKILL;
    platform::setWriteFault([stopAt, signal](const QString&, platform::WriteStep) {
        if (++steps == stopAt)
            std::raise(signal);
        return false;
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const platform::Application application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: child_installer kit|publication install|open FOLDER\n");
        return EXIT_FAILURE;
    }
    support::FakeDesktop desktop;
    desktop.answers.assign(3, platform::Answer::Yes);
    platform::setDesktop(&desktop);
    platform::setProgramFile(arguments[3] + "/program");
    const installer::Variant variant =
        arguments[1] == "kit" ? installer::kitVariant()
                              : installer::Variant{installer::Product::Publication, installer::obS};
    stopAtStep();

    installer::Tinstala form(variant);
    if (!form.SetupIniMissing() && arguments[2] == "install") {
        form.show();
        if (!qEnvironmentVariableIsSet("CHILD_KEEP_PAUSE"))
            form.findChild<QTimer*>("Timer2")->setInterval(0);
        // Once the run has ended, as a success or as a failure that makes the form ready again.
        // A request to end that came meanwhile is seen first.
        QTimer ended;
        QObject::connect(&ended, &QTimer::timeout, &form, [&] {
            const auto* status = form.findChild<QLabel*>("infoCopy");
            if (form.findChild<QWidget*>("Instala")->isEnabled() ||
                status->text() == installer::obS(installer::text::Success))
                form.done(0);
        });
        QTimer::singleShot(0, &form, [&] {
            QTest::keyClick(form.findChild<QLineEdit*>("Edit1"), Qt::Key_Return);
            ended.start(20);
        });
        form.exec();
    }
    for (const platform::Message& message : desktop.messages)
        print("message", message.text);
    if (const auto* status = form.findChild<QLabel*>("infoCopy"))
        print("status", status->text());
    print("steps", QString::number(steps));
    std::fflush(stdout);
    return EXIT_SUCCESS;
}
