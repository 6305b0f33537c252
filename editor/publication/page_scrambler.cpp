/*
 * Writes scrambled copies of page files, either to a given target or to one that the author picks,
 * and refuses a target that is the source itself.
 */
#include "editor/publication/page_scrambler.h"

#include "editor/window/page_file.h"
#include "platform/desktop.h"
#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "shared/formats/hte_cipher.h"

namespace editor {

namespace {

void requireTwoFiles(const QString& source, const QString& target)
{
    if (platform::sameFile(source, target))
        throw platform::FileError("Cannot encrypt a file onto itself: " + source);
}

} // namespace

void encArchi(const QString& source, const QString& target)
{
    requireTwoFiles(source, target);
    // The source is read and scrambled in full before writeFile is called, so a failed read leaves
    // the target alone.
    platform::writeFile(target, shared::HteCipher::scramble(platform::readFile(source)));
}

void saveEncryptedCopy(const QString& source)
{
    const auto choice = platform::desktop().chooseFiles(
        {.mode = platform::FileRequest::Mode::Save,
         .filter = "Encrypted html files|*.hte",
         .fileName = platform::changeExtension(source, scrambledExtension)});
    if (!choice)
        return;
    // The extension is forced again, as the author may have typed another: page.txt becomes
    // page.hte.
    const QString target = platform::changeExtension(choice->paths.front(), scrambledExtension);
    // Refused before the author is asked to give the file up.
    requireTwoFiles(source, target);
    if (mayOverwrite(target))
        encArchi(source, target);
}

} // namespace editor
