/*
 * Keeps text fields from typing the character of a key that is pressed with Alt, Ctrl or Meta.
 */
#include "editor/text/command_keys.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace editor {
namespace {

class CommandKeyFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning true stops the key press before the control sees it.
        return event->type() == QEvent::KeyPress &&
               typesCommandKey(*static_cast<QKeyEvent*>(event));
    }
};

} // namespace

bool typesCommandKey(const QKeyEvent& event)
{
    const QString text = event.text();
    // Alt+X carries the text x and counts; Ctrl+A usually carries a control character and does
    // not, so the control still gets it. Tab is the one control character that counts.
    const bool carriesText = !text.isEmpty() && (text.front() == u'\t' ||
                                                 text.front().category() != QChar::Other_Control);
    return carriesText &&
           (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
}

void typeNoCommandKeys(QWidget& dialog)
{
    constexpr auto filterName = "commandKeyFilter";
    // Installing a filter again only moves it to the front.
    auto* filter = dialog.findChild<QObject*>(filterName, Qt::FindDirectChildrenOnly);
    if (!filter) {
        filter = new CommandKeyFilter(&dialog);
        filter->setObjectName(filterName);
    }
    // This covers the controls that exist now, nested ones included; later ones need another call.
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractSpinBox*>(control) ||
            qobject_cast<QPlainTextEdit*>(control))
            control->installEventFilter(filter);
    }
}

} // namespace editor
