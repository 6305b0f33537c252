#pragma once

#include <QLabel>

namespace installer {

/// Makes `window` a borderless one that covers the screen.
void coverScreen(QWidget& window);

/// The background of `setup`, from dawn at the top to deep blue at the bottom.
class TGradientFill : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// The title of `setup`: red, centred and raised from its background.
class TRzLabel : public QLabel {
public:
    TRzLabel(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace installer
