#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QWidget;

namespace platform {

enum class MessageKind { Information, Warning, Error, Confirmation };
enum class Buttons { Ok, OkCancel, YesCancel, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct Message {
    MessageKind kind = MessageKind::Information;
    QString text{};
    Buttons buttons = Buttons::Ok;
    /// Empty for the name of the kind.
    QString title{};
    /// What Enter answers; none for Yes, or OK where there is no Yes.
    std::optional<Answer> enterAnswer{};
};

struct FileRequest {
    enum class Mode { Open, OpenExisting, OpenSeveral, Save };

    Mode mode = Mode::Open;
    /// Descriptions and patterns in turn: "Pages|*.htm;*.html|All files|*.*".
    QString filter{};
    QString title{};
    /// The proposed name, with or without a folder.
    QString fileName{};
    /// Empty for the current folder.
    QString folder{};
    /// Without the dot; appended to a typed name that has no extension.
    QString defaultExtension{};
};

struct FileChoice {
    /// Native absolute paths; never empty.
    QStringList paths;
    /// The filter in force, from 0.
    int filterIndex = 0;
};

/// What the programs ask of the user and of the desktop around them. Tests put their own in place.
/// Dialogs are modal to the active window and give nothing when cancelled.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual Answer messageBox(const Message& message) = 0;
    virtual std::optional<QString> inputBox(const QString& title, const QString& prompt,
                                            const QString& text) = 0;
    /// Never asks about overwriting: the callers have their own question.
    virtual std::optional<FileChoice> chooseFiles(const FileRequest& request) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
    /// With `pageRange` the dialog offers a range of page numbers, preset from the printer's.
    virtual bool choosePrinter(QPrinter& printer, bool pageRange) = 0;
    virtual void beep() = 0;
    /// Starts the program file `path` without a shell and does not wait for it.
    virtual bool launch(const QString& path, const QStringList& arguments) = 0;
};

Desktop& desktop();

/// Null brings the real desktop back.
void setDesktop(Desktop* replacement);

void showInformation(const QString& text);
void showWarning(const QString& text);
void showError(const QString& text);
Answer ask(MessageKind kind, const QString& text, Buttons buttons,
           std::optional<Answer> enterAnswer = std::nullopt);
void beep();

/// Shows the hourglass for as long as it lives. Message boxes show the arrow meanwhile.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    Q_DISABLE_COPY_MOVE(BusyCursor)
};

} // namespace platform
