/*
 * Implements submit and reset buttons, check boxes and radio buttons on top of TFormControlObj. A
 * button's click goes to the owning form, which resets or submits all of its controls. Check boxes
 * and radio buttons share CheckableControl, which holds the checked state until a widget exists
 * and reads it from the widget afterwards.
 */
#include "engine/forms/button_controls.h"

#include "engine/forms/control_look.h"
#include "engine/forms/form.h"
#include "engine/parse/attributes.h"
#include "platform/errors.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace engine {
namespace {

constexpr QSize captionPadding(20, 8);
constexpr QSize checkBoxSize(13, 13);
constexpr QSize radioButtonSize(13, 14);

} // namespace

TButtonFormControlObj::TButtonFormControlObj(ThtmlForm& form, const TAttributeList& attributes,
                                             bool isReset)
    : TFormControlObj(form, attributes), IsReset(isReset)
{
    // A reset button without a value keeps an empty caption.
    if (!IsReset && InitialValue.isEmpty())
        InitialValue = QStringLiteral("Submit");
}

QSize TButtonFormControlObj::measure(const ControlLook& look) const
{
    const QFontMetrics metrics(look.buttonFont);
    // A caption 40 wide and 15 high makes a button of 60 by 23.
    return QSize(metrics.horizontalAdvance(InitialValue), metrics.height()) + captionPadding;
}

QWidget* TButtonFormControlObj::createWidget(const ControlLook& look)
{
    // Qt takes a single '&' as a shortcut mark, so "R&D" is passed as "R&&D". The replacement
    // works on a copy, because InitialValue is also what gets submitted.
    auto* button = new QPushButton(QString(InitialValue).replace(u'&', QStringLiteral("&&")));
    button->setFont(look.buttonFont);
    // In a dialog it would otherwise answer to Enter in any field.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, platform::guarded([this] { click(); }));
    return button;
}

void TButtonFormControlObj::click()
{
    if (IsReset)
        OwnerForm.ResetForm();
    else
        OwnerForm.SubmitForm(ControlName().isEmpty() ? QString() : lineFor(InitialValue));
}

CheckableControl::CheckableControl(ThtmlForm& form, const TAttributeList& attributes)
    : TFormControlObj(form, attributes),
      IsChecked(attributes.FindAttribute(HtmlSymbol::Checked) != nullptr), m_checked(IsChecked)
{
}

QAbstractButton* CheckableControl::button() const
{
    // The cast relies on createWidget of each derived class returning a QAbstractButton; null
    // stays null.
    return static_cast<QAbstractButton*>(PlatformControl());
}

void CheckableControl::setChecked(bool checked)
{
    m_checked = checked;
    if (button())
        button()->setChecked(checked);
}

std::optional<QString> CheckableControl::SubmissionLine(int index) const
{
    // A user's click on a check box does not update m_checked, so an existing widget has the last
    // word.
    const bool checked = button() ? button()->isChecked() : m_checked;
    return index == 0 && checked ? std::optional(lineFor(InitialValue)) : std::nullopt;
}

QSize TCheckBoxFormControlObj::measure(const ControlLook& /*look*/) const
{
    return checkBoxSize;
}

QWidget* TCheckBoxFormControlObj::createWidget(const ControlLook& /*look*/)
{
    return new QCheckBox;
}

QSize TRadioButtonFormControlObj::measure(const ControlLook& /*look*/) const
{
    return radioButtonSize;
}

QWidget* TRadioButtonFormControlObj::createWidget(const ControlLook& /*look*/)
{
    auto* RadioButton = new QRadioButton;
    // Qt would group all radio buttons of the page. Ungrouped, a second click unchecks one.
    RadioButton->setAutoExclusive(false);
    QObject::connect(RadioButton, &QRadioButton::clicked, [this] {
        // Checks the button again if the click has just unchecked it. setChecked does not emit
        // clicked, so neither this nor unchecking the others comes back here.
        setChecked(true);
        OwnerForm.UncheckRadioGroup(*this);
    });
    return RadioButton;
}

} // namespace engine
