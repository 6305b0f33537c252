/*
 * Starts the program: it picks the media back end before the application object exists, then
 * either runs the installer or opens the main window and enters the event loop.
 */
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/player/media_player.h"
#include "viewer/installer_mode.h"
#include "viewer/language.h"
#include "viewer/main_window.h"

int main(int argc, char** argv)
{
    platform::MediaPlayer::chooseBackEnd();
    const platform::Application application(argc, argv);
    viewer::useBuildLanguage();
    if (viewer::InstallerMode())
        return viewer::runInstaller() ? EXIT_SUCCESS : EXIT_FAILURE;

    viewer::TMain Main;
    bool started = false;
    platform::reportingErrors([&] { started = Main.FormCreate(); });
    return started ? QApplication::exec() : EXIT_FAILURE;
}
