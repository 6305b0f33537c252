#include "platform/application.h"
#include "platform/player/media_player.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <iostream>

namespace {

/// Passes on all of Qt's messages but the off-screen platform's regrets that it has no windows.
void printMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    // Nothing a test does may reach the real home folder, display or loudspeaker.
    const QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qunsetenv(name);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    qputenv("GST_PLUGIN_FEATURE_RANK", "pulsesink:0,pipewiresink:0,alsasink:0,openalsink:0,"
                                       "jackaudiosink:0,osssink:0,oss4sink:0");

    // The sounds go to no loudspeaker, and are played all the same.
    platform::MediaPlayer::chooseBackEnd();
    platform::MediaPlayer::setSoundOutputCheck([] { return true; });

    qInstallMessageHandler(printMessage);
    testing::InitGoogleMock(&argc, argv);
    const platform::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
