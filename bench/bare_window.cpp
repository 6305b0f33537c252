// The floor of a program's start: a bare window showing a label.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QLabel label("A bare window");
    label.show();
    return QApplication::exec();
}
