/*
 * Keeps a newest-first list of lower-case paths in memory and carries it to and from a text file
 * with one path per line.
 */
#include "editor/recent/recent_list.h"

#include "platform/desktop.h"
#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/text.h"

namespace editor {

using namespace platform;

void RecentList::add(const QString& path)
{
    m_paths.prepend(lowerCasePath(isAbsoluteName(path) ? path : resolvePath(path)));
    // The first occurrence is kept, which is the one just prepended: adding a to b, a gives a, b.
    m_paths.removeDuplicates();
}

void RecentList::load(const QString& file)
{
    m_file = file;
    try {
        m_paths = readLines(file);
    } catch (const FileError&) {
        m_paths.clear();
    }
}

void RecentList::save() const
{
    if (m_file.isEmpty())
        return;
    QStringList lines = m_paths;
    // Works on a copy; a path with a line break would come back as two.
    lines.removeIf([](const QString& path) { return !fitsCodePage(path) || path.contains(u'\n'); });
    try {
        writeLines(m_file, lines);
    } catch (const FileError&) {
        beep();
    }
}

} // namespace editor
