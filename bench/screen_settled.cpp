// Starts a program on the X display and prints the milliseconds from its start to the last change
// of the screen before the screen stays still for QUIET_MS, then ends the program. Without a
// program, only waits until the screen has stayed still for QUIET_MS.
// Usage: screen_settled QUIET_MS [PROGRAM [ARGUMENT...]]

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

/// The longest a program may take to show itself.
constexpr auto patience = std::chrono::seconds(30);

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Watched {
    /// False when the program ended first or the screen did not settle.
    bool still = false;
    std::optional<Clock::time_point> lastChange;
};

/// Waits until the screen has not changed for `quiet`, and with a `program` (0 for none) until it
/// has changed at all.
Watched watchUntilStill(Display* display, int damageEvent, pid_t program,
                        std::chrono::milliseconds quiet)
{
    const Clock::time_point start = Clock::now();
    std::optional<Clock::time_point> lastChange;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify)
                lastChange = Clock::now();
        }
        const Clock::time_point now = Clock::now();
        const Clock::time_point since = lastChange.value_or(start);
        if (now - since >= quiet && (lastChange || program == 0))
            return {true, lastChange};
        if (now - start > patience || (program != 0 && waitpid(program, nullptr, WNOHANG) != 0))
            return {false, lastChange};
        pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
        poll(&connection, 1,
             static_cast<int>(
                 std::chrono::ceil<std::chrono::milliseconds>(quiet - (now - since)).count()));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "Usage: %s QUIET_MS [PROGRAM [ARGUMENT...]]\n", argv[0]);
        return EXIT_FAILURE;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "The X display has no damage extension.\n");
        return EXIT_FAILURE;
    }
    // Changes to any window show as changes to the root window.
    XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
    XSync(display, False);

    const std::chrono::milliseconds quiet(std::atoi(argv[1]));
    // What the program before left behind must not count.
    const bool still = watchUntilStill(display, damageEvent, 0, quiet).still;
    if (argc == 2) {
        XCloseDisplay(display);
        if (!still)
            std::fprintf(stderr, "The screen did not settle.\n");
        return still ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    const Clock::time_point start = Clock::now();
    pid_t program = 0;
    if (posix_spawnp(&program, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "Cannot start %s.\n", argv[2]);
        return EXIT_FAILURE;
    }
    const Watched started = watchUntilStill(display, damageEvent, program, quiet);
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    XCloseDisplay(display);
    if (!started.still || !started.lastChange) {
        std::fprintf(stderr, "%s ended or did not settle.\n", argv[2]);
        return EXIT_FAILURE;
    }
    std::printf("%.2f\n", millisecondsBetween(start, *started.lastChange));
}
