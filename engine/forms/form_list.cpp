/*
 * Turns the form tags of a document into control objects and later into widgets. An add call picks
 * a control class from the attributes, builds it for the current form and hands it to that form.
 * SizeControls then goes through the forms in the order they were opened, has each one size its
 * controls and makes the first widgets. The forms work with a reference to one shared look, so
 * that look has to exist before a form does and go after it.
 */
#include "engine/forms/form_list.h"

#include "engine/forms/button_controls.h"
#include "engine/forms/control_look.h"
#include "engine/parse/attributes.h"

namespace engine {
namespace {

/// So many widgets are made at once, in document order, which is then their tab order. Widgets are
/// costly, so any further ones wait until they come into view.
constexpr int promptWidgetCount = 100;

} // namespace

FormList::FormList() = default;
FormList::~FormList() = default;

void FormList::openForm(const TAttributeList& attributes)
{
    if (!m_look)
        m_look = std::make_unique<ControlLook>(host.PreFontName, host.ControlParent);
    CurrentForm =
        m_forms.emplace_back(std::make_unique<ThtmlForm>(host, *m_look, attributes)).get();
}

template <typename Control, typename... Options>
Control& FormList::add(const TAttributeList& attributes, Options... options)
{
    if (!CurrentForm)
        openForm({});
    auto control = std::make_unique<Control>(*CurrentForm, attributes, options...);
    Control& added = *control;
    // The move empties `control` but leaves the object where it is on the heap, so `added` stays
    // valid for the caller.
    CurrentForm->AddControl(std::move(control));
    return added;
}

TFormControlObj& FormList::addInput(const TAttributeList& attributes)
{
    const TAttribute* type = attributes.FindAttribute(HtmlSymbol::Type);
    // Without a type attribute each test fails, and the input ends up as a plain edit box, just as
    // one with an unlisted type does.
    const auto isType = [type](std::string_view name) { return type && type->is(name); };
    if (isType("submit") || isType("reset"))
        return add<TButtonFormControlObj>(attributes, isType("reset"));
    if (isType("radio"))
        return add<TRadioButtonFormControlObj>(attributes);
    if (isType("checkbox"))
        return add<TCheckBoxFormControlObj>(attributes);
    if (isType("hidden"))
        return add<THiddenFormControlObj>(attributes);
    return add<TEditFormControlObj>(attributes, isType("password"));
}

TListBoxFormControlObj& FormList::addSelect(const TAttributeList& attributes)
{
    const TAttribute* size = attributes.FindAttribute(HtmlSymbol::Size);
    // A size of 1 still gives a combo box; a size of 4 gives a list box.
    if (attributes.FindAttribute(HtmlSymbol::Multiple) || (size && size->Number > 1))
        return add<TListBoxFormControlObj>(attributes);
    return add<TComboFormControlObj>(attributes);
}

TTextAreaFormControlObj& FormList::addTextArea(const TAttributeList& attributes)
{
    return add<TTextAreaFormControlObj>(attributes);
}

void FormList::SizeControls()
{
    int widgetCount = 0;
    for (const auto& form : m_forms) {
        form->SizeControls();
        for (const auto& control : form->Controls()) {
            // The test for hidden controls comes first, so they use up none of the count: 3 hidden
            // and 100 visible controls all fit.
            if (!control->isHidden() && widgetCount++ < promptWidgetCount)
                control->createPlatformControl();
        }
    }
}

void FormList::clear()
{
    // The pointer goes first, as it would dangle once the forms are freed, and the look goes last,
    // as the forms refer to it.
    CurrentForm = nullptr;
    m_forms.clear();
    m_look.reset();
}

} // namespace engine
