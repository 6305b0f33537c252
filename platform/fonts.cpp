/*
 * Swaps a few well-known font names for other families by way of one shared table. `fontFamily`
 * looks a name up there and hands back unknown names as they are, while `fontNames` mixes the
 * table's names into the installed families, so a name chosen from that list can be passed to
 * `fontFamily`.
 */
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QRegularExpression>

#include <array>

namespace platform {
namespace {

struct Substitute {
    const char* name;
    /// Null for the desktop's font.
    const char* family;
};

constexpr std::array<Substitute, 5> substitutes{{{"Times New Roman", "Liberation Serif"},
                                                 {"Courier New", "Liberation Mono"},
                                                 {"Arial", "Liberation Sans"},
                                                 {"MS Sans Serif", "Liberation Sans"},
                                                 {"System", nullptr}}};

} // namespace

QString fontFamily(const QString& name)
{
    for (const auto& [known, family] : substitutes) {
        if (name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return family ? family : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }
    return name;
}

QStringList fontNames()
{
    // A family that several foundries make is listed once, without the foundry, which no page
    // would name.
    static const QRegularExpression foundry(R"( \[[^\]]*\]$)");
    QStringList names;
    // "Courier [Adobe]" becomes "Courier"; brackets elsewhere in a name stay.
    for (QString family : QFontDatabase::families())
        names << family.remove(foundry);
    for (const Substitute& substitute : substitutes)
        names << substitute.name;
    // Works only after the foundries are cut off, as the entries of one family differ until then.
    // It also drops a table name that is installed.
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace platform
