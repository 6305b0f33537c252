#pragma once

#include "engine/forms/form_control.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// All that forms know of their document.
struct FormHost {
    /// The widget that the controls lie on. Without one they have sizes but no widgets.
    QWidget* ControlParent = nullptr;
    QString PreFontName{};
    /// Runs inside an event of the pressed control, and so must not destroy the form.
    std::function<void(const QString& action, const QString& method, const QStringList& results)>
        OnSubmit{};
};

class ThtmlForm {
public:
    /// `host` and `look` must outlive the form.
    ThtmlForm(const FormHost& host, const ControlLook& look, const TAttributeList& attributes);
    Q_DISABLE_COPY_MOVE(ThtmlForm)
    ~ThtmlForm() = default;

    const FormHost& host() const { return m_host; }
    const ControlLook& look() const { return m_look; }
    const std::vector<std::unique_ptr<TFormControlObj>>& Controls() const { return m_controls; }
    int VisibleControlCount() const { return m_visibleControlCount; }

    void AddControl(std::unique_ptr<TFormControlObj> control);
    void SizeControls();
    void ResetForm();
    /// `buttonLine`, unless empty, follows the lines of the controls.
    void SubmitForm(const QString& buttonLine) const;
    /// Unchecks the other radio buttons whose name is that of `radio` in any letter case.
    void UncheckRadioGroup(const TFormControlObj& radio);

private:
    const FormHost& m_host;
    const ControlLook& m_look;
    QString Method = QStringLiteral("Get");
    QString Action;
    std::vector<std::unique_ptr<TFormControlObj>> m_controls;
    int m_visibleControlCount = 0;
};

} // namespace engine
