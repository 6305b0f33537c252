#pragma once

#include <QStringList>

namespace editor {

/// The pages that were opened or given a name, newest first.
class RecentList {
public:
    const QStringList& paths() const { return m_paths; }

    /// Puts `path` at the top, made absolute and in lower case, and drops all repetitions.
    void add(const QString& path);
    void clear() { m_paths.clear(); }

    /// Takes the lines of `file`, if it can be read, and remembers it for `save`.
    void load(const QString& file);
    /// Writes the list back; a failure only beeps. Paths that the file cannot hold are left out.
    void save() const;

private:
    QString m_file;
    QStringList m_paths;
};

} // namespace editor
