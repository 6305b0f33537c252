/*
 * Carries out the requests of the Desktop interface with Qt's dialogs and detached processes. The
 * dialog methods share one pattern: build the dialog on the stack with dialogParent() as its
 * parent, run it through execute(), and translate the outcome into the program's own types.
 * Outside the message box, a dialog that is not accepted gives nullopt or false. The helpers
 * before the class methods do the translating, and the answerButtons table serves both directions
 * between answers and buttons.
 */
#include "platform/qt_desktop.h"

#include "platform/file_names.h"
#include "platform/files.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QScopeGuard>
#include <QTreeView>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

QWidget* dialogParent()
{
    // An open modal dialog blocks the other windows, so a further dialog has to belong to it. With
    // no active window either, the result is null and the dialog has no parent.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

/// Runs the dialog with the arrow pointer, also in the middle of a long job.
int execute(QDialog& dialog)
{
    if (!QApplication::overrideCursor())
        return dialog.exec();
    // Qt stacks override cursors: this pushes an arrow on top of the job's cursor, and the guard
    // pops just that one on every way out, so the job's cursor returns.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto restore = qScopeGuard(QApplication::restoreOverrideCursor);
    return dialog.exec();
}

std::pair<QMessageBox::Icon, const char*> iconAndTitle(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return {QMessageBox::Warning, "Warning"};
    case MessageKind::Error:
        return {QMessageBox::Critical, "Error"};
    case MessageKind::Confirmation:
        return {QMessageBox::Question, "Confirm"};
    case MessageKind::Information:
        break;
    }
    return {QMessageBox::Information, "Information"};
}

// The switch has no default label, so that a compiler can warn of an enumerator without a case; Ok
// leaves the switch and takes the last return.
QMessageBox::StandardButtons standardButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesCancel:
        return QMessageBox::Yes | QMessageBox::Cancel;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

using AnswerButton = std::pair<Answer, QMessageBox::StandardButton>;

/// Each answer and the button that gives it.
constexpr AnswerButton answerButtons[] = {
    {Answer::Ok, QMessageBox::Ok},
    {Answer::Yes, QMessageBox::Yes},
    {Answer::No, QMessageBox::No},
    {Answer::Cancel, QMessageBox::Cancel},
};

// Chooses the button that Enter presses. The box must already have its buttons, because the
// fallback asks which of them exist.
QMessageBox::StandardButton defaultButton(const QMessageBox& box, std::optional<Answer> answer)
{
    // The search result is used unchecked, so answerButtons needs a row for each Answer that can
    // arrive here.
    if (answer && *answer != Answer::Yes)
        return std::ranges::find(answerButtons, *answer, &AnswerButton::first)->second;
    // Answer::Yes and a missing answer both end here and take the affirmative button: on a box
    // with Ok and Cancel, either one gives Ok.
    return box.button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
}

/// A box closed by its close button or Escape answers Cancel.
Answer answerOf(int button)
{
    const auto* found = std::ranges::find(answerButtons, button, [](const AnswerButton& pair) {
        return static_cast<int>(pair.second);
    });
    return found == std::end(answerButtons) ? Answer::Cancel : found->first;
}

/// "Pages|*.htm;*.html" becomes "Pages (*.htm *.html)". Qt's dialog ignores the case of names.
QStringList nameFilters(const QString& filter)
{
    const QStringList fields = filter.split(u'|');
    QStringList filters;
    // Fields go in pairs of title and patterns. The bound drops a last title without patterns, and
    // an empty filter, which splits into one empty field, gives an empty list.
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        QString patterns = fields[i + 1].trimmed();
        // "*.*" would leave out names without a dot, so it becomes "*".
        patterns.replace(u';', u' ').replace("*.*", "*");
        // A title that already shows its patterns is cut at the parenthesis: "Pages (*.htm)|*.htm"
        // becomes "Pages (*.htm)", not a title with two lists.
        filters << QString("%1 (%2)").arg(fields[i].section(u'(', 0, 0).trimmed(), patterns);
    }
    return filters;
}

QFileDialog::FileMode fileMode(FileRequest::Mode mode)
{
    if (mode == FileRequest::Mode::OpenExisting)
        return QFileDialog::ExistingFile;
    return mode == FileRequest::Mode::OpenSeveral ? QFileDialog::ExistingFiles
                                                  : QFileDialog::AnyFile;
}

