#pragma once

class QApplication;

namespace platform {

/// From now on every modal dialog of the application gets a title bar with only the buttons that
/// work there (close, and maximise where the dialog asks for it and can grow), fits the screen it
/// opens on, opens centred on that screen each time it is shown, and keeps its centre and stays on
/// the screen when it grows.
void fitDialogWindows(QApplication& application);

} // namespace platform
