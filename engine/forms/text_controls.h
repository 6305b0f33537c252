/*
 * Declares the controls whose submission is text. A hidden field and an edit box have one line
 * each, a text area one for each line of its text. The edit box and the text area reach their
 * widgets through typed accessors that give null until the widget is made.
 */
#pragma once

#include "engine/forms/form_control.h"

#include <QStringList>

#include <string_view>

class QLineEdit;
class QPlainTextEdit;

namespace engine {

class THiddenFormControlObj : public TFormControlObj {
public:
    using TFormControlObj::TFormControlObj;

    // FormList skips such a control when it makes widgets and leaves it out of its count.
    bool isHidden() const override { return true; }
    std::optional<QString> SubmissionLine(int index) const override;

private:
    QSize measure(const ControlLook& /*look*/) const override { return {0, 0}; }
    QWidget* createWidget(const ControlLook& /*look*/) override { return nullptr; }
};

class TEditFormControlObj : public TFormControlObj {
public:
    TEditFormControlObj(ThtmlForm& form, const TAttributeList& attributes, bool isPassword);

    void ResetControl() override;
    std::optional<QString> SubmissionLine(int index) const override;

private:
    QSize measure(const ControlLook& look) const override;
    QWidget* createWidget(const ControlLook& look) override;
    QLineEdit* edit() const;

    int EditSize;
    // Empty when the page sets no limit.
    std::optional<int> m_maxLength;
    bool m_isPassword;
};

class TTextAreaFormControlObj : public TFormControlObj {
public:
    TTextAreaFormControlObj(ThtmlForm& form, const TAttributeList& attributes);

    /// `line` is in Windows-1252.
    void AddLine(std::string_view line);

    void ResetControl() override;
    std::optional<QString> SubmissionLine(int index) const override;

private:
    QSize measure(const ControlLook& look) const override;
    QWidget* createWidget(const ControlLook& look) override;
    QPlainTextEdit* memo() const;

    int TextRows;
    int TextCols;
    // The page's own text without line ends. It is kept unchanged while the user types, so that a
    // reset can bring it back.
    QStringList InitialLines;
    // True once the widget's text has changed since the last reset; the submission then comes from
    // the widget.
    bool m_edited = false;
};

} // namespace engine
