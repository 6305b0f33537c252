#include "platform/window_places.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr Qt::WindowFlags unwantedButtons =
    Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint;
/// How long a window manager that offers to tell the frame of a window before it is shown may
/// take to answer.
constexpr auto frameAnswerTime = 100ms;

struct Reply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_connection_t* x11Connection()
{
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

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
    constexpr uint32_t longestValue = 1024; // In 32-bit units.
    const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, longestValue);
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
    const QByteArray check =
        propertyBytes(connection, rootWindow(connection),
                      atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() != sizeof(xcb_window_t))
        return {};
    xcb_window_t manager = 0;
    std::memcpy(&manager, check.constData(), sizeof manager);
    return propertyBytes(connection, manager, atom(connection, "_NET_WM_NAME"),
                         atom(connection, "UTF8_STRING"));
}

/// Whether the window manager says that it handles the request or property `name`.
bool windowManagerSupports(xcb_connection_t* connection, const char* name)
{
    const QByteArray supported = propertyBytes(connection, rootWindow(connection),
                                               atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    const xcb_atom_t wanted = atom(connection, name);
    for (qsizetype at = 0; at + qsizetype{sizeof wanted} <= supported.size(); at += sizeof wanted) {
        xcb_atom_t one = XCB_ATOM_NONE;
        std::memcpy(&one, supported.constData() + at, sizeof one);
        if (one == wanted)
            return true;
    }
    return false;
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
    // A message box fixes its size only in its own show event, after this filter has seen it.
    return !qobject_cast<const QMessageBox*>(&dialog) &&
           dialog.minimumSize() != dialog.maximumSize();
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

bool isFrameless(const QWidget& window)
{
    return window.windowFlags() & (Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
}

/// The frame that the window manager says that the window has, or will have when it is shown.
std::optional<QMargins> announcedFrame(const QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return std::nullopt;
    const QByteArray sides =
        propertyBytes(connection, static_cast<xcb_window_t>(window.winId()),
                      atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    uint32_t leftRightTopBottom[4] = {};
    if (sides.size() != sizeof leftRightTopBottom)
        return std::nullopt;
    std::memcpy(leftRightTopBottom, sides.constData(), sizeof leftRightTopBottom);
    const auto [left, right, top, bottom] = leftRightTopBottom;
    const QMargins pixels(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                          static_cast<int>(bottom));
    return pixels / window.windowHandle()->devicePixelRatio();
}

/// Asks the window manager which frame it will put round the window, which it has not framed
/// yet, and waits for the answer. Qt's own account of a frame comes only some time after the
/// window shows, and may count borders that cannot be seen.
std::optional<QMargins> frameToCome(const QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection || !windowManagerSupports(connection, "_NET_REQUEST_FRAME_EXTENTS"))
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The frame that it had when it was last shown must not pass for the answer.
    xcb_delete_property(connection, id, atom(connection, "_NET_FRAME_EXTENTS"));
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    QElapsedTimer waiting;
    waiting.start();
    do {
        if (const std::optional<QMargins> frame = announcedFrame(window))
            return frame;
        std::this_thread::sleep_for(200us);
    } while (std::chrono::milliseconds(waiting.elapsed()) < frameAnswerTime);
    return std::nullopt;
}

/// The frame that the window manager last put round one of the application's windows: where
/// it cannot tell the frame of a window before it shows, that window will get one like it.
QMargins knownFrame;
constexpr auto ownFrame = "windowFrame";
/// The frame that a window was placed for, until it shows.
constexpr auto placedFrame = "placedFrame";

QMargins framedBy(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

/// The frame round the window, which is shown.
QMargins currentFrame(const QWidget& window)
{
    if (isFrameless(window))
        return {};
    return announcedFrame(window).value_or(framedBy(window));
}

/// Keeps the frame of a window that has one, for the times when it or another is shown.
void noteFrame(QWidget& window)
{
    const QMargins margins = currentFrame(window);
    if (margins.isNull())
        return;
    window.setProperty(ownFrame, QVariant::fromValue(margins));
    knownFrame = margins;
}

/// The frame that the window will get when it shows: as the window manager tells it, or else as
/// it was the last time, or as another window's.
QMargins comingFrame(const QWidget& window)
{
    if (isFrameless(window))
        return {};
    if (const std::optional<QMargins> told = frameToCome(window))
        return *told;
    if (const QVariant own = window.property(ownFrame); own.isValid())
        return own.value<QMargins>();
    if (!knownFrame.isNull() || !window.parentWidget())
        return knownFrame;
    return framedBy(*window.parentWidget()->window());
}

/// Moves and, where it must, shrinks the window so that its frame lies on `area`, with its centre
/// at `centre` where there is room.
void placeFrame(QWidget& window, const QMargins& margins, const QRect& area, QPoint centre)
{
    const QSize room = area.size().shrunkBy(margins);
    const QSize fitting = window.size().boundedTo(room).expandedTo(window.minimumSize());
    QRect frame(QPoint(), fitting.grownBy(margins));
    frame.moveCenter(centre);
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    // The client's own place, which does not depend on whether the window manager has framed the
    // window yet: a frame position taken for a client one moves the window down by a title bar.
    window.setGeometry(frame.marginsRemoved(margins));
}

/// Moves and shrinks a window whose frame would not lie on `area` as little as it can for it to
/// lie there.
void keepOnArea(QWidget& window, const QMargins& margins, const QRect& area)
{
    const QRect frame = window.geometry().marginsAdded(margins);
    if (area.contains(frame))
        return;
    if (window.testAttribute(Qt::WA_Moved)) {
        placeFrame(window, margins, area, frame.center());
        return;
    }
    // The window manager chooses its place.
    window.resize(window.size().boundedTo(area.size().shrunkBy(margins)));
}

QScreen* screenOf(const QWidget& window)
{
    if (const QWidget* owner = window.parentWidget())
        return owner->window()->screen();
    return window.screen();
}

enum class Placement {
    /// Popups, tool tips and the like, which Qt keeps where they belong.
    None,
    /// Modal dialogs, which open in the middle of their screen.
    Centred,
    /// Message boxes, which Qt puts over the window that they belong to, on its screen.
    OverOwner,
    /// The other windows stay where they open, as far as their screen lets them.
    OnScreen,
};

Placement placementOf(const QWidget& window)
{
    const Qt::WindowType type = window.windowType();
    if (!window.isWindow() || (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool))
        return Placement::None;
    if (!qobject_cast<const QDialog*>(&window) || window.windowModality() == Qt::NonModal ||
        isFrameless(window))
        return Placement::OnScreen;
    return qobject_cast<const QMessageBox*>(&window) ? Placement::OverOwner : Placement::Centred;
}

class WindowPlaces : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Expose) {
            if (auto* handle = qobject_cast<QWindow*>(watched); handle && handle->isExposed())
                placeForItsFrame(*handle);
            return false;
        }
        if ((type != QEvent::Show && type != QEvent::Resize && type != QEvent::Hide) ||
            !watched->isWidgetType())
            return false;
        auto& window = static_cast<QWidget&>(*watched);
        const Placement placement = placementOf(window);
        if (placement == Placement::None)
            return false;
        if (type == QEvent::Show) {
            // A window that the user brings back from an icon keeps its place.
            if (!event->spontaneous())
                open(window, placement);
        } else if (type == QEvent::Hide || event->spontaneous()) {
            noteFrame(window);
        } else if (placement == Placement::Centred && window.isVisible() && !m_placing) {
            growAroundCentre(window, static_cast<const QResizeEvent&>(*event));
        }
        return false;
    }

private:
    void open(QWidget& window, Placement placement)
    {
        if (placement != Placement::OnScreen)
            keepWorkingButtons(window);
        if (placement == Placement::OverOwner || window.isMaximized() || window.isFullScreen() ||
            window.isMinimized())
            return;
        const QMargins margins = comingFrame(window);
        place(window, placement, margins);
        window.setProperty(placedFrame, QVariant::fromValue(margins));
    }

    void place(QWidget& window, Placement placement, const QMargins& margins)
    {
        const QRect area = screenOf(window)->availableGeometry();
        m_placing = true;
        if (placement == Placement::Centred)
            placeFrame(window, margins, area, area.center());
        else
            keepOnArea(window, margins, area);
        m_placing = false;
    }

    /// Places a window again that shows with another frame than the one that it was placed for,
    /// which a window manager that cannot tell frames beforehand gives.
    void placeForItsFrame(const QWindow& handle)
    {
        QWidget* window = QWidget::find(handle.winId());
        if (!window)
            return;
        const QVariant placedFor = window->property(placedFrame);
        if (!placedFor.isValid())
            return;
        window->setProperty(placedFrame, QVariant());
        const QMargins margins = currentFrame(*window);
        if (margins != placedFor.value<QMargins>() && !window->isMaximized() &&
            !window->isFullScreen())
            place(*window, placementOf(*window), margins);
    }

    /// Only for a size that the program sets: one that the user drags keeps its edges.
    void growAroundCentre(QWidget& dialog, const QResizeEvent& event)
    {
        if (!event.oldSize().isValid() || dialog.isMaximized() || dialog.isFullScreen())
            return;
        const QMargins margins = currentFrame(dialog);
        const QRect before =
            QRect(dialog.geometry().topLeft(), event.oldSize()).marginsAdded(margins);
        m_placing = true;
        placeFrame(dialog, margins, dialog.screen()->availableGeometry(), before.center());
        m_placing = false;
    }

    bool m_placing = false;
};

} // namespace

void fitWindows(QApplication& application)
{
    application.installEventFilter(new WindowPlaces(&application));
}

} // namespace platform
