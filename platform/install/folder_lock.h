#pragma once

#include <QString>

namespace platform {

/// Lets one installation at a time into a folder. The lock goes with the program that holds it,
/// however that program ends.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { release(); }

    /// Takes the lock of the existing `folder`. False when another run holds it; `holder` then says
    /// which. Throws `FileError` when the folder cannot be opened.
    bool take(const QString& folder);
    bool isHeld() const { return m_handle >= 0; }
    void release();

    /// "Another installation into FOLDER is under way", with the program that holds its lock where
    /// the system tells it.
    static QString heldText(const QString& folder);

private:
    int m_handle = -1;
};

} // namespace platform
