#pragma once

#include "installer/job/installation.h"

#include <QDialog>

#include <memory>
#include <optional>

class QTimer;

namespace installer {

class SetupPanel;

/// The form of both installers. It reads "setup.ini" from the program's folder when it is created.
class Tinstala : public QDialog {
public:
    explicit Tinstala(Variant variant, QWidget* owner = nullptr);
    ~Tinstala() override;

    /// The list is missing or bad. The user has been told, and the form must not be shown.
    bool SetupIniMissing() const { return !m_list; }
    const std::optional<shared::SetupList>& list() const { return m_list; }

    /// Esc and the window manager's close request act like the Exit or Cancel button.
    void reject() override { cerrar(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void createBackdrop(const QString& title);
    QTimer* createTimer(const char* name, int milliseconds, void (Tinstala::*handler)());

    void InstalaClick();
    void copyFiles();
    void Timer2Timer();
    void finish();
    void Timer1Timer();
    /// Exit, or during a run the request to cancel it.
    void cerrar();
    /// The program is told to end, or the user logs out: a run under way is cancelled and the
    /// form closes, without a word.
    void interrupted();

    /// Runs a step of the installation; its failure is shown and makes the form ready again.
    void attempt(const std::function<void()>& step);
    void setRunning(bool running);

    Variant m_variant;
    std::optional<shared::SetupList> m_list;
    /// The run under way; it is undone when it goes before it has finished.
    std::unique_ptr<Installation> m_job;
    bool m_running = false;
    bool CancelPending = false;
    bool m_interrupted = false;
    /// The form that a signal to end the program or a lost display reaches.
    static inline Tinstala* s_interruptible = nullptr;

    SetupPanel* Panel1;
    QWidget* GradientFill1 = nullptr;
    /// The title.
    QWidget* RzTit = nullptr;
    /// After success: keeps the form on top and blinks the status line.
    QTimer* Timer1;
    /// Lets the full gauge be seen before the menu entries are made.
    QTimer* Timer2;
};

} // namespace installer
