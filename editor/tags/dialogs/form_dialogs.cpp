/*
 * Five dialogs for forms and their controls, each building one tag in TagText. They share a
 * pattern: the constructor lays out the fields, and confirm() runs its checks in order and returns
 * false at the first failure, before TagText is assigned. Names and values go through the checks
 * for quoted text, sizes and counts through those for unquoted text. TFormas2 also adapts its
 * fields to the chosen type while it is open.
 */
#include "editor/tags/dialogs/form_dialogs.h"

#include "editor/tags/dialogs/controls.h"
#include "editor/tags/markup/form_tags.h"
#include "shared/utilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace editor {
namespace {

constexpr int actionFieldWidth = 395;

} // namespace

TFormas1::TFormas1(QWidget* owner)
    : TagDialog("Form", owner), EForm(textField("EForm")), RPost(radioButton("RPost", "&Post")),
      RGet(radioButton("RGet", "&Get"))
{
    // Replaces the minimum that textField() derived from the font.
    EForm->setMinimumWidth(actionFieldWidth);
    form()->addRow("&Action:", EForm);
    // Qt makes radio buttons with the same parent exclusive, and the group box becomes the parent
    // of both. Neither starts checked, in which case chosenValue() returns an empty method.
    form()->addRow(group("Method:", sideBySide({RPost, RGet}), "CMet"));
}

bool TFormas1::confirm()
{
    if (!require(EForm, missingName) || !acceptsQuoted(EForm, shared::TrimBlanks(EForm->text())))
        return false;
    TagText = formTag(EForm->text(), chosenValue({{RGet, "GET"}, {RPost, "POST"}}));
    return true;
}

TFormas2::TFormas2(QWidget* owner)
    : TagDialog("Form Input", owner),
      Cin(choiceList("Cin", {"Text", "Checkbox", "Radio", "Submit", "Reset"})),
      EName(textField("EName")), EValue(textField("EValue")), ESize(numberField("ESize")),
      EMax(numberField("EMax"))
{
    addRow(form(), "Input &Type:", {Cin});
    form()->addRow("&Name:", EName);
    form()->addRow("&Value:", EValue);
    form()->addRow("&Size:", ESize);
    form()->addRow("&MaxLength:", EMax);
    connect(Cin, &QComboBox::currentIndexChanged, this, &TFormas2::CinChange);
    // The list had no choice before the signal was connected, so nothing has reported that state
    // yet. This call disables the four fields until a type is chosen.
    CinChange();
}

void TFormas2::CinChange()
{
    const QString type = Cin->currentText();
    for (QLineEdit* field : {EName, EValue})
        field->setEnabled(!type.isEmpty());
    // Disabling alone would not do, because confirm() reads the fields whether enabled or not. A
    // size of 20 typed for Text is dropped on a change to Radio, while name and value survive the
    // change.
    for (QLineEdit* field : {ESize, EMax}) {
        field->setEnabled(type == "Text");
        if (!field->isEnabled())
            field->clear();
    }
}

bool TFormas2::confirm()
{
    // The type is asked for first: without one EName is disabled, and the user could not answer a
    // request for a name.
    if (!require(Cin, Cin->currentText(), "You must select a type first") ||
        !require(EName, missingName) || !acceptsQuotedFields({EName, EValue}) ||
        !acceptsUnquoted({ESize, EMax}))
        return false;
    TagText = inputTag({.type = Cin->currentText(),
                        .name = EName->text(),
                        .value = EValue->text(),
                        .size = ESize->text(),
                        .maxLength = EMax->text()});
    return true;
}

TFormas3::TFormas3(QWidget* owner)
    : TagDialog("Form Select", owner), EName(textField("EName")), Enum(numberField("Enum")),
      EM(checkBox("EM", " &Multiple allowed"))
{
    form()->addRow("&Name:", EName);
    addRow(form(), "Number &Shown:", {Enum, EM});
}

bool TFormas3::confirm()
{
    // Only the name has to be present; the number shown has no require() of its own.
    if (!require(EName, missingName) || !acceptsQuotedFields({EName}) || !acceptsUnquoted({Enum}))
        return false;
    TagText = selectTag(EName->text(), EM->isChecked(), Enum->text());
    return true;
}

TFormas4::TFormas4(QWidget* owner)
    : TagDialog("Select Option Element", owner), EV(textField("EV")),
      Csel(checkBox("Csel", " &Selected"))
{
    form()->addRow("&Value:", EV);
    form()->addRow(QString(), Csel);
}

bool TFormas4::confirm()
{
    // No require() here: unlike the other dialogs of this group, this one doesn't insist on any
    // field.
    if (!acceptsQuotedFields({EV}))
        return false;
    TagText = optionTag(EV->text(), Csel->isChecked());
    return true;
}

TFormas5::TFormas5(QWidget* owner)
    : TagDialog("Form Text Area", owner), EN(textField("EN")), Erows(numberField("Erows")),
      Ecols(numberField("Ecols"))
{
    form()->addRow("&Name:", EN);
    form()->addRow("# &rows:", Erows);
    form()->addRow("# &cols:", Ecols);
}

bool TFormas5::confirm()
{
    // Name, rows and columns must all be present, and this is settled before the content of any of
    // them is checked.
    if (!require(EN, missingName) || !require(Erows, missingValue) ||
        !require(Ecols, missingValue) || !acceptsQuotedFields({EN}) ||
        !acceptsUnquoted({Erows, Ecols}))
        return false;
    TagText = textAreaTag(EN->text(), Erows->text(), Ecols->text());
    return true;
}

} // namespace editor
