#include "viewer/controls.h"

#include "viewer/language.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScreen>

namespace viewer {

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
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
}

void setPlainTitle(QWidget* window, QString title)
{
    window->setWindowTitle(title.replace("[*]", "[*][*]"));
}

void centreOnScreen(QWidget* window)
{
    QRect frame = window->frameGeometry();
    frame.moveCenter(window->screen()->geometry().center());
    window->move(frame.topLeft());
}

} // namespace viewer
