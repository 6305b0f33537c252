#include "platform/dialog_windows.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

constexpr Qt::WindowFlags unwantedButtons =
    Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint;

struct Reply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, Reply> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

QByteArray propertyBytes(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                         xcb_atom_t type)
{
    const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, 256);
    const std::unique_ptr<xcb_get_property_reply_t, Reply> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            xcb_get_property_value_length(reply.get())};
}

/// The window manager's own name, as it announces it on the root window; empty without X.
QByteArray windowManagerName(xcb_connection_t* connection)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const QByteArray check = propertyBytes(
        connection, screen->root, atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() != sizeof(xcb_window_t))
        return {};
    xcb_window_t manager = 0;
    std::memcpy(&manager, check.constData(), sizeof manager);
    return propertyBytes(connection, manager, atom(connection, "_NET_WM_NAME"),
                         atom(connection, "UTF8_STRING"));
}

xcb_connection_t* x11Connection()
{
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

/// Openbox puts minimise and maximise on every window whatever its Motif hints ask, and leaves
/// them off only toolbar and menu windows. Other window managers take toolbars for frameless
/// strips, so only there is a dialog announced as a toolbar first.
bool ignoresButtonHints()
{
    static const bool ignores = [] {
        xcb_connection_t* connection = x11Connection();
        return connection && windowManagerName(connection) == "Openbox";
    }();
    return ignores;
}

void announceAsToolbar(QWidget& dialog)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const xcb_atom_t types[] = {atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                atom(connection, "_NET_WM_WINDOW_TYPE_DIALOG")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(dialog.winId()),
                        atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 2, types);
    xcb_flush(connection);
}

bool canGrow(const QWidget& dialog)
{
    return dialog.minimumSize() != dialog.maximumSize();
}

void keepWorkingButtons(QWidget& dialog)
{
    Qt::WindowFlags flags = dialog.windowFlags();
    flags &= ~unwantedButtons;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (!canGrow(dialog))
        flags &= ~Qt::WindowMaximizeButtonHint;
    if (flags != dialog.windowFlags()) {
        dialog.overrideWindowFlags(flags);
        dialog.windowHandle()->setFlags(flags);
    }
    if (!flags.testFlag(Qt::WindowMaximizeButtonHint) && ignoresButtonHints())
        announceAsToolbar(dialog);
}

/// The frame that the window manager last put round one of the application's windows: a window
/// that is not framed yet will get one like it.
QMargins knownFrame;

QMargins framedBy(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

QMargins frameMargins(const QWidget& window)
{
    QMargins margins = framedBy(window);
    if (margins.isNull() && window.parentWidget())
        margins = framedBy(*window.parentWidget()->window());
    if (margins.isNull())
        return knownFrame;
    knownFrame = margins;
    return margins;
}

/// Moves and, where it must, shrinks the window so that its frame lies on `area`, with its centre
/// at `centre` where there is room.
void placeFrame(QWidget& window, const QRect& area, QPoint centre)
{
    const QMargins margins = frameMargins(window);
    const QSize room = area.size().shrunkBy(margins);
    const QSize fitting = window.size().boundedTo(room).expandedTo(window.minimumSize());

    QRect frame(QPoint(), fitting.grownBy(margins));
    frame.moveCenter(centre);
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    // The client's own place, which does not depend on whether the window manager has framed the
    // window yet: a frame position taken for a client one moves the window down by a title bar.
    window.setGeometry(QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), fitting));
}

QScreen* screenOf(const QWidget& dialog)
{
    if (const QWidget* owner = dialog.parentWidget())
        return owner->window()->screen();
    return dialog.screen();
}

class DialogWindows : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Resize)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow() || dialog->windowModality() == Qt::NonModal ||
            dialog->windowFlags().testFlag(Qt::FramelessWindowHint))
            return false;
        if (event->type() == QEvent::Show) {
            keepWorkingButtons(*dialog);
            const QRect area = screenOf(*dialog)->availableGeometry();
            m_placing = true;
            placeFrame(*dialog, area, area.center());
            m_placing = false;
        } else if (dialog->isVisible() && !event->spontaneous() && !m_placing) {
            growAroundCentre(*dialog, static_cast<const QResizeEvent&>(*event));
        }
        return false;
    }

private:
    /// Only for a size that the program sets: one that the user drags keeps its edges.
    void growAroundCentre(QDialog& dialog, const QResizeEvent& event)
    {
        if (!event.oldSize().isValid() || dialog.isMaximized() || dialog.isFullScreen())
            return;
        QRect before = dialog.frameGeometry();
        before.setSize(event.oldSize().grownBy(frameMargins(dialog)));
        m_placing = true;
        placeFrame(dialog, dialog.screen()->availableGeometry(), before.center());
        m_placing = false;
    }

    bool m_placing = false;
};

} // namespace

void fitDialogWindows(QApplication& application)
{
    application.installEventFilter(new DialogWindows(&application));
}

} // namespace platform
