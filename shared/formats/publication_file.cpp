/*
 * Turns the lines of a publication list into a `Publication` and back. One table of keys serves
 * both directions: the readers look key lines up in it, and the writer walks it from top to
 * bottom. The readers keep a value line as it stands; trimming, defaults and the on/off meaning
 * are applied only when `option` or `textOrDefault` is asked, as `creaSet` does. So a list that
 * lacked keys is written with all of them.
 */
#include "shared/formats/publication_file.h"

#include "platform/file_names.h"
#include "platform/text.h"
#include "shared/formats/storable_lines.h"
#include "shared/utilities.h"

#include <algorithm>
#include <array>

namespace shared {
namespace {

// `defaultText` counts only for rows that are no option, as `creaSet` writes options through
// `chequea`.
struct KeyRow {
    PubKey key;
    const char* line;
    bool isOption = false;
    const char* defaultText = "";
};

/// In the order of writing.
constexpr std::array keyRows{
    KeyRow{.key = PubKey::Name, .line = "[NAME]", .defaultText = "Untitled"},
    KeyRow{.key = PubKey::Interval, .line = "[INTERVAL]", .defaultText = "4"},
    KeyRow{.key = PubKey::Goto, .line = "[GOTO]", .isOption = true},
    KeyRow{.key = PubKey::Find, .line = "[FIND]", .isOption = true},
    KeyRow{.key = PubKey::Font, .line = "[FONT]", .isOption = true},
    KeyRow{.key = PubKey::Vga, .line = "[VGA]", .isOption = true},
    KeyRow{.key = PubKey::HScroll, .line = "[HSCROLL]", .isOption = true},
    KeyRow{.key = PubKey::Print, .line = "[PRINT]", .isOption = true},
    KeyRow{.key = PubKey::Open, .line = "[OPEN]", .isOption = true},
    KeyRow{.key = PubKey::Group, .line = "[GROUP]", .defaultText = "QXViewer Publication"},
    KeyRow{.key = PubKey::Icon, .line = "[ICON]"},
    KeyRow{.key = PubKey::Exe, .line = "[EXE]", .defaultText = "QXViewer.exe"},
    KeyRow{.key = PubKey::Path, .line = "[PATH]", .defaultText = "c:\\QXPub"},
};

constexpr auto pagesKey = "[PAGES]";

bool isPagesKey(const QString& line)
{
    return platform::asciiUpper(line) == pagesKey;
}

/// When the line at `index` is a key, stores its value and moves `index` on to that.
bool readKey(const QStringList& lines, qsizetype& index, Publication& publication)
{
    const QString line = platform::asciiUpper(lines[index]);
    const auto* row = std::ranges::find_if(
        keyRows, [&](const KeyRow& candidate) { return line == QLatin1String(candidate.line); });
    if (row == keyRows.end())
        return false;
    // The value line is taken unseen, even when it looks like a key: after "[NAME]", a line
    // "[GOTO]" is the name. A key on the last line stores nothing and so stays absent, and a
    // repeated key keeps its last value.
    if (++index < lines.size())
        publication.values[row->key] = lines[index];
    return true;
}

} // namespace

bool Publication::option(PubKey key, bool absent) const
{
    return values.contains(key) ? opcion(values[key]) : absent;
}

QString Publication::textOrDefault(PubKey key) const
{
    const QString text = TrimBlanks(values.value(key));
    if (!text.isEmpty())
        return text;
    // An icon without text takes the name as the file gives it, which may be empty, and not the
    // default "Untitled".
    if (key == PubKey::Icon)
        return TrimBlanks(values.value(PubKey::Name));
    // The result of the search is used unchecked, so each `PubKey` needs its row in `keyRows`.
    return std::ranges::find(keyRows, key, &KeyRow::key)->defaultText;
}

QString chequea(bool checked)
{
    return checked ? "ON" : "OFF";
}

bool opcion(const QString& value)
{
    return platform::asciiLower(value) != "off";
}

QStringList creaSet(const Publication& publication)
{
    QStringList lines;
    for (const KeyRow& row : keyRows) {
        lines << row.line
              << (row.isOption ? chequea(publication.option(row.key))
                               : publication.textOrDefault(row.key));
    }
    lines << pagesKey << publication.pages;
    requireStorable(lines);
    return lines;
}

Publication readPublicationForEditor(const QStringList& lines)
{
    Publication publication;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (readKey(lines, index, publication))
            continue;
        // Steps over the pages key to the line behind it; when the key is the last line there is
        // none, and the loop must end before it reads one.
        if (isPagesKey(lines[index]) && ++index == lines.size())
            break;
        publication.pages << platform::fileNamePart(lines[index]);
    }
    return publication;
}

Publication readPublicationForViewer(const QStringList& lines)
{
    Publication publication;
    qsizetype index = 0;
    for (; index < lines.size() && !isPagesKey(lines[index]); ++index)
        readKey(lines, index, publication);
    // Without a pages key `index` is at or past the end here, and `mid` gives no pages.
    publication.pages = lines.mid(index + 1);
    return publication;
}

} // namespace shared
