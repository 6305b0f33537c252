/*
 * Asks for a publication file, reads or writes it, and remembers its save name, caption and folder
 * for the next save. The name is set before a file is read but the folder only after, so in a new
 * store an empty folder tells the caller that nothing was read. PubAskOverwrite decides whether a
 * plain save asks before it replaces a file.
 */
#include "editor/publication/publication_store.h"

#include "editor/window/page_file.h"
#include "platform/desktop.h"
#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "shared/formats/storable_lines.h"

namespace editor {
namespace {

using Mode = platform::FileRequest::Mode;

constexpr auto pubFilter = "Publications (*.pub)|*.pub";

QString withPubExtension(const QString& name)
{
    return platform::resolvePath(platform::changeExtension(name, ".pub"));
}

} // namespace

std::optional<shared::Publication> PublicationStore::open()
{
    const auto choice = platform::desktop().chooseFiles(
        {.mode = Mode::OpenExisting, .filter = pubFilter, .title = "Open publication"});
    if (!choice)
        return std::nullopt;

    const QString name = choice->paths.front();
    m_saveName = withPubExtension(name);
    m_caption = platform::fileNamePart(name);
    PubAskOverwrite = true;
    try {
        const QStringList lines = shared::readListFile(name);
        m_folder = platform::folderPart(name);
        // A publication opened from book.txt will be saved as book.pub, a different file that may
        // hold something else, so the first save still asks.
        PubAskOverwrite = !platform::sameFile(name, m_saveName);
        return shared::readPublicationForEditor(lines);
    } catch (const platform::FileError&) {
        platform::beep();
        return shared::Publication();
    }
}

bool PublicationStore::savePub(const shared::Publication& publication)
{
    return m_saveName.isEmpty() ? saveAsPub(publication)
                                : write(publication, m_saveName, PubAskOverwrite);
}

bool PublicationStore::saveAsPub(const shared::Publication& publication)
{
    const auto choice = platform::desktop().chooseFiles({.mode = Mode::Save,
                                                         .filter = pubFilter,
                                                         .title = "Save Publication",
                                                         .fileName = m_saveName});
    if (!choice || !write(publication, withPubExtension(choice->paths.front()), true))
        return false;
    // Taken from m_saveName, which write has just set, so the caption shows the .pub extension
    // even if another was typed.
    m_caption = platform::fileNamePart(platform::lowerCasePath(m_saveName));
    return true;
}

bool PublicationStore::write(const shared::Publication& publication, const QString& name,
                             bool askOverwrite)
{
    const QStringList lines = shared::creaSet(publication);
    if (askOverwrite && !mayOverwrite(name))
        return false;
    // The state changes only after the write, so a refusal or an exception leaves the overwrite
    // flag as it was too.
    platform::writeLines(name, lines);
    m_saveName = name;
    m_folder = platform::folderPart(name);
    PubAskOverwrite = false;
    return true;
}

} // namespace editor
