/*
 * Holds the controls of one form in page order and acts on all of them: sizing, resetting,
 * submitting and clearing radio groups. Submitting gathers the lines of each control and hands
 * them to the host's OnSubmit with action and method.
 */
#include "engine/forms/form.h"

#include "engine/forms/button_controls.h"
#include "engine/parse/attributes.h"

namespace engine {

ThtmlForm::ThtmlForm(const FormHost& host, const ControlLook& look,
                     const TAttributeList& attributes)
    : m_host(host), m_look(look)
{
    for (const TAttribute& attribute : attributes) {
        // Any other method leaves the default "Get".
        if (attribute.Kind == HtmlSymbol::Method && attribute.is("Post"))
            Method = QStringLiteral("Post");
        else if (attribute.Kind == HtmlSymbol::Action)
            Action = attribute.decodedText();
    }
}

void ThtmlForm::AddControl(std::unique_ptr<TFormControlObj> control)
{
    // Asked before the move, which leaves `control` null.
    if (!control->isHidden())
        ++m_visibleControlCount;
    m_controls.push_back(std::move(control));
}

void ThtmlForm::SizeControls()
{
    for (const auto& control : m_controls)
        control->SizeControl();
}

void ThtmlForm::ResetForm()
{
    for (const auto& control : m_controls)
        control->ResetControl();
}

void ThtmlForm::SubmitForm(const QString& buttonLine) const
{
    if (!m_host.OnSubmit)
        return;
    QStringList results;
    for (const auto& control : m_controls) {
        // Each control is asked with 0, 1, 2 and so on until it returns nothing; an empty line
        // does not end the loop.
        for (int index = 0; const auto line = control->SubmissionLine(index); ++index)
            results << *line;
    }
    results << buttonLine;
    // In Qt a null string equals an empty one, so this removes the passed-over lines and an empty
    // button line alike.
    results.removeAll(QString());
    m_host.OnSubmit(Action, Method, results);
}

void ThtmlForm::UncheckRadioGroup(const TFormControlObj& radio)
{
    for (const auto& control : m_controls) {
        // The cast leaves out check boxes that share the name. Radio buttons without a name match
        // each other and so form one group.
        auto* other = dynamic_cast<TRadioButtonFormControlObj*>(control.get());
        if (other && other != &radio &&
            other->ControlName().compare(radio.ControlName(), Qt::CaseInsensitive) == 0)
            other->setChecked(false);
    }
}

} // namespace engine
