#pragma once

#include <QMap>
#include <QStringList>

// The ".pub" format: key lines, each followed by its value, then "[PAGES]" and a page a line.
namespace shared {

enum class PubKey {
    Name,
    Interval,
    Goto,
    Find,
    Font,
    Vga,
    HScroll,
    Print,
    Open,
    Group,
    Icon,
    Exe,
    Path
};

struct Publication {
    /// The value lines as they stand, of those keys only that are present.
    QMap<PubKey, QString> values;
    /// File names in reading order.
    QStringList pages;

    /// The state of an on/off key, `absent` when the key is not there.
    bool option(PubKey key, bool absent = false) const;

    /// The trimmed text of a key, or the key's default when nothing is left.
    QString textOrDefault(PubKey key) const;

    bool operator==(const Publication&) const = default;
};

/// An option's value line: "ON" or "OFF".
QString chequea(bool checked);

/// Whether an option's value line means on, as everything but "off" does.
bool opcion(const QString& value);

/// The lines of the file. Throws `platform::Error` for a text that the file cannot hold.
QStringList creaSet(const Publication& publication);

/// Keys may stand anywhere, and every other line is a page, which loses its folder.
Publication readPublicationForEditor(const QStringList& lines);

/// Keys end at "[PAGES]", and the lines after that are the pages as they are written.
Publication readPublicationForViewer(const QStringList& lines);

} // namespace shared
