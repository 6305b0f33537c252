/*
 * Shows an exception's text, read as UTF-8, which Error stores.
 */
#include "platform/errors.h"

#include "platform/desktop.h"

namespace platform {

void reportError(const std::exception& error)
{
    showError(QString::fromUtf8(error.what()));
}

} // namespace platform
