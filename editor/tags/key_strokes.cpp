/*
 * Watches a widget's key events through an event filter, remembers which keys went down there, and
 * calls the handler when one of them comes up.
 */
#include "editor/tags/key_strokes.h"

#include "platform/errors.h"

#include <QKeyEvent>
#include <QSet>
#include <QWidget>

namespace editor {
namespace {

class StrokeFilter : public QObject {
public:
    StrokeFilter(QWidget* widget, std::function<void(QKeyCombination)> handler)
        : QObject(widget), m_handler(std::move(handler))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            track(*static_cast<QKeyEvent*>(event));
        else if (event->type() == QEvent::FocusOut)
            m_pressed.clear();
        // Events are only observed; the widget still handles them itself.
        return false;
    }

private:
    void track(const QKeyEvent& event)
    {
        // A held key can send repeated presses and releases; skipping them leaves one stroke, at
        // the real release.
        if (event.isAutoRepeat())
            return;
        if (event.type() == QEvent::KeyPress)
            m_pressed.insert(event.key());
        else if (m_pressed.remove(event.key()))
            platform::reportingErrors([&] { m_handler(event.keyCombination()); });
    }

    std::function<void(QKeyCombination)> m_handler;
    // Emptied when the focus leaves, since the releases may then go to another widget.
    QSet<int> m_pressed;
};

} // namespace

void onKeyStroke(QWidget* widget, std::function<void(QKeyCombination)> handler)
{
    // The widget is the filter's parent and deletes it.
    widget->installEventFilter(new StrokeFilter(widget, std::move(handler)));
}

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace editor
