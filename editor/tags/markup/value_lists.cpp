/*
 * Supplies two fixed lists of attribute values, built anew on each call.
 */
#include "editor/tags/markup/value_lists.h"

namespace editor {

QStringList llenarRel()
{
    return {"Banner", "Bookmark", "Copyright", "Glossary",   "Help", "Home",
            "Index",  "Next",     "Previous",  "StyleSheet", "ToC",  "Up"};
}

QStringList llenarDingbat()
{
    // The names are split at single blanks, so each literal but the last must end in one. A
    // doubled blank would add an empty name.
    return QString("archive audio binary.document binhex.document calculator caution clock "
                   "compressed.document disk.drive diskette display document fax filing.cabinet "
                   "film fixed.disk folder form ftp glossary gopher home image index mail mail.in "
                   "mail.out map mouse next parent previous printer summary telnet text.document "
                   "tn3270 toc trash unknown.document uuencoded.document")
        .split(u' ');
}

} // namespace editor
