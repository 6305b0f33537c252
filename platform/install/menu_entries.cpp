#include "platform/install/menu_entries.h"

#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/icon_files.h"
#include "platform/install/disks.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QRegularExpression>

namespace platform {
namespace {

constexpr int readableIdLength = 40;
constexpr int idHashLength = 8;

// Menu readers need no document type line; the file is the bare menu.
constexpr auto menuTemplate = R"(<Menu>
  <Name>Applications</Name>
  <Menu>
    <Name>%1</Name>
    <Directory>%1.directory</Directory>
    <Include><Category>X-%1</Category></Include>
  </Menu>
</Menu>
)";

/// A name that is safe in a file name, in XML and as a category, that begins with the words of
/// `readable`. The hash of `identity` tells apart what the words cannot.
QString entryId(const QString& readable, const QString& identity)
{
    static const QRegularExpression unsafe("[^a-z0-9]+");
    const QByteArray hash = QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256);
    QStringList words = readable.toLower().left(readableIdLength).split(unsafe, Qt::SkipEmptyParts);
    words << QString::fromLatin1(hash.toHex().first(idHashLength));
    return "scribant-" + words.join(u'-');
}

QString groupId(const QString& group)
{
    return entryId(group, group.toLower());
}

QString escapedValue(QString value)
{
    static const QRegularExpression control(R"([\x00-\x1f\x7f])");
    value.replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t");
    value.remove(control);
    return value.startsWith(u' ') ? "\\s" + value.sliced(1) : value;
}

/// Keys with an empty value are left out.
QByteArray desktopEntry(std::initializer_list<std::pair<QString, QString>> keys)
{
    QString text = "[Desktop Entry]\n";
    for (const auto& [key, value] : keys) {
        if (!value.isEmpty())
            text += key + u'=' + escapedValue(value) + u'\n';
    }
    return text.toUtf8();
}

/// `bytes` is where the file `path` is now.
bool isDocument(const QString& path, const QString& bytes)
{
    const QString extension = extensionPart(path).toLower();
    if (extension.isEmpty() || extension == ".exe" || !fileExists(bytes))
        return false;
    const QByteArray start = openForReading(bytes)->read(4);
    return !start.startsWith("\177ELF") && !start.startsWith("#!");
}

QString commandLine(const QString& path, bool document)
{
    static const QRegularExpression special(R"((["`$\\]))");
    const QString argument =
        u'"' + QString(path).replace(special, R"(\\1)").replace("%", "%%") + u'"';
    if (document)
        return "xdg-open " + argument;
    // Desktops refuse "%" and "=" in the program's name, though not in an argument.
    if (path.contains(u'%') || path.contains(u'='))
        return "nice -n 0 " + argument;
    return argument;
}

} // namespace

void MenuWriter::writeGroup(const QString& group)
{
    if (group.isEmpty())
        return;
    const QString id = groupId(group);
    storeData("desktop-directories/" + id + ".directory",
              desktopEntry({{"Type", "Directory"}, {"Name", group}, {"Icon", "folder"}}));
    store(userConfigFolder(), "menus/applications-merged/" + id + ".menu",
          QString(menuTemplate).arg(id).toUtf8());
}

void MenuWriter::writeItem(const MenuItem& item)
{
    const QString program = resolvePath(item.program);
    // Only the program, so that a title changed since does not leave a second entry behind.
    const QString id = entryId(fileNamePart(program), program);
    const QString category = item.group.isEmpty() ? QString() : "X-" + groupId(item.group) + u';';
    storeData(
        "applications/" + id + ".desktop",
        desktopEntry({{"Type", "Application"},
                      {"Name", item.title},
                      {"Exec", commandLine(program, isDocument(program, m_files.bytesOf(program)))},
                      {"Path", folderPart(program)},
                      {"Icon", storeIcon(id, item.iconFile)},
                      {"Terminal", "false"},
                      {"Categories", category}}));
}

QString MenuWriter::store(const QString& folder, const QString& name, const QByteArray& bytes)
{
    if (folder.isEmpty())
        throw cannotCreate(name, "The user has no home folder");
    const QString path = folder + u'/' + name;
    m_files.write(path, bytes, false);
    return path;
}

QString MenuWriter::storeData(const QString& name, const QByteArray& bytes)
{
    return store(userDataFolder(), name, bytes);
}

/// Menus do not read the ICO format, so the copy is a PNG file.
QString MenuWriter::storeIcon(const QString& id, const QString& iconFile)
{
    if (QBuffer png; readIcon(resolvePath(iconFile)).save(&png, "PNG"))
        return storeData("scribant/icons/" + id + ".png", png.data());
    QFile defaultIcon(":/platform/icons/menu_item.svg");
    defaultIcon.open(QIODevice::ReadOnly);
    return storeData("scribant/icons/default.svg", defaultIcon.readAll());
}

} // namespace platform
