/*
 * Leads from a palette caption to a running command: the trimmed caption gives a position in
 * CommandNames, the same position in CommandNumbers gives the number, and the number gives the
 * function. The two lists must therefore run in parallel. The table is also open to callers that
 * already know the number.
 */
#include "editor/tags/commands/numbered_commands.h"

#include "editor/tags/commands/block_commands.h"
#include "editor/tags/commands/document_setup.h"
#include "editor/tags/commands/element_commands.h"
#include "editor/tags/commands/insertion.h"
#include "platform/desktop.h"
#include "platform/text.h"
#include "shared/utilities.h"

#include <QHash>
#include <QWidget>

namespace editor {

TagCommand numberedCommand(TagCommandNumber number)
{
    // Built on the first call and kept. `call` stores the arguments by value and passes on either
    // the memo or the whole context, whichever the function takes, so tagA and tagList can stand
    // in one table.
    static const QHash<TagCommandNumber, TagCommand> commands{
        {1, call(tagA, "H1")},
        {2, call(tagA, "H2")},
        {3, call(tagA, "H3")},
        {4, call(tagA, "H4")},
        {5, call(tagA, "H5")},
        {6, call(tagA, "H6")},
        {7, call(tagList, "UL")},
        {8, call(tagList, "OL")},
        {12, call(tagList, "DL")},
        {13, call(tagB, "DT")},
        {14, call(tagB, "DD")},
        {15, call(tagAnchor, AnchorKind::Bookmark)},
        {16, call(tagA, "B")},
        {17, call(tagA, "I")},
        {18, call(tagA, "TT")},
        {19, call(tagA, "U")},
        {25, call(tagA, "CITE")},
        {26, call(tagA, "CODE")},
        {27, call(tagA, "EM")},
        {28, call(tagA, "KBD")},
        {29, call(tagA, "SAMP")},
        {30, call(tagA, "STRONG")},
        {31, call(tagA, "VAR")},
        {40, tagParr},
        {41, tagPre},
        {44, call(tagLines, "BR")},
        {45, call(tagLines, "HR")},
        {46, imagenNetscape},
        {47, call(tagHeader, "TITLE")},
        {55, tagHLInk},
        {56, call(tagAnchor, AnchorKind::Comment)},
        {61, tagForm},
        {62, tagInput},
        {63, tagsELECT},
        {64, tagForma},
        {65, tagtexto},
        {69, call(tagA, "CENTER")},
        {78, tagTableExpN},
        {91, call(tagBody, "M")},
        {92, call(tagBSound)},
        {98, call(Colors, "000000")},
        {99, call(tagBaseFont, "3")},
    };
    // A number without an entry gives an empty function, which callers must test before calling.
    return commands.value(number);
}

void comandos(const TagContext& context, const CommandLists& lists, const QString& caption)
{
    context.window->activateWindow();
    const QString name = shared::TrimBlanks(caption);
    context.window->setWindowTitle(name);

    const qsizetype match = lists.CommandNames.indexOf(name);
    // An unknown caption is checked as if it were the last name. With three names and two numbers,
    // index 2 is out of range and brings the warning; with three numbers, the unknown caption is
    // dropped silently below.
    const qsizetype index = match >= 0 ? match : lists.CommandNames.size() - 1;
    if (index < 0 || index >= lists.CommandNumbers.size()) {
        platform::showWarning("Error");
        return;
    }
    if (match < 0)
        return;
    // The empty function counts as false here, so a number without a command does nothing.
    if (const TagCommand command =
            numberedCommand(platform::toInteger(lists.CommandNumbers[match])))
        command(context);
}

} // namespace editor
