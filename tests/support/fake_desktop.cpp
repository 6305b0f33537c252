/*
 * Plays the user's part in dialogs, so that tests run without anyone at the screen. A test fills
 * the queues first, the program's calls take from the front, and the test then reads what was
 * recorded. Each kind of question has its own queue, so order matters within a kind but not
 * between kinds.
 */
#include "tests/support/fake_desktop.h"

#include "platform/file_names.h"

#include <QPrinter>

namespace support {
namespace {

template <typename T>
std::optional<T> takeNext(std::deque<T>& queue)
{
    if (queue.empty())
        return std::nullopt;
    // Moved out first, since pop_front destroys the element.
    T next = std::move(queue.front());
    queue.pop_front();
    return next;
}

} // namespace

void FakeDesktop::willChoose(const QString& name, int filterIndex)
{
    fileChoices.push_back({{platform::resolvePath(name)}, filterIndex});
}

void FakeDesktop::willPrintTo(const QString& pdfFile)
{
    // The path is captured by value because the function runs after this call has returned. It
    // stays set, so it serves every later print dialog too, unlike a queued answer.
    printerSetup = [path = platform::resolvePath(pdfFile)](QPrinter& printer) {
        printer.setOutputFileName(path);
    };
}

QStringList FakeDesktop::takeMessages()
{
    QStringList texts;
    // The exchange empties the member before the loop, which keeps the old list alive until it
    // ends.
    for (const platform::Message& message : std::exchange(messages, {}))
        texts << message.text;
    return texts;
}

platform::Answer FakeDesktop::messageBox(const platform::Message& message)
{
    messages.push_back(message);
    // A box with one button uses up no queued answer, so tests need not queue one for it.
    if (message.buttons == platform::Buttons::Ok)
        return platform::Answer::Ok;
    // What Enter gives: the message's own choice if it has one, otherwise Ok or Yes by its
    // buttons.
    const platform::Answer enter = message.enterAnswer.value_or(
        message.buttons == platform::Buttons::OkCancel ? platform::Answer::Ok
                                                       : platform::Answer::Yes);
    return takeNext(answers).value_or(enterWhenUnanswered ? enter : platform::Answer::Cancel);
}

std::optional<QString> FakeDesktop::inputBox(const QString&, const QString&, const QString&)
{
    return takeNext(inputs);
}

std::optional<platform::FileChoice> FakeDesktop::chooseFiles(const platform::FileRequest& request)
{
    fileRequests.push_back(request);
    return takeNext(fileChoices);
}

std::optional<QColor> FakeDesktop::chooseColor(const QColor&)
{
    return takeNext(colors);
}

bool FakeDesktop::choosePrinter(QPrinter& printer, bool)
{
    if (!printerSetup)
        return false;
    printerSetup(printer);
    return true;
}

void FakeDesktop::beep()
{
    ++beeps;
}

bool FakeDesktop::launch(const QString& path, const QStringList& arguments)
{
    // Nothing is started; the caller is told that it was.
    launched.push_back(QStringList{path} + arguments);
    return true;
}

} // namespace support
