#pragma once

#include <functional>

// What stops a program from outside, short of killing it.
namespace platform {

/// Calls `handler` in the event loop when the program is told to end: SIGTERM (as at shutting
/// down), SIGHUP (the terminal went, or the user logged out) or SIGINT. An empty handler lets those
/// signals end the program again.
void onTermination(std::function<void()> handler);

/// Calls `handler` when the program ends without returning from `main`, as Qt ends it when it
/// loses its display. An empty handler calls nothing.
void onAbruptExit(std::function<void()> handler);

} // namespace platform
