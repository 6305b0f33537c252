#pragma once

class QApplication;

namespace platform {

/// From now on every window of the application opens with its frame on its screen, shrunk where
/// it would not fit. Modal dialogs get a title bar with only the buttons that work there (close,
/// and maximise where the dialog asks for it and can grow); message boxes open over the window
/// that they belong to, the other modal dialogs centred on their screen each time they are shown,
/// keeping their centre when the program grows them.
void fitWindows(QApplication& application);

} // namespace platform
