#include "viewer/page/page_menu.h"

#include "media/playback.h"
#include "viewer/controls.h"
#include "viewer/language.h"
#include "viewer/main_window.h"
#include "viewer/page/page_window.h"

#include <QMenu>

namespace viewer {
namespace {

void MDuplicateClick(TForm1& window)
{
    // The copy's pictures are decoded while other events run, and one may close this window.
    TMain& main = window.Main;
    main.playback->controlMultimedia();
    main.Duplica(window.CurrentPage);
    main.Cascada1Click();
}

struct ArrangingItem {
    const char* name;
    void (TMain::*command)();
    int caption;
    bool stopsMedia = true;
};

constexpr ArrangingItem arrangingItems[] = {
    {"MCascade", &TMain::Cascada1Click, text::Cascade},
    {"MTile", &TMain::Mosaico1Click, text::Tile},
    {"Micons", &TMain::Ordenarconos1Click, text::ArrangeIcons},
    {"MClose", &TMain::Cerratodas1Click, text::CloseWindows, false}};

void arrange(TMain& main, const ArrangingItem& item)
{
    if (item.stopsMedia)
        main.playback->controlMultimedia();
    (main.*item.command)();
}

void addItem(QMenu& menu, const char* name, int caption, std::function<void()> command)
{
    QAction* item = menu.addAction(LoadLangStr(caption));
    item->setObjectName(name);
    // Only once the menu has gone: while a page loads its pictures, events go on, and the menu,
    // deleted on closing, would be deleted under its own click.
    QObject::connect(item, &QAction::triggered, menu.parent(),
                     platform::guarded(std::move(command)), Qt::QueuedConnection);
}

} // namespace

void popUpPageMenu(TForm1& window, QPoint screenPosition)
{
    TMain& main = window.Main;
    const bool severalWindows = main.pageWindows().size() > 1;
    if (window.inHelpMode() && !severalWindows)
        return;

    auto* menu = named<QMenu>("PopupMenu1", &window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!window.inHelpMode())
        addItem(*menu, "MDuplicate", text::DuplicateWindow, [&window] { MDuplicateClick(window); });
    if (severalWindows) {
        menu->addSeparator();
        for (const ArrangingItem& item : arrangingItems)
            addItem(*menu, item.name, item.caption, [&main, item] { arrange(main, item); });
    }
    menu->popup(screenPosition);
}

} // namespace viewer
