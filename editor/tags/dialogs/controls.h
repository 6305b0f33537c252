#pragma once

#include <QString>

#include <functional>

#include <initializer_list>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QWidget;

// What the tag dialogs are made of. `name` is a control's object name; a new control belongs to
// the widget whose layout it is put into.
namespace editor {

inline constexpr QLatin1String pageFilter("HTML documents (*.htm;*.html;*.h3*)|*.htm;*.html;*.h3*");
inline constexpr QLatin1String imageFilter("Images (*.gif;*.bmp;*.jpg)|*.gif;*.bmp;*.jpg");
inline constexpr QLatin1String soundFilter("Sounds (*.wav;*.mid)|*.wav;*.mid");
inline constexpr QLatin1String videoFilter("Video AVI (*.avi)|*.avi");

/// Shows `hint` in the main window's status line and as a tool tip.
void setHint(QWidget* control, const QString& hint);

/// A field for a name or a text of any length.
QLineEdit* textField(const char* name, const QString& hint = {});
/// A short field, which takes any text all the same.
QLineEdit* numberField(const char* name, const QString& hint = {});
QSpinBox* spinField(const char* name, int minimum, int maximum, int value);
QCheckBox* checkBox(const char* name, const QString& caption);
QRadioButton* radioButton(const char* name, const QString& caption);
/// A sorted drop-down list with nothing chosen.
QComboBox* choiceList(const char* name, QStringList items);
QToolButton* iconButton(const char* name, const QString& icon, const QString& hint);
/// Puts the path of a file that the user chooses into `field`, and gives it to `chosen` too.
QToolButton* fileButton(const char* name, QLineEdit* field, const QString& filter,
                        std::function<void(const QString&)> chosen = {});

/// A label whose mnemonic leads to `control`.
QLabel* labelFor(QWidget* control, const QString& caption);

/// The controls side by side, at the left unless one of them stretches.
QHBoxLayout* sideBySide(std::initializer_list<QWidget*> controls);

/// The layouts side by side, with a clear gap between them.
QHBoxLayout* columns(std::initializer_list<QLayout*> layouts);

/// Adds the controls as one row under one label, which leads to the first.
void addRow(QFormLayout* form, const QString& label, std::initializer_list<QWidget*> controls);

/// A titled frame around `contents`.
QWidget* group(const QString& title, QLayout* contents, const char* name = "");

struct Choice {
    const QAbstractButton* button;
    const char* value;
};

/// The value of the checked button; empty when none is checked.
QString chosenValue(std::initializer_list<Choice> choices);

} // namespace editor
