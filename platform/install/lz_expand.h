#pragma once

#include <QByteArray>

namespace platform {

/// The contents of an LZ-compressed (SZDD) file; bytes without its signature are given back as
/// they are. Throws `Error` for a file that is cut short or does not expand to the length it
/// states.
QByteArray expandLz(const QByteArray& packed);

} // namespace platform
