/*
 * Brings termination signals out of signal context and into the event loop. The signal handler
 * writes one byte into a pipe, and a socket notifier on its other end empties the pipe and calls
 * the stored handler. A second stored handler runs from the C library's exit routine, so it needs
 * no event loop.
 */
#include "platform/interruptions.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::array terminationSignals{SIGTERM, SIGHUP, SIGINT};

std::function<void()> terminationHandler;
std::function<void()> exitHandler;
/// The signal handler writes into it, and the event loop reads it.
std::array<int, 2> signalPipe{-1, -1};

void noteSignal(int)
{
    // The signal may arrive between a system call and its caller's look at `errno`.
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a note.
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

void readSignals()
{
    std::array<char, 64> bytes{};
    // The pipe does not block, so the loop ends once it is empty; signals that came together give
    // one call.
    while (::read(signalPipe[0], bytes.data(), bytes.size()) > 0) {
    }
    if (terminationHandler)
        terminationHandler();
}

void setSignalAction(void (*action)(int))
{
    struct sigaction handling {};
    handling.sa_handler = action;
    handling.sa_flags = SA_RESTART;
    sigemptyset(&handling.sa_mask);
    for (const int signal : terminationSignals)
        ::sigaction(signal, &handling, nullptr);
}

void callExitHandler()
{
    if (const auto handler = std::exchange(exitHandler, {}))
        handler();
}

} // namespace

void onTermination(std::function<void()> handler)
{
    terminationHandler = std::move(handler);
    if (!terminationHandler) {
        setSignalAction(SIG_DFL);
        return;
    }
    if (signalPipe[0] < 0 && ::pipe2(signalPipe.data(), O_CLOEXEC | O_NONBLOCK) == 0) {
        auto* notifier =
            new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, readSignals);
    }
    setSignalAction(noteSignal);
}

void onAbruptExit(std::function<void()> handler)
{
    // Registered once; later calls just swap the handler. Returning from `main` runs exit routines
    // too, unless the handler was emptied before.
    static const bool registered = std::atexit(callExitHandler) == 0;
    (void)registered;
    exitHandler = std::move(handler);
}

} // namespace platform
