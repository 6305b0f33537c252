/*
 * Sets up hints, titles, input limits and positions for the viewer's windows. Centring takes two
 * steps: centreOnScreen() moves the window at once and, if it has no frame yet, leaves a
 * CentreWhenFramed object on it that moves it once more and then deletes itself.
 */
#include "viewer/controls.h"

#include "viewer/language.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QWindow>

namespace viewer {
namespace {

void centre(QWidget& window)
{
    QRect frame = window.frameGeometry();
    frame.moveCenter(window.screen()->geometry().center());
    window.move(frame.topLeft());
}

bool isFramed(const QWidget& window)
{
    return window.frameGeometry() != window.geometry();
}

/// Centres a window again when it is first on the screen: only then has the window manager put
/// its frame round it and told its size.
class CentreWhenFramed : public QObject {
public:
    static constexpr auto name = "centreWhenFramed";

    explicit CentreWhenFramed(QWidget* window) : QObject(window), m_window(*window)
    {
        setObjectName(name);
        if (QWindow* handle = window->windowHandle())
            handle->installEventFilter(this);
        else
            window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The native window may not exist at construction. It does by the time of the Show event,
        // so the filter moves over to it to wait for the first Expose.
        if (watched == &m_window && event->type() == QEvent::Show) {
            m_window.removeEventFilter(this);
            m_window.windowHandle()->installEventFilter(this);
        } else if (watched != &m_window && event->type() == QEvent::Expose &&
                   m_window.windowHandle()->isExposed()) {
            // Deletion is deferred because this object's own filter is still running; the filter
            // is removed now so that a further Expose cannot centre the window again.
            deleteLater();
            watched->removeEventFilter(this);
            if (isFramed(m_window))
                centre(m_window);
        }
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace

QIcon viewerIcon(const QString& name)
{
    return QIcon(":/viewer/icons/" + name + ".svg");
}

void setHint(QWidget* control, int textNumber)
{
    control->setStatusTip(LoadLangStr(textNumber));
    control->setAccessibleDescription(control->statusTip());
}

void setPopUpHint(QWidget* control, int textNumber)
{
    setHint(control, textNumber);
    control->setToolTip(control->statusTip());
}

void acceptDigitsOnly(QLineEdit* field)
{
    // The star also accepts an empty field.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
}

void setPlainTitle(QWidget* window, QString title)
{
    window->setWindowTitle(title.replace("[*]", "[*][*]"));
}

void centreOnScreen(QWidget* window)
{
    centre(*window);
    const bool waits =
        window->findChild<QObject*>(CentreWhenFramed::name, Qt::FindDirectChildrenOnly) != nullptr;
    // One waiting object is enough, and a window that is framed already or never will be needs
    // none.
    if (!waits && !isFramed(*window) && !window->windowFlags().testFlag(Qt::FramelessWindowHint))
        new CentreWhenFramed(window);
}

} // namespace viewer
