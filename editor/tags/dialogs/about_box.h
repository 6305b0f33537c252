#pragma once

#include <QDialog>

namespace editor {

/// The about box.
class Tpresenta : public QDialog {
public:
    explicit Tpresenta(QWidget* owner);
};

} // namespace editor
