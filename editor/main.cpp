#include "editor/preview/preview_commands.h"
#include "editor/shell/main_window.h"
#include "editor/shell/title_page.h"
#include "platform/application.h"
#include "platform/player/media_player.h"

int main(int argc, char** argv)
{
    platform::MediaPlayer::chooseBackEnd();
    const platform::Application application(argc, argv);
    QApplication::setApplicationName(editor::programTitle);

    editor::TMain Main(QApplication::arguments().value(1));
    new editor::PreviewCommands(Main);
    QApplication::setWindowIcon(Main.windowIcon());
    Main.show();
    return QApplication::exec();
}
