#pragma once

#include "platform/created_entries.h"

#include <QByteArrayView>
#include <QString>

#include <map>
#include <vector>

namespace platform {

/// The files of one installation. Each is written under its own name into a hidden folder beside
/// its target, and only when all are written do they take their targets' places, so that a run that
/// fails or is cancelled leaves an earlier installation whole. Until `keep`, `undo` gives every
/// target back as it was and removes what was written and the folders that were made; whatever is
/// not kept is undone when the object goes. Failures throw `FileError` and name the target.
class StagedFiles {
public:
    StagedFiles() = default;
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    ~StagedFiles();

    /// Refuses a target whose name its disk cannot hold, and one that is no file to be replaced.
    static void checkTarget(const QString& target);

    /// Creates the folder with its missing parents. Those that it made go again on `undo`.
    void makeFolder(const QString& folder);
    /// Give the bytes written.
    qint64 write(const QString& target, QByteArrayView bytes, bool executable);
    qint64 copy(const QString& source, const QString& target, bool executable);

    /// Puts what was written in place of the targets; when that fails, they are as they were.
    void install();
    void undo();
    /// Ends the run: what was installed stays, and the files that it replaced go.
    void keep();

private:
    struct Entry {
        QString target;
        QString staged;
        /// The replaced target, kept aside while the run may still be undone.
        QString earlier;
        bool placed = false;
    };
    /// The hidden folders beside the targets of one folder.
    struct Area {
        QString staging;
        QString earlier;
    };

    /// `target` resolved, with the path under which it is written first.
    std::pair<QString, QString> prepare(const QString& target);
    void add(const QString& target, const QString& staged);
    Area& areaOf(const QString& folder);
    QString keepAside(const QString& target, qsizetype index);
    void removeFolders();

    std::vector<Entry> m_entries;
    std::map<QString, Area> m_areas;
    CreatedEntries m_madeFolders;
};

} // namespace platform
