#include "platform/install/program_manager.h"

#include "platform/errors.h"

#include <QRegularExpression>

namespace platform {
namespace {

QString quotedIfNeeded(QString argument)
{
    static const QRegularExpression syntax(R"([,()\[\]"\r\n])");
    if (!argument.contains(syntax) && argument == argument.trimmed())
        return argument;
    return u'"' + argument.replace("\"", "\"\"") + u'"';
}

QString unquoted(const QString& field)
{
    QString argument = field.trimmed();
    if (argument.size() < 2 || !argument.startsWith(u'"'))
        return argument;
    return argument.sliced(1).chopped(1).replace("\"\"", "\"");
}

QStringList splitArguments(const QString& text)
{
    QStringList arguments;
    QString field;
    bool inQuotes = false;
    for (const QChar character : text) {
        if (character == u'"')
            inQuotes = !inQuotes;
        if (character == u',' && !inQuotes)
            arguments << unquoted(std::exchange(field, {}));
        else
            field += character;
    }
    return arguments << unquoted(field);
}

} // namespace

QString programManagerCommand(const QString& verb, const QStringList& arguments)
{
    QStringList fields;
    for (const QString& argument : arguments)
        fields << quotedIfNeeded(argument);
    return QString("[%1(%2)]\r\n").arg(verb, fields.join(", "));
}

void ProgramManager::execute(const QString& command)
{
    static const QRegularExpression syntax(R"(^\[(\w+)\((.*)\)\]\s*$)",
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = syntax.match(command);
    const QString verb = match.captured(1);
    const QStringList arguments = splitArguments(match.captured(2));

    if (verb == "CreateGroup" && arguments.size() == 1) {
        m_group = arguments[0];
        m_menu.writeGroup(m_group);
    } else if (verb == "AddItem" && (arguments.size() == 2 || arguments.size() == 3)) {
        m_menu.writeItem({.group = m_group,
                          .program = arguments[0],
                          .title = arguments[1],
                          .iconFile = arguments.value(2)});
    } else {
        throw Error("Unknown Program Manager command: " + command.trimmed());
    }
}

} // namespace platform
