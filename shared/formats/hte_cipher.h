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

/// Restores a stored page in place a part at a time, so that a reader can use each part while it
/// is still in the cache.
class PageRestorer {
public:
    PageRestorer(char* page, qsizetype length);

    /// Restores at least `count` more bytes, unless the text ends first.
    void restoreMore(qsizetype count);
    /// How many bytes from the start are restored.
    qsizetype restored() const { return m_restored; }
    /// Whether the whole text is restored: up to the end of the page or to its first byte 26.
    bool done() const { return m_restored == m_length; }

private:
    char* m_page;
    qsizetype m_length;
    qsizetype m_restored = 0;
    /// How many draws the restored bytes took.
    qsizetype m_draws = 0;
};

/// Restores a page in place and gives its length, which is less than `length` after a byte 26.
qsizetype DecipherPageBuffer(char* buffer, qsizetype length);

} // namespace shared
