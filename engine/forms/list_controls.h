/*
 * Declares the two controls that offer a choice of options. The list box holds the options and the
 * page's choice and does the submitting for both; the combo box replaces the steps that depend on
 * the kind of widget.
 */
#pragma once

#include "engine/forms/form_control.h"

#include <string_view>
#include <vector>

namespace engine {

class TListBoxFormControlObj : public TFormControlObj {
public:
    TListBoxFormControlObj(ThtmlForm& form, const TAttributeList& attributes);

    /// The texts are in Windows-1252.
    void AddOption(std::string_view text, std::string_view value, bool selected);

    void ResetControl() override;
    std::optional<QString> SubmissionLine(int index) const override;

protected:
    struct TOptionObj {
        QString text;
        QString OptionValue;
        bool PreSelected = false;
    };

    // The position in here is also the row in the widget and the index for SubmissionLine.
    std::vector<TOptionObj> Options;
    /// In characters.
    int LongestOption = 3;
    /// The last preselected option, or else the first.
    int m_initialIndex = 0;

private:
    QSize measure(const ControlLook& look) const override;
    QWidget* createWidget(const ControlLook& look) override;
    // Has to match the widget that `createWidget` makes, as it casts to that type; a class that
    // overrides one must override the other.
    virtual bool isChosenInWidget(int index) const;
    bool isChosenByPage(int index) const;

    // Empty when the page gives no usable size; the number of options then decides.
    std::optional<int> ListRows;
    bool m_multiple;
};

class TComboFormControlObj : public TListBoxFormControlObj {
public:
    using TListBoxFormControlObj::TListBoxFormControlObj;

    void ResetControl() override;

private:
    QSize measure(const ControlLook& look) const override;
    QWidget* createWidget(const ControlLook& look) override;
    bool isChosenInWidget(int index) const override;
};

} // namespace engine
