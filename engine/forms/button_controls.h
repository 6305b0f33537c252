#pragma once

#include "engine/forms/form_control.h"

class QAbstractButton;

namespace engine {

/// A submit or a reset button.
class TButtonFormControlObj : public TFormControlObj {
public:
    TButtonFormControlObj(ThtmlForm& form, const TAttributeList& attributes, bool isReset);

private:
    QSize measure(const ControlLook& look) const override;
    QWidget* createWidget(const ControlLook& look) override;
    void click();

    bool IsReset;
};

/// What check boxes and radio buttons have in common.
class CheckableControl : public TFormControlObj {
public:
    CheckableControl(ThtmlForm& form, const TAttributeList& attributes);

    bool AlignFlag() const override { return true; }
    void ResetControl() override { setChecked(IsChecked); }
    std::optional<QString> SubmissionLine(int index) const override;

    void setChecked(bool checked);

protected:
    void showState() override { setChecked(m_checked); }

private:
    QAbstractButton* button() const;

    /// Whether the page has it checked.
    bool IsChecked;
    /// The state for as long as there is no widget to hold it.
    bool m_checked;
};

class TCheckBoxFormControlObj : public CheckableControl {
public:
    using CheckableControl::CheckableControl;

private:
    QSize measure(const ControlLook& look) const override;
    QWidget* createWidget(const ControlLook& look) override;
};

class TRadioButtonFormControlObj : public CheckableControl {
public:
    using CheckableControl::CheckableControl;

private:
    QSize measure(const ControlLook& look) const override;
    QWidget* createWidget(const ControlLook& look) override;
};

} // namespace engine
