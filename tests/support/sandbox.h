#pragma once

#include "platform/files.h"
#include "tests/support/fake_desktop.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <functional>

// How failed expectations show Qt's strings.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

namespace support {

/// A test with a fake desktop and three empty folders of its own: the home folder, the program's
/// folder and the current folder.
class Sandbox : public testing::Test {
protected:
    Sandbox();
    ~Sandbox() override;

    /// The absolute path of `name` in the folder that was current at the start.
    QString path(const QString& name = {}) const;

    /// Writes a file there under exactly that name, with its folders, and gives its path.
    QString write(const QString& name, const QByteArray& bytes) const;
    /// The bytes of exactly that file; the test fails when there is none.
    QByteArray read(const QString& name) const;

    FakeDesktop desktop;

private:
    QTemporaryDir m_root;
    QString m_previousFolder;
    QByteArray m_previousHome;
};

/// A file of the source tree, and one of the build's bin folder.
QString sourceFile(const QString& name);
QString builtFile(const QString& name);

/// The text of each page of a PDF file.
QStringList pdfPages(const QString& file);

/// Runs `work` once for each of its steps that change the disk, with that step failing, and calls
/// `check` after each such run. Ends with the first run that has no step left to fail.
void failEachWrite(const std::function<void()>& work, const std::function<void()>& check);

/// In `check`: the system's words for the step that failed, such as "No space left on device".
QString failedStepCause();
/// In `check`: the kind of step that failed.
platform::WriteStep failedStepKind();

} // namespace support
