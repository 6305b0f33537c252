#pragma once

#include <QWidget>

#include <array>

class QGridLayout;
class QPushButton;
class QSpinBox;

namespace editor {

/// Gives a widget a colour of its own, whatever the desktop's theme.
void setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

/// A small rounded square that shows a colour.
class ColorSquare : public QWidget {
    Q_OBJECT

public:
    ColorSquare(const char* name, const QColor& color);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

signals:
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor m_color;
};

/// One colour as a row of a grid: a button, three spin edits and a square. The button and the
/// square open the colour dialog.
class ColorRow : public QObject {
    Q_OBJECT

public:
    struct Names {
        const char* button;
        std::array<const char*, 3> spins;
        const char* square;
    };

    /// Makes the grid that the rows go into, with the headings of the spin edits.
    static QGridLayout* makeGrid();

    /// Appends the row. Its spin edits start at their maximum and its square black.
    ColorRow(QGridLayout* grid, const QString& caption, const Names& names);

    /// The colour of the square.
    QColor color() const;
    void setColor(const QColor& color);
    /// Opens the colour dialog.
    void choose();
    void hide();

    QPushButton* button() const { return m_button; }

signals:
    void colorChanged(const QColor& color);

private:
    QColor spinColor() const;
    void showSpinColor();

    QPushButton* m_button;
    std::array<QSpinBox*, 3> m_spins{};
    ColorSquare* m_square;
};

} // namespace editor
