#pragma once

#include "platform/desktop.h"

#include <deque>
#include <functional>
#include <vector>

namespace support {

/// Records what a program shows and answers from queues; a question that finds its queue empty is
/// cancelled, or answered as Enter would with `enterWhenUnanswered`.
class FakeDesktop : public platform::Desktop {
public:
    std::deque<platform::Answer> answers;
    bool enterWhenUnanswered = false;
    std::deque<QString> inputs;
    std::deque<platform::FileChoice> fileChoices;
    std::deque<QColor> colors;
    /// Sets the printer up as the user would; unset, the print dialog is cancelled.
    std::function<void(QPrinter&)> printerSetup;

    std::vector<platform::Message> messages;
    std::vector<platform::FileRequest> fileRequests;
    /// Each program's path followed by its arguments.
    std::vector<QStringList> launched;
    int beeps = 0;

    /// Queues the answer to the next file dialog.
    void willChoose(const QString& name, int filterIndex = 0);
    void willPrintTo(const QString& pdfFile);
    /// The texts of the messages since the last call.
    QStringList takeMessages();

    platform::Answer messageBox(const platform::Message& message) override;
    std::optional<QString> inputBox(const QString& title, const QString& prompt,
                                    const QString& text) override;
    std::optional<platform::FileChoice> chooseFiles(const platform::FileRequest& request) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    bool choosePrinter(QPrinter& printer, bool pageRange) override;
    void beep() override;
    bool launch(const QString& path, const QStringList& arguments) override;
};

} // namespace support
