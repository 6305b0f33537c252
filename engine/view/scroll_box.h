#pragma once

#include "engine/model/document.h"

#include <QAbstractScrollArea>

namespace engine {

/// Shows the visible part of a document, with the form controls that lie in it.
class TPaintPanel : public QWidget {
public:
    TPaintPanel(const TSectionList& document, QWidget* parent);

    /// While a page is built and laid out only its background is painted.
    bool InLayout = false;

    QPoint origin() const { return m_origin; }
    /// `origin` is the document point to show at the top left.
    void scrollTo(QPoint origin);
    /// Replaces the controls; those given earlier may no longer exist.
    void setControls(std::vector<PlacedControl> controls);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect visiblePart() const { return {m_origin, size()}; }
    void placeControls();

    const TSectionList& m_document;
    QPoint m_origin;
    std::vector<PlacedControl> m_controls;
};

/// The scroll bars around a paint panel. The page follows the thumb while it is dragged.
class TThumbScrollBox : public QAbstractScrollArea {
public:
    /// The pixels of one step by an arrow.
    static constexpr int increment = 18;

    TThumbScrollBox(const TSectionList& document, QWidget* parent);

    TPaintPanel& panel() const { return *m_panel; }
    QPoint position() const { return m_panel->origin(); }
    /// Within the range. This is no scroll for `PressOrScrollHook`.
    void setPosition(QPoint position);
    void setPositionY(int y) { setPosition({position().x(), y}); }
    void setDocumentSize(QSize size);
    /// False for a key that does not scroll.
    bool scrollByKey(int key);

protected:
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateRanges();

    TPaintPanel* m_panel;
    QSize m_documentSize{0, 0};
};

} // namespace engine
