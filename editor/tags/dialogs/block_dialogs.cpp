/*
 * Dialogs that add their fields to the form of TagDialog and do their own part in confirm().
 * Tparrafo, Tpreform and Tlistas leave their values for the caller to read, while Tlbreak and
 * TBaseFont put a finished tag without brackets into TagText. The font size field does its own
 * checking while the user types.
 */
#include "editor/tags/dialogs/block_dialogs.h"

#include "editor/tags/dialogs/controls.h"
#include "editor/tags/markup/attributes.h"
#include "editor/tags/markup/value_lists.h"
#include "platform/desktop.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace editor {
namespace {

/// Lets any number be typed, so that it can say why one is no font size.
class FontSizeField : public QSpinBox {
public:
    FontSizeField()
    {
        setObjectName("Fuente");
        setRange(smallest, largest);
        setMinimumWidth(digits * fontMetrics().horizontalAdvance(u'0'));
        // textEdited reports only the user's typing, so the setValue in correct() does not call
        // correct() again.
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { correct(); });
    }

protected:
    QValidator::State validate(QString& text, int& position) const override
    {
        // Tested before the base class runs, which gets the text by reference and may change it.
        bool isNumber = false;
        text.toInt(&isNumber);
        const QValidator::State state = QSpinBox::validate(text, position);
        // QSpinBox calls "9" invalid in a range of 1 to 7 and would swallow the key, so correct()
        // would never hear of it. As intermediate it gets into the field. Letters are no number
        // and stay refused.
        return state == QValidator::Invalid && isNumber ? QValidator::Intermediate : state;
    }

private:
    static constexpr int smallest = 1;
    static constexpr int largest = 7;
    static constexpr int digits = 12;

    void correct()
    {
        bool isNumber = false;
        const int typed = text().toInt(&isNumber);
        // An empty field or a lone minus sign may still become a number and passes without a
        // warning.
        if (!isNumber || (typed >= smallest && typed <= largest))
            return;
        platform::showWarning("You must enter a integer between 1-7");
        setValue(smallest);
        // After "9" the field holds 1, selected, so the next digit replaces it and does not make
        // "12" or the like.
        selectAll();
    }
};

} // namespace

Tparrafo::Tparrafo(QWidget* owner)
    : TagDialog({}, owner), _left(radioButton("_left", "&Left")),
      _center(radioButton("_center", "&Center")), _right(radioButton("_right", "&Right"))
{
    form()->addRow(group("Alignment", sideBySide({_left, _center, _right})));
}

QString Tparrafo::alignment() const
{
    // With no button chosen the result is empty, which callers must expect.
    return chosenValue({{_left, "LEFT"}, {_center, "CENTER"}, {_right, "RIGHT"}});
}

Tpreform::Tpreform(QWidget* owner)
    : TagDialog("Preformatted text", owner),
      EWidth(numberField("EWidth", "Specifies the maximum number of characters for a line"))
{
    form()->addRow("&Width:", EWidth);
}

bool Tpreform::confirm()
{
    return acceptsUnquoted({EWidth});
}

Tlbreak::Tlbreak(QWidget* owner)
    : TagDialog("Line Break   [N]", owner), RLeft(radioButton("RLeft", "&Left")),
      RRight(radioButton("RRight", "&Right"))
{
    form()->addRow(group("Clear Type", sideBySide({RLeft, RRight}), "Gclear"));
}

bool Tlbreak::confirm()
{
    TagText = "BR" + attribute("CLEAR", chosenValue({{RLeft, "left"}, {RRight, "right"}}));
    return true;
}

TBaseFont::TBaseFont(QWidget* owner)
    : TagDialog("Base Font Size [N]", owner, ButtonPlaces::Stacked), Fuente(new FontSizeField)
{
    form()->addRow("&Size:", Fuente);
}

void TBaseFont::prepare()
{
    // Until confirm() overwrites it, TagText holds the mode set by the caller.
    if (TagText == "3")
        setWindowTitle("BaseFont Size");
}

bool TBaseFont::confirm()
{
    // value() keeps to the range of the spin box, so the size is from 1 to 7 whatever text is in
    // the field.
    TagText = "BASEFONT" + attribute("SIZE", QString::number(Fuente->value()));
    return true;
}

Tlistas::Tlistas(QWidget* owner) : TagDialog("List Options", owner), Estart(numberField("Estart"))
{
    form()->addRow("&Starting Number:", Estart);

    QComboBox* CDingbat = choiceList("CDingbat", llenarDingbat());
    form()->addRow("&Dingbat:", CDingbat);
    // A numbered list has no bullet to choose.
    form()->setRowVisible(CDingbat, false);
}

bool Tlistas::confirm()
{
    return acceptsUnquoted({Estart});
}

} // namespace editor
