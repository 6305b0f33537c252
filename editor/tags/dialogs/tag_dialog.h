#pragma once

#include <QDialog>

#include <initializer_list>

class QBoxLayout;
class QFormLayout;
class QLineEdit;

namespace editor {

inline constexpr QLatin1String missingValue("You must enter a value");
inline constexpr QLatin1String missingName("You must enter a name");

/// What all tag dialogs share: a form of fields with OK and Cancel, the focus in the first field,
/// and the check that keeps a dialog open.
class TagDialog : public QDialog {
public:
    /// The caller's mode before the dialog is shown; after OK, the text that the dialog built.
    QString TagText;

    /// Shows the dialog modally; false when it was cancelled.
    bool run();

    void accept() override;

    /// Whether `fault`, what is wrong with the field's value, is empty. If it is not, the field
    /// gets the focus and `fault` is shown.
    static bool accepts(QWidget* field, const QString& fault);
    /// Whether a page can name the file `path` that the field gives, by its name alone.
    static bool acceptsFileName(QWidget* field, const QString& path);
    /// Whether the engine reads `value`, written in quotes for the field, back as it was typed.
    static bool acceptsQuoted(QWidget* field, const QString& value);
    /// The same for each field's trimmed text.
    static bool acceptsQuotedFields(std::initializer_list<QLineEdit*> fields);
    /// Whether the fields' texts can be written without quotes.
    static bool acceptsUnquoted(std::initializer_list<QLineEdit*> fields);

protected:
    enum class ButtonPlaces { OkThenCancel, CancelThenOk, Stacked };

    TagDialog(const QString& caption, QWidget* owner,
              ButtonPlaces places = ButtonPlaces::OkThenCancel);

    QFormLayout* form() const { return m_form; }

    /// Puts `area` under the form and lets the user resize the dialog to give it room.
    void addStretchingArea(QWidget* area);

    /// Lets `row` put its parts one under the other where the dialog would not fit its screen with
    /// them side by side. Rows wrap in the order in which they were given, until the dialog fits.
    void wrapWhenNarrow(QBoxLayout* row);
    /// Wraps the rows that must wrap for the dialog to fit the width of its screen.
    void fitScreenWidth();
    /// The size that the dialog's frame may take on its screen.
    QSize screenRoom() const;

    /// Adapts the dialog to its caller's wishes, once for each showing.
    virtual void prepare() {}

    /// The work of OK. False, or an error, keeps the dialog open.
    virtual bool confirm() { return true; }

    /// Whether `value`, by default the field's text, is more than blanks. If it is not, the field
    /// gets the focus and `message` is shown.
    static bool require(QLineEdit* field, const QString& message);
    static bool require(QWidget* field, const QString& value, const QString& message);

private:
    void addButtons(ButtonPlaces places);
    void orderTabStops();
    void settleLayouts();

    QBoxLayout* m_layout;
    QFormLayout* m_form;
    QList<QBoxLayout*> m_wrappingRows;
};

} // namespace editor
