#pragma once

#include "engine/parse/html_symbol.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <optional>

class QWidget;

namespace engine {

class TAttributeList;
class ThtmlForm;
struct ControlLook;

/// One control of a form. It has its size, and submits the page's values, with or without its
/// widget, which can so be put off until the control comes into view.
class TFormControlObj {
public:
    TFormControlObj(ThtmlForm& form, const TAttributeList& attributes);
    virtual ~TFormControlObj();
    Q_DISABLE_COPY_MOVE(TFormControlObj)

    /// A hidden field has no widget and takes no place in the text.
    virtual bool isHidden() const { return false; }
    /// Whether the control sits on the baseline rather than on the bottom of the line's text.
    virtual bool AlignFlag() const { return false; }
    const QString& ControlName() const { return m_name; }

    /// Back to the state that the page gave it.
    virtual void ResetControl() {}
    /// The `index`-th line that the control submits: empty for one to pass over, nothing after the
    /// last.
    virtual std::optional<QString> SubmissionLine(int index) const;

    void SizeControl();
    /// As of the last `SizeControl`.
    QSize size() const { return m_size; }

    /// Shows the control with its top-left corner at `corner` of the control parent.
    void placeAt(QPoint corner);
    void hide();

    /// Makes the widget, hidden, unless it exists or there is no control parent.
    void createPlatformControl();
    /// Null until it is made.
    QWidget* PlatformControl() const;

protected:
    virtual QSize measure(const ControlLook& look) const = 0;
    virtual QWidget* createWidget(const ControlLook& look) = 0;
    /// Brings a new widget into the control's present state.
    virtual void showState() { ResetControl(); }

    /// The name, "=" and `value`.
    QString lineFor(const QString& value) const;

    ThtmlForm& OwnerForm;
    QString InitialValue;

private:
    QString m_name;
    QSize m_size{0, 0};
    /// The control parent may be destroyed first, and its children with it.
    QPointer<QWidget> m_widget;
};

/// The bounds of what a page can ask for in characters and in lines.
constexpr int maxControlColumns = 200;
constexpr int maxControlRows = 100;

/// The number of that attribute, at most `limit`; nothing when it is absent or not positive.
std::optional<int> countAttribute(const TAttributeList& attributes, HtmlSymbol kind, int limit);

} // namespace engine
