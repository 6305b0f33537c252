#pragma once

namespace viewer {

/// Whether the program runs under the name that a distribution gives it, "setup.exe".
bool InstallerMode();

/// Shows the installer form in front of the title panel, until the user leaves it.
/// False when there was no list to install from.
bool runInstaller();

} // namespace viewer
