/*
 * Keeps a control's name, value and size apart from its widget, which placeAt creates when the
 * control first overlaps the parent's visible area. SizeControl must run before that, because the
 * widget takes its size from the last measurement.
 */
#include "engine/forms/form_control.h"

#include "engine/forms/control_look.h"
#include "engine/forms/form.h"
#include "engine/parse/attributes.h"

#include <QWidget>

namespace engine {

TFormControlObj::TFormControlObj(ThtmlForm& form, const TAttributeList& attributes)
    : OwnerForm(form)
{
    if (const TAttribute* value = attributes.FindAttribute(HtmlSymbol::Value))
        InitialValue = value->decodedText();
    if (const TAttribute* name = attributes.FindAttribute(HtmlSymbol::Name))
        m_name = name->decodedText();
}

TFormControlObj::~TFormControlObj()
{
    // If the parent was destroyed first, the QPointer is null and this does nothing.
    delete m_widget;
}

std::optional<QString> TFormControlObj::SubmissionLine(int /*index*/) const
{
    return std::nullopt;
}

QString TFormControlObj::lineFor(const QString& value) const
{
    return m_name + u'=' + value;
}

QWidget* TFormControlObj::PlatformControl() const
{
    return m_widget;
}

void TFormControlObj::SizeControl()
{
    m_size = measure(OwnerForm.look());
    if (m_widget)
        m_widget->resize(m_size);
}

void TFormControlObj::createPlatformControl()
{
    QWidget* parent = OwnerForm.host().ControlParent;
    if (m_widget || !parent || isHidden())
        return;
    // m_widget is set before showState, which reaches the widget through it. The style comes after
    // createWidget so that it covers the parts made there.
    m_widget = createWidget(OwnerForm.look());
    m_widget->setObjectName(m_name);
    m_widget->setParent(parent);
    applyPageStyle(*m_widget);
    m_widget->hide();
    m_widget->resize(m_size);
    showState();
}

void TFormControlObj::placeAt(QPoint corner)
{
    const QWidget* parent = OwnerForm.host().ControlParent;
    // In a parent 600 high, a control 20 high at y 590 gets its widget, one at 600 does not. An
    // unsized control never intersects.
    if (parent && parent->rect().intersects(QRect(corner, m_size)))
        createPlatformControl();
    // A widget that exists is moved even when out of view, or it would stay at its old place.
    if (m_widget) {
        m_widget->move(corner);
        m_widget->show();
    }
}

void TFormControlObj::hide()
{
    if (m_widget)
        m_widget->hide();
}

std::optional<int> countAttribute(const TAttributeList& attributes, HtmlSymbol kind, int limit)
{
    const TAttribute* attribute = attributes.FindAttribute(kind);
    // With a limit of 200, 500 gives 200 and 30 gives 30, while 0 gives nothing and leaves the
    // default to the caller.
    if (!attribute || attribute->Number <= 0)
        return std::nullopt;
    return std::min(attribute->Number, limit);
}

} // namespace engine
