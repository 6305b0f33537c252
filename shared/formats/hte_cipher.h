#pragma once

#include <QByteArray>

namespace shared {

/// The ".hte" format: each byte of a page raised by a pseudo-random 0 to 8, line ends left alone.
/// It keeps a page from casual reading and is no encryption. Byte 26 ends a page in either form.
struct HteCipher {
    /// The format cannot carry control bytes other than CR and LF: they become blanks.
    static QByteArray scramble(QByteArrayView page);
    static QByteArray restore(QByteArray stored);
};

/// Restores a page in place and gives its length, which is less than `length` after a byte 26.
qsizetype DecipherPageBuffer(char* buffer, qsizetype length);

} // namespace shared
