#pragma once

#include <QFrame>

#include <functional>

namespace media {

/// The small yellow panel of a pop-up note. Its owner places, shows and hides it.
class NotePanel : public QFrame {
public:
    struct Style {
        QString labelName;
        QString hint;
        bool bold = false;
        /// How much higher than its label the panel is.
        int extraHeight = 0;
    };

    NotePanel(const Style& style, QWidget* parent);

    std::function<void()> onClick;

    /// Wraps `text` at `labelWidth` and fits the panel around it.
    void setText(const QString& text, int labelWidth);
    QString text() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class Label;

    Label* m_label;
    int m_extraHeight;
};

} // namespace media
