#pragma once

#include "viewer/style/page_style.h"

#include <QDialog>

class QLayout;
class QListWidget;
class QSpinBox;

namespace platform {
class ColorGrid;
}

namespace viewer {

/// Lets the reader choose a page window's font and colours, and shows them on a sample page.
class TFontForm : public QDialog {
public:
    explicit TFontForm(QWidget* parent);

    PageStyle chosenStyle() const;
    void setChosenStyle(const PageStyle& style);

protected:
    void showEvent(QShowEvent* event) override;

private:
    using ColorSetter = void (TFontForm::*)(const QColor&);

    void fillLists();
    void arrangeControls();
    void connectControls();
    /// A caption with the button that opens the colour dialog, where the screen has the colours.
    QLayout* colorCaption(int textNumber, const char* buttonName, QColor PageStyle::*color,
                          ColorSetter set);
    QWidget* createButtons();

    void SetChosenFontName(const QString& name);
    void SetChosenFontColor(const QColor& color);
    void SetChosenLinkColor(const QColor& color);
    void SetChosenFontSize(int points);
    void SetChosenBackground(const QColor& color);

    engine::TPageView* const PreviewViewer;
    QListWidget* const FontListBox;
    QListWidget* const BackListBox;
    platform::ColorGrid* const FontColorGrid;
    platform::ColorGrid* const HotSpotColorGrid;
    QSpinBox* const FontSizeEdit;
    /// What Reset returns to.
    PageStyle m_styleWhenShown;
};

} // namespace viewer
