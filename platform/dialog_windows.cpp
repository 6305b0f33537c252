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
    // A toolbar loses its maximise button there, which a dialog that can grow keeps.
    if (!canGrow(dialog) && ignoresButtonHints())
        announceAsToolbar(dialog);
}

/// The frame that the window manager last put round one of the application's dialogs: a dialog
/// that is not framed yet will get one like it.
QMargins knownFrame;
constexpr auto ownFrame = "dialogFrame";

QMargins framedBy(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

/// Keeps the frame of a dialog that has one, for the times when it is shown again.
void noteFrame(QWidget& window)
{
    const QMargins margins = framedBy(window);
    if (margins.isNull())
        return;
    window.setProperty(ownFrame, QVariant::fromValue(margins));
    knownFrame = margins;
}

/// The frame round the window, or the one that it will get. A window that is shown again is
/// framed as it was before, but the frame is known only some time after it shows.
QMargins frameMargins(const QWidget& window)
{
    if (const QMargins margins = framedBy(window); !margins.isNull())
        return margins;
    if (const QVariant own = window.property(ownFrame); own.isValid())
        return own.value<QMargins>();
    if (!knownFrame.isNull() || !window.parentWidget())
        return knownFrame;
    return framedBy(*window.parentWidget()->window());
}

/// Moves and, where it must, shrinks the window so that its frame lies on `area`, with its centre
/// at `centre` where there is room.
void placeFrame(QWidget& window, const QRect& area, QPoint centre)
{
    const QMargins margins = frameMargins(window);
    const QSize room = area.size().shrunkBy(margins);
    const QSize fitting = window.size().boundedTo(room).expandedTo(window.minimumSize());

    // The title bar counts, the lower edge does not: windows that can be resized have a thicker
    // one, and a window would open a little higher before its own frame is known.
    QRect frame(QPoint(), fitting.grownBy({margins.left(), margins.top(), margins.right(), 0}));
    frame.moveCenter(centre);
    const int lowest = area.bottom() - margins.bottom() - frame.height() + 1;
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), lowest)));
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
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Resize && type != QEvent::Hide)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow() || dialog->windowModality() == Qt::NonModal ||
            dialog->windowFlags().testFlag(Qt::FramelessWindowHint))
            return false;
        if (type == QEvent::Hide) {
            noteFrame(*dialog);
        } else if (type == QEvent::Show) {
            keepWorkingButtons(*dialog);
            if (dialog->isMaximized() || dialog->isFullScreen())
                return false;
            const QRect area = screenOf(*dialog)->availableGeometry();
            m_placing = true;
            placeFrame(*dialog, area, area.center());
            m_placing = false;
        } else if (event->spontaneous()) {
            noteFrame(*dialog);
        } else if (dialog->isVisible() && !m_placing) {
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