/// Qt's own default suffix would make it impossible to open a file that has no extension.
QString withDefaultExtension(const QString& path, const FileRequest& request)
{
    // Saving never counts as opening: with the default "htm", a name "notes" to save becomes
    // "notes.htm" even if a file "notes" exists.
    const bool opensFile = request.mode != FileRequest::Mode::Save && fileExists(path);
    if (opensFile || request.defaultExtension.isEmpty() || !extensionPart(path).isEmpty())
        return path;
    return path + u'.' + request.defaultExtension;
}

/// Qt's dialog gives sizes, kinds and dates room for shorter texts than its own.
void showWholeDetails(QFileDialog& dialog)
{
    constexpr QSize roomyDialog(820, 480);
    constexpr int firstDetail = 1; // Behind the names.
    // Takes the larger value of each dimension: a hint of 700 by 500 becomes 820 by 500.
    dialog.resize(dialog.sizeHint().expandedTo(roomyDialog));
    auto* details = dialog.findChild<QTreeView*>();
    if (!details)
        return;
    QHeaderView& header = *details->header();
    // A stretching last column would share the spare width, which is meant for the names in column
    // 0.
    header.setStretchLastSection(false);
    header.setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = firstDetail; column < header.count(); ++column)
        header.setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

} // namespace

Answer QtDesktop::messageBox(const Message& message)
{
    const auto [icon, kindName] = iconAndTitle(message.kind);
    QMessageBox box(icon, message.title.isEmpty() ? kindName : message.title, message.text,
                    standardButtons(message.buttons), dialogParent());
    // Left to itself, Qt guesses the format and would render a text that looks like HTML as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton(box, message.enterAnswer));
    return answerOf(execute(box));
}

std::optional<QString> QtDesktop::inputBox(const QString& title, const QString& prompt,
                                           const QString& text)
{
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(text);
    // An empty text that the user accepts is still a value; nullopt stands for giving up.
    if (execute(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<FileChoice> QtDesktop::chooseFiles(const FileRequest& request)
{
    const bool saving = request.mode == FileRequest::Mode::Save;
    const QString defaultTitle = saving ? "Save As" : "Open";
    // The folder in the file name comes first, then the requested folder, then the current one.
    QString folder = resolvePath(folderPart(request.fileName));
    if (folder.isEmpty())
        folder = request.folder.isEmpty() ? currentFolder() : resolvePath(request.folder);
    const QStringList filters = nameFilters(request.filter);

    QFileDialog dialog(dialogParent(), request.title.isEmpty() ? defaultTitle : request.title,
                       folder);
    // The dialog returns an existing name without a question, so a path chosen for saving may
    // belong to a file that is already there.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    showWholeDetails(dialog);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(fileMode(request.mode));
    dialog.setNameFilters(filters);
    if (dialog.fileMode() != QFileDialog::AnyFile)
        dialog.setDefaultSuffix(request.defaultExtension);
    dialog.selectFile(fileNamePart(request.fileName));
    if (execute(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Counts title and pattern pairs from zero, so the second pair gives 1. indexOf() gives -1
    // when nothing matches, as with an empty filter, and the return below raises that to 0.
    const auto filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    QStringList paths = dialog.selectedFiles();
    for (QString& path : paths)
        path = withDefaultExtension(path, request);
    return FileChoice{paths, std::max(0, filterIndex)};
}

std::optional<QColor> QtDesktop::chooseColor(const QColor& initial)
{
    QColorDialog dialog(initial, dialogParent());
    if (execute(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

bool QtDesktop::choosePrinter(QPrinter& printer, bool pageRange)
{
    // The dialog works on the caller's printer itself, so the accepted settings are in `printer`
    // on return.
    QPrintDialog dialog(&printer, dialogParent());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, pageRange);
    dialog.setMinMax(1, 9999);
    return execute(dialog) == QDialog::Accepted;
}

void QtDesktop::beep()
{
    QApplication::beep();
}

bool QtDesktop::launch(const QString& path, const QStringList& arguments)
{
    // The started program runs on independently of this one. True says only that it started, not
    // how it ended.
    return QProcess::startDetached(path, arguments);
}

} // namespace platform
