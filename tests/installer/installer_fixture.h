#pragma once

#include "installer/form/setup_form.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "tests/support/installing.h"
#include "tests/support/sandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

/// An installer's source folder and its form.
class InstallerFixture : public support::Sandbox {
protected:
    static inline const QString failed = "The installation failed";
    static inline const QString overwriteQuestion =
        "The directory already exists. \r\nDo You want overwrite the files?";

    static QString source(const QString& name) { return platform::programFolder() + name; }
    static QString home(const QString& name) { return QDir::homePath() + u'/' + name; }
    static bool isExecutable(const QString& path)
    {
        return QFile::permissions(path) & QFile::ExeOwner;
    }

    /// Long enough for mscompress, which garbles files under 16 bytes.
    static QByteArray contentOf(const QString& name) { return name.toLatin1().repeated(500); }

    /// Shows the form on a list whose lines are separated by "|", each with its line end.
    void open(const installer::Variant& variant, QByteArray list)
    {
        list.replace('|', "\r\n");
        if (!list.isEmpty() && !list.endsWith('\n'))
            list += "\r\n";
        openExactly(variant, list);
    }

    void openExactly(const installer::Variant& variant, const QByteArray& list)
    {
        write(source("setup.ini"), list);
        form = std::make_unique<installer::Tinstala>(variant);
        if (!form->SetupIniMissing())
            form->show();
    }

    /// Makes the disk fail that step of writing the file `name`.
    static void failWriting(const QString& name, platform::WriteStep failing)
    {
        platform::setWriteFault([=](const QString& path, platform::WriteStep step) {
            return step == failing && path.endsWith(u'/' + name);
        });
    }

    template <typename Control = QLabel>
    Control& control(const char* name) const
    {
        return *form->findChild<Control*>(name);
    }

    void pressEnter() const { QTest::keyClick(&control<QLineEdit>("Edit1"), Qt::Key_Return); }

    /// A whole run, without the pause before the menu entries.
    void install() const
    {
        pressEnter();
        auto& pause = control<QTimer>("Timer2");
        if (pause.isActive()) {
            pause.start(0);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !pause.isActive(); }, 60'000));
        }
    }

    bool succeeded() const { return control("infoCopy").text() == "Successful installation!"; }

    /// The run has failed with exactly these boxes, and the form is ready for another.
    void expectFailure(const QStringList& messages)
    {
        EXPECT_EQ(desktop.takeMessages(), messages);
        expectReady();
    }

    void expectReady() const
    {
        EXPECT_FALSE(succeeded());
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(control<QWidget>("Instala").isEnabled());
        EXPECT_TRUE(control<QWidget>("Edit1").isEnabled());
        EXPECT_TRUE(control<QWidget>("copiando").isHidden());
        EXPECT_EQ(control<QPushButton>("ButCerrar").text(), "Exit");
    }

    /// Installs over older copies of `files`, with each write failing in turn. A run ends in
    /// failure with the cause, the older files whole, or else in success, where only a second
    /// name for a replaced file could not be made or a replaced file could not be removed after.
    void expectEachFailedWriteReported(const installer::Variant& variant, const QByteArray& list,
                                       const QMap<QString, QByteArray>& files)
    {
        support::failEachWrite(
            [&] {
                // Each run takes the same steps: the menu is new to it.
                for (const QString& folder : {home(".local"), home(".config")})
                    QDir(folder).removeRecursively();
                for (const QString& file : files.keys())
                    write(file, "older");
                desktop.answers = {platform::Answer::Yes};
                open(variant, list);
                install();
            },
            [&] {
                using enum platform::WriteStep;
                const QStringList messages = desktop.takeMessages();
                const QString told = messages.join(u'\n');
                if (!succeeded()) {
                    EXPECT_TRUE(messages.last().startsWith(failed)) << told.toStdString();
                    EXPECT_TRUE(told.contains(": " + support::failedStepCause()));
                    expectReady();
                    for (const auto& [file, bytes] : files.asKeyValueRange())
                        EXPECT_EQ(read(file), "older");
                    EXPECT_EQ(hiddenEntries(), QStringList());
                    return;
                }
                for (const auto& [file, bytes] : files.asKeyValueRange())
                    EXPECT_EQ(read(file), bytes);
                if (support::failedStepKind() == Link) {
                    EXPECT_EQ(messages, QStringList{overwriteQuestion});
                    EXPECT_EQ(hiddenEntries(), QStringList());
                    return;
                }
                EXPECT_EQ(support::failedStepKind(), Remove);
                EXPECT_TRUE(told.contains(": " + support::failedStepCause())) << told.toStdString();
                // The next run finishes what is left.
                EXPECT_EQ(installer::Installation::recover(control<QLineEdit>("Edit1").text()),
                          QStringList());
                EXPECT_EQ(hiddenEntries(), QStringList());
            });
        EXPECT_TRUE(succeeded());
    }

    /// The installers' hidden folders and records anywhere in the home folder.
    static QStringList hiddenEntries()
    {
        QStringList found;
        QDirIterator entries(QDir::homePath(),
                             QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            if (const QString path = entries.next(); path.contains("/.scribant-"))
                found << path;
        }
        return found;
    }

    std::unique_ptr<installer::Tinstala> form;
};
