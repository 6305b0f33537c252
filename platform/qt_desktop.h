/*
 * Implements the Desktop interface without data members, so calls share nothing through the
 * object; those that show a dialog block until it closes.
 */
#pragma once

#include "platform/desktop.h"

namespace platform {

/// The real desktop: Qt's standard dialogs and processes.
class QtDesktop : public Desktop {
public:
    Answer messageBox(const Message& message) override;
    // Nullopt means the user gave up, which differs from accepting an empty text.
    std::optional<QString> inputBox(const QString& title, const QString& prompt,
                                    const QString& text) override;
    std::optional<FileChoice> chooseFiles(const FileRequest& request) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    bool choosePrinter(QPrinter& printer, bool pageRange) override;
    void beep() override;
    bool launch(const QString& path, const QStringList& arguments) override;
};

} // namespace platform
