#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The record that a run of an installer keeps in the folder that it installs into, from before it
// changes anything until it has finished, so that the next run there can put back what a run that
// was stopped from outside left. Its lines are told in docs/formats.md: each is added, never
// changed, and is on the disk before the change that it announces.
namespace platform {

struct InstallationRecord {
    struct File {
        QString target;
        /// The file that it replaces: its disk and inode.
        std::optional<std::pair<quint64, quint64>> earlier;
    };

    QString run;
    qint64 process = 0;
    QString program;
    QStringList made;
    QStringList folders;
    /// Listed once the files are staged, before the first of them is put in place.
    std::vector<File> files;
    bool installing = false;
    bool undoing = false;

    /// Where the record of the run into `folder` is.
    static QString fileIn(const QString& folder);
    /// The record of the run into `folder`; none where there is none, or it is not one of ours.
    /// A record cut short before its run names no hidden folder, and nothing needs putting back.
    static std::optional<InstallationRecord> read(const QString& folder);
};

/// Writes a record and adds to it; every line is on the disk before the call returns. Failures
/// throw `FileError` with the system's cause.
class RecordWriter {
public:
    RecordWriter() = default;
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;
    ~RecordWriter();

    /// Creates the record in `folder`, which must hold none.
    void create(const QString& folder, const InstallationRecord& record);
    /// Adds to the record that is there.
    void reopen(const QString& folder);
    bool isOpen() const { return m_handle >= 0; }

    void addMade(const QStringList& folders);
    void addFolder(const QString& folder);
    /// The files, and then that they are being put in place.
    void addInstalling(const std::vector<InstallationRecord::File>& files);
    void addUndoing();
    /// Removes the record.
    void remove();
    /// Leaves the record as it is.
    void close();

private:
    void add(const QByteArray& lines);

    QString m_path;
    int m_handle = -1;
};

} // namespace platform
