/*
 * Supplies the special characters as lines of tab-separated text, either from a file or generated
 * from the table below. `carga` reads single fields out of such lines and tolerates short or
 * missing ones, so a file does not need to be complete. Because the tab is the separator, no name
 * or description may contain one.
 */
#include "editor/tags/characters/character_table.h"

#include "platform/file_names.h"
#include "platform/files.h"
#include "shared/utilities.h"

#include <QHash>

namespace editor {
namespace {

constexpr int maxLastFieldLength = 98;

// An entry without a description must have a name made of one letter and a suffix listed in
// `marks`. `reference` is needed where the listed name would be the wrong syntax, as entity names
// are case-sensitive: "Szlig" is listed, but "&szlig;" is inserted.
struct Entity {
    const char* name;
    char16_t character;
    /// None for an accented letter, whose name describes it.
    const char* description = nullptr;
    /// Where the syntax differs from the name.
    const char* reference = nullptr;
};

// clang-format off
constexpr Entity entities[] = {
    {"aacute", u'á'}, {"Aacute", u'Á'}, {"acirc", u'â'}, {"Acirc", u'Â'},
    {"aelig", u'æ', "ae dipthong (ligature"}, {"AElig", u'Æ', "AE dipthong (ligature)"},
    {"agrave", u'à'}, {"Agrave", u'À'}, {"aring", u'å'}, {"Aring", u'Å'},
    {"atilde", u'ã'}, {"Atilde", u'Ã'}, {"auml", u'ä'}, {"Auml", u'Ä'},
    {"ccedil", u'ç'}, {"Ccedil", u'Ç'}, {"copy", u'©', "Copyright"},
    {"eacute", u'é'}, {"Eacute", u'É'}, {"ecirc", u'ê'}, {"Ecirc", u'Ê'},
    {"egrave", u'è'}, {"Egrave", u'È'},
    {"eth", u'ð', "eth, Icelandic"}, {"ETH", u'Ð', "Eth, Icelandic"},
    {"euml", u'ë'}, {"Euml", u'Ë'},
    {"iacute", u'í'}, {"Iacute", u'Í'}, {"icirc", u'î'}, {"Icirc", u'Î'},
    {"igrave", u'ì'}, {"Igrave", u'Ì'}, {"iuml", u'ï'}, {"Iuml", u'Ï'},
    {"ntilde", u'ñ'}, {"Ntilde", u'Ñ'},
    {"oacute", u'ó'}, {"Oacute", u'Ó'}, {"ocirc", u'ô'}, {"Ocirc", u'Ô'},
    {"ograve", u'ò'}, {"Ograve", u'Ò'}, {"oslash", u'ø'}, {"Oslash", u'Ø'},
    {"otilde", u'õ'}, {"Otilde", u'Õ'}, {"ouml", u'ö'}, {"Ouml", u'Ö'},
    {"reg", u'®', "Registered TradeMark"},
    {"Szlig", u'ß', "sharp s, German (sz ligature)", "szlig"},
    {"thorn", u'þ', "thorn, Icelandic"}, {"THORN", u'Þ', "THORN, Icelandic"},
    {"trade", u'™', "TradeMark"},
    {"uacute", u'ú'}, {"Uacute", u'Ú'}, {"ucirc", u'û'}, {"Ucirc", u'Û'},
    {"ugrave", u'ù'}, {"Ugrave", u'Ù'}, {"uuml", u'ü'}, {"Uuml", u'Ü'},
    {"yacute", u'ý'}, {"Yacute", u'Ý'}, {"yuml", u'ÿ'},
};
// clang-format on

QString description(const Entity& entity)
{
    // The keys are entity names without their first letter. A suffix that is not listed here would
    // give an empty description part, not an error.
    static const QHash<QString, QString> marks{
        {"acute", "acute accent"}, {"circ", "circumflex accent"},
        {"grave", "grave accent"}, {"ring", "ring"},
        {"tilde", "tilde"},        {"uml", "dieresis or umlaut mark"},
        {"cedil", "cedilla"},      {"slash", "slash"},
    };
    if (entity.description)
        return entity.description;
    const QString name = entity.name;
    // "ccedil" splits into "c" and "cedil" and becomes "c, cedilla"; "Auml" becomes "A, dieresis
    // or umlaut mark".
    return name.front() + QString(", ") + marks[name.sliced(1)];
}

} // namespace

QStringList builtInCharacterTable()
{
    QStringList lines{"Name\tSyntax\tDescription\tChar"};
    for (const Entity& entity : entities) {
        lines << QString("%1\t&%2;\t%3\t%4")
                     .arg(entity.name, entity.reference ? entity.reference : entity.name,
                          description(entity), QChar(entity.character));
    }
    return lines;
}

QStringList characterTable()
{
    // The file replaces the built-in table as a whole; the two are not merged. It is looked for
    // again on each call.
    const QString file = platform::programFolder() + "tabla.txt";
    return shared::FileAvailable(file) ? platform::readLines(file) : builtInCharacterTable();
}

QString carga(const QStringList& lines, qsizetype line, qsizetype field)
{
    // `value` gives an empty string for a line out of range, and splitting that still yields one
    // empty field, so `back` always has something to return.
    const QStringList fields = lines.value(line).split(u'\t');
    // Only the last field is cut to the maximum length. With four fields, field 2 comes back
    // whole, while 3 and above give the last one, cut. `field` must not be negative.
    return field < fields.size() - 1 ? fields[field] : fields.back().left(maxLastFieldLength);
}

} // namespace editor
