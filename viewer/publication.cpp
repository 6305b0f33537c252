/*
 * Turns the lines of a publication file into options and a page list, looks pages up by name and
 * loads them into a viewer. ajustarSet judges by the first page alone whether the publication is
 * scrambled; storedName and DeCompress go by that flag for every page, so they depend on
 * ajustarSet having run.
 */
#include "viewer/publication.h"

#include "engine/view/page_view.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shared/formats/hte_cipher.h"
#include "shared/formats/publication_file.h"
#include "shared/utilities.h"
#include "viewer/language.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace viewer {
namespace {

using shared::PubKey;

constexpr QLatin1String scrambledExtension(".hte");
/// The most that a timer can wait.
constexpr int longestSplashSeconds = std::numeric_limits<int>::max() / 1000;

// Ties each key to the member it sets, so that the loop in ajustarSet handles a further option
// once it has an entry here.
constexpr std::pair<PubKey, bool Publication::*> optionKeys[] = {
    {PubKey::Goto, &Publication::ShowGotoPage},
    {PubKey::Find, &Publication::ShowFindButton},
    {PubKey::Vga, &Publication::VgaMode},
    {PubKey::HScroll, &Publication::HorzScrollAllowed},
    {PubKey::Font, &Publication::ShowFontButton},
    {PubKey::Print, &Publication::ShowPrintButton},
    {PubKey::Open, &Publication::ShowOpenButton}};

// The number is read as a double so that one too long for an int is cut to the 2147483 seconds a
// timer can wait. "-3" gives 0, while "2.5" or an empty value is no whole number and gives the
// default of 4.
int splashSeconds(const QString& value)
{
    static const QRegularExpression wholeNumber("^\\s*[+-]?[0-9]+\\s*$");
    if (!wholeNumber.match(value).hasMatch())
        return Publication::defaultSplashSeconds;
    return static_cast<int>(std::clamp<double>(value.toDouble(), 0, longestSplashSeconds));
}

bool hasExtension(const QString& name, QLatin1String extension)
{
    return platform::asciiLower(platform::extensionPart(name)) == extension;
}

} // namespace

void Publication::ajustarSet(const QStringList& lines)
{
    const shared::Publication file = shared::readPublicationForViewer(lines);
    // Reset before the loop, which passes the present value as the fallback for a key that is not
    // set.
    VgaMode = HorzScrollAllowed = false;
    for (const auto& [key, option] : optionKeys)
        this->*option = file.option(key, this->*option);
    ShowCopyButton = ShowNotepadButton = copyingVariant();

    title = file.values.value(PubKey::Name, title);
    if (file.values.contains(PubKey::Interval))
        SplashSeconds = splashSeconds(file.values[PubKey::Interval]);
    PageList = file.pages;
    // value(0) gives an empty name when no page is listed, where an index would be out of range.
    ScrambledPages = hasExtension(PageList.value(0), scrambledExtension);
}

std::chrono::milliseconds Publication::splashInterval() const
{
    return std::chrono::seconds(SplashSeconds);
}

// Gives -1 for an empty list, so that a loop from 0 up to it does not run.
int Publication::LastPageIndex() const
{
    return static_cast<int>(PageList.size()) - 1;
}

// Entries are compared without surrounding blanks, and of two equal entries the first one counts.
int Publication::PageIndexOfFile(const QString& name) const
{
    const QString wanted = platform::ansiUpper(platform::fileNamePart(name));
    const auto page = std::ranges::find(PageList, wanted, [](const QString& entry) {
        return platform::ansiUpper(shared::TrimBlanks(entry));
    });
    return page == PageList.end() ? notListed : static_cast<int>(page - PageList.begin());
}

QString Publication::storedName(const QString& name) const
{
    // In a scrambled publication "intro.htm" becomes "intro.hte"; otherwise the name stays as it
    // is.
    return ScrambledPages ? platform::changeExtension(name, scrambledExtension) : name;
}

void Publication::DeCompress(const QString& name, engine::TPageView& target) const
{
    if (ScrambledPages)
        target.ShowHtmlBuffer(shared::HteCipher::restore(platform::readFile(name)));
    else
        target.OpenHtmlFile(name);
}

QString onlyPublicationFile()
{
    QStringList names = platform::listFolder(platform::currentFolder());
    names.removeIf([](const QString& name) {
        return !hasExtension(name, QLatin1String(".pub")) || !platform::fileExists(name);
    });
    return names.size() == 1 ? names.first() : QString();
}

} // namespace viewer
