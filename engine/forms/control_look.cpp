/*
 * Gives form controls the same look on every desktop. ControlLook supplies the fonts and letter
 * sizes that controls are measured with, and applyPageStyle puts a shared Fusion-based style and a
 * fixed palette on a finished widget. The style takes its metrics from the constants of
 * ControlLook, so measured sizes and drawn widgets can agree.
 */
#include "engine/forms/control_look.h"

#include "platform/fonts.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

namespace engine {
namespace {

/// 10 points at the 96 dots per inch that pages are laid out for.
constexpr int textPixelSize = 13;

constexpr QRgb silver = 0xC0C0C0;
// These values carry no alpha; QColor ignores that part of a QRgb and makes them opaque.
constexpr std::pair<QPalette::ColorRole, QRgb> fixedColors[] = {
    {QPalette::Base, 0xFFFFFF},       {QPalette::Text, 0x000000},
    {QPalette::WindowText, 0x000000}, {QPalette::ButtonText, 0x000000},
    {QPalette::Highlight, 0x2A6FB0},  {QPalette::HighlightedText, 0xFFFFFF},
};

// Overrides a few metrics and hints and leaves the rest to Fusion.
class PageStyle : public QProxyStyle {
public:
    PageStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return ControlLook::checkMarkSize;
        case PM_ScrollBarExtent:
            return ControlLook::scrollBarWidth;
        case PM_DefaultFrameWidth:
            return ControlLook::frameWidth;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        switch (hint) {
        case SH_LineEdit_PasswordCharacter:
            return '*';
        case SH_ComboBox_Popup:
            return 0; // A list that drops down, not a menu over the box.
        default:
            return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }
};

QStyle* pageStyle()
{
    // One style serves all controls, since setStyle does not take ownership. The application
    // deletes it as its child, the QPointer then turns null, and a later call would make a new
    // one.
    static QPointer<QStyle> style;
    if (!style) {
        style = new PageStyle;
        style->setParent(qApp);
    }
    return style;
}

QPalette pagePalette()
{
    // Qt derives the remaining shades from silver as button and window colour. Colours set without
    // a group apply to all groups, so disabled controls get the same ones.
    QPalette palette{QColor(silver), QColor(silver)};
    for (const auto& [role, color] : fixedColors)
        palette.setColor(role, color);
    return palette;
}

} // namespace

ControlLook::ControlLook(const QString& preFontName, const QWidget* panel)
    : textFont(platform::fontFamily(preFontName)),
      buttonFont(panel ? panel->font() : QApplication::font()),
      defaultLetterWidth(QFontMetrics(QApplication::font()).horizontalAdvance(u'A'))
{
    textFont.setPixelSize(textPixelSize);
    textFont.setHintingPreference(QFont::PreferFullHinting);
    // Measured after size and hinting are set, as both can change the result.
    const QFontMetrics metrics(textFont);
    letter = {metrics.horizontalAdvance(u'A'), metrics.height()};
}

void applyPageStyle(QWidget& control)
{
    const QPalette palette = pagePalette();
    // A style set on a widget does not pass to its children, so each part gets it separately.
    // Parts created after this call would miss it.
    for (QWidget* part : QWidgetList{&control} + control.findChildren<QWidget*>()) {
        part->setStyle(pageStyle());
        part->setPalette(palette);
    }
    // Otherwise it would inherit the text cursor of the page.
    if (!control.testAttribute(Qt::WA_SetCursor))
        control.setCursor(Qt::ArrowCursor);
}

} // namespace engine
