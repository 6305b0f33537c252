#pragma once

#include "engine/forms/form.h"
#include "engine/forms/list_controls.h"
#include "engine/forms/text_controls.h"

namespace engine {

/// The forms of one document. It makes their controls from the tags; the forms own them, and text
/// blocks only point to them.
class FormList {
public:
    FormList();
    ~FormList();
    Q_DISABLE_COPY_MOVE(FormList)

    /// The font name counts as it is when a document's first form opens.
    FormHost host;

    /// FORM and /FORM. A control outside a form opens one without attributes.
    void openForm(const TAttributeList& attributes);
    void closeForm() { CurrentForm = nullptr; }

    TFormControlObj& addInput(const TAttributeList& attributes);
    /// The caller adds the options or lines and then calls `ResetControl`.
    TListBoxFormControlObj& addSelect(const TAttributeList& attributes);
    TTextAreaFormControlObj& addTextArea(const TAttributeList& attributes);

    /// Called before each layout.
    void SizeControls();
    /// Frees the forms, their controls and the widgets.
    void clear();

private:
    template <typename Control, typename... Options>
    Control& add(const TAttributeList& attributes, Options... options);

    std::unique_ptr<ControlLook> m_look;
    std::vector<std::unique_ptr<ThtmlForm>> m_forms;
    ThtmlForm* CurrentForm = nullptr;
};

} // namespace engine
