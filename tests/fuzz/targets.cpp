#include "tests/fuzz/targets.h"

#include "editor/publication/link_scan.h"
#include "engine/parse/values.h"
#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/install/lz_expand.h"
#include "platform/text.h"
#include "shared/formats/publication_file.h"
#include "shared/formats/setup_list.h"
#include "shared/links.h"

namespace fuzz {
namespace {

/// Nothing when `read` refuses its input with the error that it is meant to.
template <typename Refusal, typename Read>
auto unlessRefused(Read read) -> std::optional<decltype(read())>
{
    try {
        return read();
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

QStringList linesOf(const QByteArray& input)
{
    return platform::splitLines(platform::decodeText(input));
}

bool isBareName(const QString& name)
{
    return !name.contains(u'/') && !name.contains(u'\\') && name != u"..";
}

void readPublication(const QByteArray& input)
{
    const QStringList lines = linesOf(input);
    shared::readPublicationForViewer(lines);
    const shared::Publication publication = shared::readPublicationForEditor(lines);
    const auto saved = unlessRefused<platform::Error>([&] { return shared::creaSet(publication); });
    if (!saved)
        return;
    const QStringList written = platform::splitLines(platform::joinLines(*saved));
    require(shared::readPublicationForViewer(written).pages == publication.pages,
            "the viewer reads the pages that the editor saved");
}

void readSetupList(const QByteArray& input)
{
    for (const auto dialect : {shared::SetupDialect::Full, shared::SetupDialect::Reduced}) {
        const auto list = unlessRefused<shared::BadSetupList>(
            [&] { return shared::readSetupList(linesOf(input), dialect); });
        if (!list)
            continue;
        for (const shared::SetupFile& file : list->SetupLines)
            require(!file.name.isEmpty() && isBareName(file.name), "files stay in their folder");
        for (const QString& program : list->ExeNames) {
            require(isBareName(program), "programs stay in their folder");
            list->obtieneUbica2(program);
        }
        unlessRefused<platform::Error>([&] { return shared::setupListLines(*list); });
    }
}

void scanLinks(const QByteArray& input)
{
    for (const editor::LinkedFile& file : editor::findLinkedFiles(input))
        require(!file.name.isEmpty(), "a linked file has a name");
}

void readLink(const QByteArray& input)
{
    const QString link = platform::decodeText(input);
    shared::linkExtension(link);
    shared::isLocalLink(link);
    shared::isHelpLink(link);
    shared::linkedFile(link);
    shared::backgroundSoundFile(link);
    if (shared::isPopUpLink(link))
        shared::popUpText(link);
    if (shared::isProgramLink(link))
        shared::readProgramLink(link);
    if (shared::isSoundLink(link))
        shared::readSoundLink(link);
    if (shared::isAviLink(link))
        unlessRefused<platform::ConvertError>(
            [&] { return shared::readAviLink(link).place.size(); });
    platform::resolvePath(engine::LinkToDosPath(link));
}

void expandFile(const QByteArray& input)
{
    constexpr int bestRatio = 9;
    const auto expanded = unlessRefused<platform::Error>([&] { return platform::expandLz(input); });
    require(!expanded || expanded->size() <= input.size() * bestRatio,
            "a file expands no further than its format allows");
}

constexpr Target allTargets[] = {
    {"publication", readPublication}, {"setup_list", readSetupList}, {"link_scan", scanLinks},
    {"link_text", readLink},          {"compressed", expandFile},
};

} // namespace

std::span<const Target> targets()
{
    return allTargets;
}

void require(bool kept, const char* promise)
{
    if (!kept)
        throw std::logic_error(std::string("Broken promise: ") + promise);
}

} // namespace fuzz
