#pragma once

#include <QStringList>

#include <chrono>

namespace engine {
class TPageView;
}

namespace viewer {

/// The open publication: its pages and the options that shape every page window.
struct Publication {
    /// What `PageIndexOfFile` gives for a page that is not listed.
    static constexpr int notListed = -1;
    static constexpr int defaultSplashSeconds = 4;

    QString title = "Talvery QXViewer";
    /// File names in reading order.
    QStringList PageList{};
    /// With its closing separator; empty when the publication was found in the current folder.
    QString PublicationFolder{};
    bool ScrambledPages = false;

    int SplashSeconds = defaultSplashSeconds;
    bool ShowGotoPage = false;
    bool ShowFindButton = true;
    bool ShowFontButton = true;
    bool ShowPrintButton = true;
    bool ShowOpenButton = false;
    bool ShowCopyButton = false;
    bool ShowNotepadButton = false;
    bool VgaMode = false;
    bool HorzScrollAllowed = false;

    /// Takes pages and options from the lines of a .pub file. Options that it does not set keep
    /// their values, but for `VgaMode` and `HorzScrollAllowed`.
    void ajustarSet(const QStringList& lines);

    std::chrono::milliseconds splashInterval() const;
    int LastPageIndex() const;

    /// The place of a page in `PageList`; the folder in `name` and letter case do not count.
    int PageIndexOfFile(const QString& name) const;

    /// The name under which this publication stores the page `name`.
    QString storedName(const QString& name) const;

    /// Shows the page file `name` in `target`. A scrambled page is restored in memory only.
    void DeCompress(const QString& name, engine::TPageView& target) const;
};

/// The .pub file of the current folder; empty when there is none or more than one.
QString onlyPublicationFile();

} // namespace viewer
