#include "editor/tags/markup/attributes.h"

#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/text.h"
#include "shared/markup/character_references.h"
#include "shared/markup/markup_reader.h"
#include "shared/utilities.h"

#include <QColor>
#include <QRegularExpression>

namespace editor {
namespace {

using shared::MarkupReader;

struct Escape {
    char16_t character;
    QLatin1StringView reference;
};

/// A tab would read as a blank; a line end the engine drops, and it has no reference for it.
constexpr Escape escapes[] = {
    {u'&', QLatin1StringView("&amp;")}, {u'"', QLatin1StringView("&quot;")},
    {u'<', QLatin1StringView("&lt;")},  {u'>', QLatin1StringView("&gt;")},
    {u'\t', QLatin1StringView("&#9;")},
};

bool isAsciiLetter(QChar character)
{
    return (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z');
}

/// Whether the engine reads a reference at `text[at]`, an "&", rather than text.
bool isReferenceAt(QStringView text, qsizetype at)
{
    qsizetype end = at + 1;
    const bool numeric = end < text.size() && text[end] == u'#';
    const qsizetype nameStart = numeric ? ++end : end;
    while (end < text.size() &&
           (numeric ? text[end] >= u'0' && text[end] <= u'9' : isAsciiLetter(text[end])))
        ++end;
    if (end == text.size() || text[end] != u';')
        return false;
    const std::string name = text.sliced(nameStart, end - nameStart).toLatin1().toStdString();
    return shared::findReference(name, numeric).has_value();
}

struct EngineRead {
    std::string value;
    /// The value ended at its closing quote, with nothing of it left over.
    bool whole = false;
};

/// What the engine reads from `bytes` between double quotes.
EngineRead readBetweenQuotes(const QByteArray& bytes)
{
    const QByteArray quoted = '"' + bytes + '"';
    MarkupReader reader({quoted.data(), static_cast<std::size_t>(quoted.size())});
    shared::ScannedAttribute read;
    reader.scanValue(read);
    return {std::move(read.text), reader.Ch() == MarkupReader::endOfInput};
}

/// The value that the engine must read for `value` to come back as typed: a character outside
/// the code page stands in the page as its reference, and is read as the engine reads that.
std::string valueAsTyped(QStringView value)
{
    std::string expected;
    for (const char32_t character : value.toUcs4()) {
        if (const auto byte = platform::encodeChar(character))
            expected += static_cast<char>(*byte);
        else
            expected +=
                readBetweenQuotes(platform::encodeText(QString::fromUcs4(&character, 1))).value;
    }
    return expected;
}

/// A tab is written as a reference. The C1 controls that the code page lacks would be written as
/// references too, which a page reads as the code page's characters of those numbers.
bool holdsControlCharacter(QStringView value)
{
    return std::ranges::any_of(value, [](QChar character) {
        return (character < u' ' && character != u'\t') ||
               (character >= u'\x80' && character <= u'\x9F' &&
                !platform::encodeChar(character.unicode()));
    });
}

/// A reference as the editor writes one for a character that the code page lacks.
std::optional<char32_t> writtenCharacter(const QRegularExpressionMatch& reference)
{
    bool isNumber = false;
    const uint code = reference.captured(1).toUInt(&isNumber);
    const bool lacking =
        isNumber && code > 0xFF && code <= QChar::LastValidCodePoint && !QChar::isSurrogate(code);
    return lacking ? std::optional<char32_t>(code) : std::nullopt;
}

/// Whether `text[at]`, an "&", begins what the dialogs read back as a character that the editor
/// writes as its reference: typed as such, its "&" must be written as a reference too.
bool readsBackAsCharacter(QStringView text, qsizetype at)
{
    static const QRegularExpression reference("&#([1-9][0-9]*);");
    const QRegularExpressionMatch match =
        reference.match(text.toString(), at, QRegularExpression::NormalMatch,
                        QRegularExpression::AnchorAtOffsetMatchOption);
    return match.hasMatch() && writtenCharacter(match);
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
            escape != std::end(escapes) &&
            (value[i] != u'&' || isReferenceAt(value, i) || readsBackAsCharacter(value, i));
        written += needed ? QString(escape->reference) : QString(value[i]);
    }
    return written;
}

QString readQuotedValue(QStringView written)
{
    const auto read = [](QStringView piece) {
        return platform::decodeText(readBetweenQuotes(platform::encodeText(piece)).value);
    };
    static const QRegularExpression reference("&#([1-9][0-9]*);");
    QString value;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : reference.globalMatch(written)) {
        if (const auto character = writtenCharacter(match)) {
            value += read(written.sliced(from, match.capturedStart() - from)) +
                     QString::fromUcs4(&*character, 1);
            from = match.capturedEnd();
        }
    }
    return value + read(written.sliced(from));
}

QString quotedValueFault(QStringView value)
{
    if (holdsControlCharacter(value))
        return "This text cannot hold a line end or another control character.";
    const EngineRead read = readBetweenQuotes(platform::encodeText(quotedValue(value)));
    const std::string expected = valueAsTyped(value);
    if (read.whole && read.value == expected)
        return {};
    if (expected.size() <= MarkupReader::maxValueLength)
        return "A page would not read this text as it was typed.";
    QString fault = QString("A page reads this text as %1 characters, but takes only the first %2 "
                            "of them.")
                        .arg(expected.size())
                        .arg(MarkupReader::maxValueLength);
    if (!platform::fitsCodePage(value))
        fault += " A character outside Windows-1252 stands in the page as its reference, and one "
                 "numbered from 1000 on, such as &#8594;, is read as the characters of that "
                 "reference.";
    return fault;
}

QString unquotedValueFault(QStringView value)
{
    const QString trimmed = shared::TrimBlanks(value.toString());
    const bool breaks = std::ranges::any_of(trimmed, [](QChar character) {
        return character <= u' ' || QStringView(u"<>\"'").contains(character);
    });
    return breaks ? "This value is written without quotes, so it cannot hold a blank, a quote, an "
                    "apostrophe, \"<\" or \">\"."
                  : QString();
}

QString commentFault(QStringView text)
{
    const QByteArray comment =
        platform::encodeText(commentOpening + shared::TrimBlanks(text.toString()) + commentClosing);
    const auto endsAt = [&comment](qsizetype end) {
        const MarkupReader reader({comment.data(), static_cast<std::size_t>(end)});
        return reader.Ch() == MarkupReader::endOfInput && !reader.endedInComment();
    };
    // Only a ">" after two dashes and white space can end it, so the page is read up to no other.
    const auto followsDashes = [&comment](qsizetype bracket) {
        qsizetype before = bracket;
        while (before > 0 && QByteArrayView(" \t\r\n").contains(comment[before - 1]))
            --before;
        return before >= 2 && comment[before - 1] == '-' && comment[before - 2] == '-';
    };
    for (qsizetype bracket = comment.indexOf('>'); bracket + 1 < comment.size();
         bracket = comment.indexOf('>', bracket + 1)) {
        if (followsDashes(bracket) && endsAt(bracket + 1))
            return "A comment cannot hold two dashes followed by \">\", with blanks between "
                   "them or not: the page would end the comment there.";
    }
    return endsAt(comment.size()) ? QString()
                                  : "A comment cannot hold the character 26, which ends a page.";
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

QString fileNameFault(const QString& name)
{
    QStringList lacking;
    for (const char32_t character : name.toUcs4()) {
        const QString shown =
            QChar::isPrint(character)
                ? '"' + QString::fromUcs4(&character, 1) + '"'
                : QString("U+%1").arg(static_cast<uint>(character), 4, 16, QChar(u'0')).toUpper();
        if (!platform::encodeChar(character) && !lacking.contains(shown))
            lacking << shown;
    }
    if (lacking.isEmpty())
        return {};
    return QString("A page cannot name the file \"%1\": Windows-1252 has no %2, so the page would "
                   "never find it.")
        .arg(name, lacking.join(" or "));
}

QString bareFileName(const QString& path)
{
    const QString name = platform::fileNamePart(shared::TrimBlanks(path));
    if (const QString fault = fileNameFault(name); !fault.isEmpty())
        throw platform::Error(fault);
    return name;
}

} // namespace editor
