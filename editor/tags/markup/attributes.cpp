#include "editor/tags/markup/attributes.h"

#include "engine/parse/vocabulary.h"
#include "platform/file_names.h"
#include "platform/text.h"
#include "shared/utilities.h"

#include <QColor>
#include <QRegularExpression>

namespace editor {
namespace {

struct Escape {
    char16_t character;
    QLatin1StringView reference;
};

constexpr Escape escapes[] = {
    {u'&', QLatin1StringView("&amp;")},
    {u'"', QLatin1StringView("&quot;")},
    {u'<', QLatin1StringView("&lt;")},
    {u'>', QLatin1StringView("&gt;")},
};

struct Reference {
    QChar character;
    qsizetype length;
};

bool isAsciiLetter(QChar character)
{
    return (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z');
}

/// The reference that the engine reads at `text[at]`, an "&"; none where it reads text.
std::optional<Reference> referenceAt(QStringView text, qsizetype at)
{
    qsizetype end = at + 1;
    const bool numeric = end < text.size() && text[end] == u'#';
    const qsizetype nameStart = numeric ? ++end : end;
    while (end < text.size() &&
           (numeric ? text[end] >= u'0' && text[end] <= u'9' : isAsciiLetter(text[end])))
        ++end;
    if (end == text.size() || text[end] != u';')
        return std::nullopt;
    const std::string name = text.sliced(nameStart, end - nameStart).toLatin1().toStdString();
    const std::optional<char> character = engine::findReference(name, numeric);
    if (!character)
        return std::nullopt;
    return Reference{platform::decodeByte(*character), end + 1 - at};
}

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
    return framedAttribute(name, "\"", quotedValue(shared::TrimBlanks(value)), "\"");
}

QString quotedValue(QStringView value)
{
    QString written;
    written.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const auto* escape = std::ranges::find(escapes, value[i], &Escape::character);
        const bool needed =
            escape != std::end(escapes) && (value[i] != u'&' || referenceAt(value, i));
        written += needed ? QString(escape->reference) : QString(value[i]);
    }
    return written;
}

QString readQuotedValue(QStringView written)
{
    QString value;
    value.reserve(written.size());
    for (qsizetype i = 0; i < written.size(); ++i) {
        const std::optional reference = written[i] == u'&' ? referenceAt(written, i) : std::nullopt;
        value += reference ? reference->character : written[i];
        i += reference ? reference->length - 1 : 0;
    }
    return value;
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
