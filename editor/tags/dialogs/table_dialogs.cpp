/*
 * Turns the fields of two dialogs into markup: one for a table with its caption, one for the
 * alignment and measures of a row or cell. The constructors lay out the controls; on OK, each
 * confirm first checks the texts that go out without quotes and then passes the values to a markup
 * function. The result is left in TagText, which a refused check does not touch.
 */
#include "editor/tags/dialogs/table_dialogs.h"

#include "editor/tags/dialogs/color_controls.h"
#include "editor/tags/dialogs/controls.h"
#include "platform/desktop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace editor {
namespace {

constexpr QLatin1String pixelHint("in pixels");

} // namespace

TableFields::TableFields()
    : ETW(numberField("ETW")), CB(checkBox("CB", " &Percentage")),
      EBW(numberField("EBW", pixelHint)), ECS(numberField("ECS", pixelHint)),
      ECP(numberField("ECP", pixelHint)), ECT(textField("ECT")), RTop(radioButton("RTop", " &Top")),
      RBottom(radioButton("RBottom", " &Bottom"))
{
    auto* measures = new QFormLayout;
    addRow(measures, "&Width:", {ETW, CB});
    measures->addRow("B&order Width:", EBW);
    measures->addRow("Cell &spacing:", ECS);
    measures->addRow("Cell pa&dding:", ECP);

    auto* caption = new QFormLayout;
    caption->addRow("Te&xt:", ECT);
    addRow(caption, "Alignment:", {RTop, RBottom});
    auto* captionColumn = new QVBoxLayout;
    captionColumn->addWidget(group("Caption", caption));

    setLayout(columns({measures, captionColumn}));
    layout()->setContentsMargins({});
}

TableValues TableFields::values() const
{
    return {.width = ETW->text(),
            .percentage = CB->isChecked(),
            .border = EBW->text(),
            .cellSpacing = ECS->text(),
            .cellPadding = ECP->text(),
            .caption = ECT->text(),
            .captionAlignment = chosenValue({{RTop, "top"}, {RBottom, "bottom"}})};
}

bool TableFields::acceptsValues() const
{
    return TagDialog::acceptsUnquoted({ETW, EBW, ECS, ECP});
}

QBoxLayout* TableFields::measuresAndCaption() const
{
    // The layout set by the constructor must stay a QBoxLayout: for another kind the cast gives
    // null, and wrapWhenNarrow needs a real row.
    return qobject_cast<QBoxLayout*>(layout());
}

TTablaNet::TTablaNet(QWidget* owner) : TagDialog("Table", owner), m_fields(new TableFields)
{
    form()->addRow(m_fields);
    // The row belongs to m_fields, not to the dialog itself, so settleLayouts has to refresh
    // m_fields before the dialog can be measured.
    wrapWhenNarrow(m_fields->measuresAndCaption());
}

bool TTablaNet::confirm()
{
    if (!m_fields->acceptsValues())
        return false;
    TagText = tableStartTags(m_fields->values());
    return true;
}

TTabla2N::TTabla2N(QWidget* owner)
    : TagDialog("netscape", owner), Panel1(new QWidget),
      CalH(choiceList("CalH", {"Center", "Left", "Right"})),
      CalV(choiceList("CalV", {"Middle", "Top", "Bottom"})), ERS(numberField("ERS")),
      ECS(numberField("ECS")), ECW(numberField("ECW")), CPerc(checkBox("CPerc", " in &percentage")),
      Shape1(new ColorSquare("Shape1", Qt::white))
{
    auto* alignment = new QFormLayout;
    alignment->addRow("&Horizontal:", CalH);
    alignment->addRow("&Vertical:", CalV);
    form()->addRow(group("Alignment:", alignment));

    auto* color = new QPushButton("C&olor");
    color->setObjectName("color");
    // With auto-default on, Enter would open the colour chooser while this button has the focus,
    // instead of pressing OK.
    color->setAutoDefault(false);
    setHint(color, "Background color");
    // A hidden square means that no colour has been chosen; confirm relies on this, so the white
    // it starts with is never written by itself.
    Shape1->hide();
    connect(color, &QPushButton::clicked, this, [this] {
        // Without a result from the chooser, the square and any earlier choice stay as they are.
        if (const auto chosen = platform::desktop().chooseColor(Shape1->color())) {
            Shape1->setColor(*chosen);
            Shape1->show();
        }
    });

    Panel1->setObjectName("Panel1");
    auto* cell = new QFormLayout(Panel1);
    cell->setContentsMargins({});
    cell->addRow("# &rows spanned:", ERS);
    cell->addRow("# &cols. spanned:", ECS);
    addRow(cell, "Cell &Width:", {ECW, CPerc});
    cell->addRow(QString(), sideBySide({color, Shape1}));
    form()->addRow(Panel1);
}

bool TTabla2N::confirm()
{
    if (!acceptsUnquoted({ECW, ERS, ECS}))
        return false;
    // isVisibleTo asks whether the square would show along with the dialog, so it is false before
    // a colour is chosen and also while Panel1 is hidden. An invalid colour is passed then, for
    // which colorDigits gives no digits.
    TagText = cellAttributes({.width = ECW->text(),
                              .percentage = CPerc->isChecked(),
                              .horizontalAlignment = CalH->currentText(),
                              .verticalAlignment = CalV->currentText(),
                              .rowSpan = ERS->text(),
                              .columnSpan = ECS->text(),
                              .color = Shape1->isVisibleTo(this) ? Shape1->color() : QColor()});
    return true;
}

} // namespace editor
