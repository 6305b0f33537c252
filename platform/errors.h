#pragma once

#include <QString>

#include <exception>
#include <stdexcept>
#include <utility>

namespace platform {

/// A failure whose message is fit to show to the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// A file or folder could not be found, read or written.
class FileError : public Error {
public:
    using Error::Error;
};

/// A text is not the number it should be.
class ConvertError : public Error {
public:
    using Error::Error;
};

/// Shows the error box for a failure that nobody handled.
void reportError(const std::exception& error);

/// Runs `work`; what it throws ends in the error box. Qt's widgets are not exception-safe, so
/// every slot and event handler that may throw goes through this or `guarded`.
template <typename Work>
void reportingErrors(Work&& work)
{
    try {
        std::forward<Work>(work)();
    } catch (const std::exception& error) {
        reportError(error);
    }
}

/// `work` as a slot without arguments that reports its errors.
template <typename Work>
auto guarded(Work work)
{
    return [work = std::move(work)] { reportingErrors(work); };
}

} // namespace platform
