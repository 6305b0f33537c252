#pragma once

#include <QByteArray>

namespace platform {

/// The contents of an LZ-compressed (SZDD) file; bytes without its signature are given back as
/// they are. Throws `Error` for a file that begins with "SZDD" or carries most of the signature but
/// not all of it, is cut short, or whose data does not expand to the length that its header states.
QByteArray expandLz(const QByteArray& packed);

} // namespace platform
