#pragma once

#include "platform/errors.h"

#include <QStringList>

#include <optional>
#include <vector>

// The installation list "setup.ini": file lines, then key lines, each followed by its value.
namespace shared {

inline constexpr auto setupListName = "setup.ini";

/// The name under which the viewer travels in a distribution and acts as its installer.
inline constexpr auto distributedViewerName = "setup.exe";

enum class SetupDialect {
    /// The kit's installer: location codes, "[winsize]" and any number of items.
    Full,
    /// A publication's installer: a file line is a name, and the last "[icon]" and "[exe]" count.
    Reduced
};

/// The location codes "A", "S" and "W".
enum class SetupLocation { Target, WindowsSystem, Windows };

struct SetupFile {
    /// Never empty and without a folder.
    QString name;
    SetupLocation location = SetupLocation::Target;

    bool operator==(const SetupFile&) const = default;
};

struct SetupList {
    /// The file lines; blank ones are left out.
    std::vector<SetupFile> SetupLines;
    qint64 NeededSpace = 0;
    qint64 NeededWinSpace = 0;
    QString GroupName;
    /// Paired by position; either list may be the longer one.
    QStringList IconCaptions;
    QStringList ExeNames;
    std::optional<QString> path;
    std::optional<QString> title;

    /// Where the file line that names `program` goes; the target folder when there is none.
    SetupLocation obtieneUbica2(const QString& program) const;

    bool operator==(const SetupList&) const = default;
};

/// A list that must not be installed. The message names the line at fault.
class BadSetupList : public platform::Error {
public:
    BadSetupList(const QString& line, const QString& fault);
    /// A fault of the list as a whole.
    explicit BadSetupList(const QString& fault);
};

/// Throws `BadSetupList` for a list that names no program in "[exe]", an unknown key, a key without
/// its value, a name with a folder part, an unknown location code, a size that is no number and,
/// in the reduced dialect, an "[exe]" that is the installer's own name.
SetupList readSetupList(const QStringList& lines, SetupDialect dialect);
/// Also throws for a list whose last line has no line end: it has been cut short.
SetupList readSetupList(const QByteArray& bytes, SetupDialect dialect);

/// Throws `BadSetupList` for a list that its installer would turn into broken menu items: in the
/// full dialect an "[exe]" that names no listed file; in the reduced dialect an "[exe]" that is one
/// of the listed files, which the viewer's copy would replace, and a list without a publication.
void requireInstallable(const SetupList& list, SetupDialect dialect);

/// The lines of a list in the reduced dialect. Throws `platform::Error` for a list that its reader
/// would refuse or misread.
QStringList setupListLines(const SetupList& list);

} // namespace shared
