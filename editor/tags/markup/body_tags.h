#pragma once

#include <QString>

// Reading and writing the BODY and BGSOUND tags. Of several such tags the last is in force.
namespace editor {

/// The colours are six hexadecimal digits, red first.
struct BodyValues {
    QString BodyImage{};
    /// The file name, followed by the loop marker when the sound repeats.
    QString BodySound{};
    QString BodyBgColor{};
    QString BodyTextColor{};
    QString BodyLinkColor{};
    QString BodyALinkColor{};
    QString BodyVLinkColor{};
    QString BodyTopMargin{};
    QString BodyLeftMargin{};
    /// The background image does not scroll.
    bool BodyFixed = false;

    bool operator==(const BodyValues&) const = default;
};

inline constexpr int maxMarginLength = 6;

/// Marker search without regard to case. Gives what stands, line ends dropped, between the last
/// `start` that an `end` follows and that `end`; with inner markers, the part of it between the
/// first `innerStart` and the next `innerEnd`, in upper case. Empty when a marker is missing.
QString hallarModif(const QString& page, const QString& start, const QString& end,
                    const QString& innerStart = {}, const QString& innerEnd = {});

/// The values in force in a page, with the defaults for the colours that it does not set.
BodyValues actualizaCamposBody(const QString& page);

/// The BODY start tag. The colours of active and visited links are never written.
QString bodyTag(const BodyValues& body);

/// The BGSOUND tag without its brackets.
QString soundTag(const QString& sound);

/// A `BodySound` value: the bare file name, with one loop marker when `loop` is set or `file`
/// carries one already. Empty without a file name.
QString soundValue(const QString& file, bool loop);

bool soundLoops(const QString& sound);

} // namespace editor
