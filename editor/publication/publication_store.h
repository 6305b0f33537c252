#pragma once

#include "shared/formats/publication_file.h"

namespace editor {

/// Which file a publication belongs to, and the questions asked on the way to and from it.
class PublicationStore {
public:
    /// Asks for a file and gives what it holds; nothing when cancelled. A file that cannot be read
    /// beeps and gives an empty publication.
    std::optional<shared::Publication> open();

    /// True when the file was written, false when the author cancelled. A failed write throws
    /// `platform::Error`. Only success changes the name and the folder.
    bool savePub(const shared::Publication& publication);
    bool saveAsPub(const shared::Publication& publication);

    /// The full name of the file; empty for a publication that has none yet.
    QString saveName() const { return m_saveName; }
    QString caption() const { return m_caption; }
    /// Ends in a separator; empty until the publication was read or written.
    QString PubFolder() const { return m_folder; }

private:
    bool write(const shared::Publication& publication, const QString& name, bool askOverwrite);

    QString m_saveName;
    QString m_caption = "Untitled";
    QString m_folder;
    /// The file under the save name is not known to be this publication's.
    bool PubAskOverwrite = false;
};

} // namespace editor
