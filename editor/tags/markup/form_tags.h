#pragma once

#include <QString>

// The tags of forms and their controls, from the values that their dialogs gather.
namespace editor {

/// The FORM start tag and a line end. The method is "GET", "POST" or empty.
QString formTag(const QString& action, const QString& method);

struct InputValues {
    QString type{};
    QString name{};
    QString value{};
    QString size{};
    QString maxLength{};
};

/// The INPUT tag without its brackets.
QString inputTag(const InputValues& input);

/// The SELECT start tag without its closing bracket.
QString selectTag(const QString& name, bool multiple, const QString& numberShown);

/// The OPTION tag without its brackets.
QString optionTag(const QString& value, bool selected);

/// The TEXTAREA start tag.
QString textAreaTag(const QString& name, const QString& rows, const QString& columns);

} // namespace editor
