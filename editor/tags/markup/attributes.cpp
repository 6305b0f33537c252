#include "editor/tags/markup/attributes.h"

#include "platform/file_names.h"
#include "platform/text.h"
#include "shared/utilities.h"

#include <QColor>
#include <QRegularExpression>

namespace editor {
namespace {

QString framedAttribute(const char* name, const char* before, const QString& value,
                        const char* after)
{
    const QString trimmed = shared::TrimBlanks(value);
    if (trimmed.isEmpty())
        return {};
    return flagAttribute(name, true) + '=' + before + trimmed + after;
}

} // namespace

QString attribute(const char* name, const QString& value)
{
    return framedAttribute(name, "", value, "");
}

QString quotedAttribute(const char* name, const QString& value)
{
    return framedAttribute(name, "\"", value, "\"");
}

QString flagAttribute(const char* name, bool set)
{
    return set ? ' ' + QString(name) : QString();
}

QString colorAttribute(const char* name, const QString& digits)
{
    return framedAttribute(name, "#", digits, "");
}

QString widthAttribute(const QString& value, bool percentage)
{
    return framedAttribute("WIDTH", "", value, percentage ? "%" : "");
}

QString colorDigits(const QColor& color)
{
    return color.isValid() ? color.name().sliced(1).toUpper() : QString();
}

QColor colorFromDigits(const QString& digits)
{
    static const QRegularExpression sixDigits(R"(\A[0-9A-Fa-f]{6}\z)");
    return digits.contains(sixDigits) ? QColor('#' + digits) : QColor();
}

QString bareFileName(const QString& path)
{
    const QString name = platform::fileNamePart(shared::TrimBlanks(path));
    platform::requireCodePage(name);
    return name;
}

} // namespace editor
