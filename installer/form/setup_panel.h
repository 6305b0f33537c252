#pragma once

#include "installer/variant.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;

namespace installer {

class CopyDisplay;

/// The working controls of the installer form, with their first captions.
class SetupPanel : public QFrame {
public:
    SetupPanel(const Variant& variant, QWidget* parent);

    /// Shortens a text that does not fit, and offers the whole of it as a tool tip.
    void showStatus(const QString& status, const QColor& color = Qt::blue);

    /// The instruction.
    QLabel* informa;
    /// The target folder.
    QLineEdit* Edit1;
    /// The Setup button.
    QPushButton* Instala;
    /// The Exit or Cancel button.
    QPushButton* ButCerrar;
    /// The status line.
    QLabel* infoCopy;
    /// Covers the instruction and the path while files are expanded; only the kit's form shows it.
    CopyDisplay* copiando;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLayout* createHeader();
    QLayout* createButtonRow();
    void setUpStatusLine();
};

} // namespace installer
