#include "installer/texts.h"
#include "tests/installer/installer_fixture.h"

#include <QImage>
#include <QProcess>
#include <QTest>

#include <iostream>

using testing::Contains;

namespace {

const installer::Variant publication{installer::Product::Publication, installer::obS};

struct Setting {
    const char* name;
    installer::Variant variant;
    QByteArray list;
    /// The files of the source folder, but the list, before they are packed.
    QStringList sources;
};

const Setting settings[] = {
    {"Kit",
     installer::kitVariant(),
     "app|app.hlp|lib.dll, S|tool.EXE,   w|[SIZE]|12500|[GROUP]|My Tools|[ICON]|My Tool|[EXE]|app|"
     "[EXE]|tool.exe|[SETUPTIT]|My Tool 1.0|[PATH]|c:\\my\\tool",
     {"app", "app.hlp", "lib.dll", "tool.EXE"}},
    {"Publication",
     publication,
     "BOOK.PUB|one, two.hte|[GROUP]|Books|[ICON]|Roses|[EXE]|roses.exe|[PATH]|c:\\QXPub",
     {"BOOK.PUB", "one, two.hte", "Setup.exe"}},
};

void PrintTo(const Setting& setting, std::ostream* out)
{
    *out << setting.name;
}

/// What a child installer printed, and whether it was killed.
struct Child {
    bool killed = false;
    QStringList lines;
};

/// A re-install that is stopped from outside at one of its steps, in a program of its own, and the
/// runs after it. Between the runs the disk and the menu are compared with the earlier
/// installation and with the newer one.
class StoppedRun : public InstallerFixture, public testing::WithParamInterface<Setting> {
protected:
    StoppedRun()
    {
        write(path("newer/setup.ini"), listBytes());
        writeSources(platform::programFolder(), "");
        writeSources(path("newer/"), "newer ");
        installEarlier();
        m_earlier = support::diskSnapshot(QDir::homePath());
        EXPECT_THAT(run("install").lines, Contains("status: Successful installation!"));
        m_newer = support::diskSnapshot(QDir::homePath());
    }

    QByteArray listBytes() const
    {
        return QByteArray(GetParam().list).replace('|', "\r\n") + "\r\n";
    }

    void writeSources(const QString& folder, const QByteArray& prefix) const
    {
        const bool kit = GetParam().variant.isKit();
        for (const QString& name : GetParam().sources) {
            const QByteArray bytes = prefix + contentOf(name);
            write(folder + (kit ? name.chopped(1) + u'_' : name),
                  kit ? support::packed(bytes) : bytes);
        }
        QImage(16, 16, QImage::Format_Mono).save(folder + "icon.ico");
    }

    void installEarlier()
    {
        QDir(QDir::homePath()).removeRecursively();
        QDir().mkpath(QDir::homePath());
        open(GetParam().variant, GetParam().list);
        install();
        ASSERT_TRUE(succeeded());
        form.reset();
    }

    /// Runs the child installer on the newer files, through `wrapper` where one is given.
    Child run(const QString& mode, const QStringList& wrapper = {},
              const QStringList& environment = {}) const
    {
        QProcess child;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const QString& variable : environment)
            variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        child.setProcessEnvironment(variables);
        const QStringList arguments{GetParam().variant.isKit() ? "kit" : "publication", mode,
                                    path("newer")};
        if (wrapper.isEmpty())
            child.start(CHILD_INSTALLER, arguments);
        else
            child.start(wrapper[0], wrapper.mid(1) + QStringList(CHILD_INSTALLER) + arguments);
        EXPECT_TRUE(child.waitForFinished(60'000));
        return {child.exitStatus() == QProcess::CrashExit,
                QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)};
    }

    /// How many steps that change the disk the re-install takes.
    int stepCount()
    {
        installEarlier();
        const QStringList lines = run("install").lines;
        return lines.isEmpty() ? 0 : lines.back().section(u' ', 1).toInt();
    }

    /// How many renames the re-install makes.
    int renameCount(const QStringList& straceOptions)
    {
        installEarlier();
        const QString trace = path("trace");
        run("install",
            QStringList{"strace", "-f", "-o", trace, "-e", "trace=rename,link"} + straceOptions);
        return int(read(trace).count("rename("));
    }

    /// For each point from 1 to `count`, stops the re-install there with `stop` and gives what the
    /// next run found and left: "earlier" or "newer". The run after that installs the newer files.
    /// With `settled`, the stopped run has put things straight itself.
    QStringList stopEach(int count, const std::function<Child(int point)>& stop, bool settled)
    {
        EXPECT_GT(count, 0);
        QStringList outcomes;
        const auto outcome = [&] {
            const auto now = support::diskSnapshot(QDir::homePath());
            return now == m_earlier ? "earlier" : now == m_newer ? "newer" : "a mix";
        };
        for (int point = 1; point <= count; ++point) {
            SCOPED_TRACE("stopped at " + std::to_string(point));
            installEarlier();
            const Child stopped = stop(point);
            EXPECT_NE(stopped.killed, settled);
            if (settled) {
                EXPECT_NE(outcome(), "a mix");
            }
            EXPECT_EQ(run("open").lines.filter("message: "), QStringList());
            outcomes << outcome();
            EXPECT_NE(outcomes.back(), "a mix");
            EXPECT_THAT(run("install").lines, Contains("status: Successful installation!"));
            EXPECT_EQ(differencesFrom(m_newer), QStringList());
        }
        return outcomes;
    }

    /// Stops the re-install with `signal` at each of its steps in turn, by its own hand.
    std::string stopAtEachStep(const QString& signal)
    {
        const QStringList outcomes = stopEach(
            stepCount(),
            [&](int point) {
                return run(
                    "install", {},
                    {"CHILD_STOP_AT=" + QString::number(point), "CHILD_STOP_WITH=" + signal});
            },
            signal != "KILL");
        return summary(outcomes);
    }

    /// The entries of the home folder that are not as in `expected`.
    static QStringList differencesFrom(const QMap<QString, QByteArray>& expected)
    {
        QMap<QString, QByteArray> now = support::diskSnapshot(QDir::homePath());
        QStringList differences;
        for (const auto& [path, entry] : expected.asKeyValueRange()) {
            if (now.take(path) != entry)
                differences << path;
        }
        return differences + now.keys();
    }

    /// "1-3 earlier, 4 newer": what the next run left after a stop at each point.
    static std::string summary(const QStringList& outcomes)
    {
        QStringList parts;
        for (qsizetype first = 0; first < outcomes.size();) {
            qsizetype last = first;
            while (last + 1 < outcomes.size() && outcomes[last + 1] == outcomes[first])
                ++last;
            parts << (first == last ? QString::number(first + 1)
                                    : QString("%1-%2").arg(first + 1).arg(last + 1)) +
                         u' ' + outcomes[first];
            first = last + 1;
        }
        return parts.join(", ").toStdString();
    }

    static bool straceWorks()
    {
        static const bool works = QProcess::execute("strace", {"-o", "/dev/null", "true"}) == 0;
        return works;
    }

    QMap<QString, QByteArray> m_earlier;
    QMap<QString, QByteArray> m_newer;
};

} // namespace

TEST_P(StoppedRun, KilledAtAnyStepIsPutBackOrFinishedByTheNextRun)
{
    std::cout << GetParam().name << ", killed at step: " << stopAtEachStep("KILL") << '\n';
}

TEST_P(StoppedRun, TerminatedAtAnyStepEndsAsCancelledOrAsInstalled)
{
    std::cout << GetParam().name << ", terminated at step: " << stopAtEachStep("TERM") << '\n';
}

TEST_P(StoppedRun, StoppedAtEachRenameIsPutBackByTheNextRun)
{
    if (!straceWorks())
        GTEST_SKIP() << "strace cannot trace a program here";
    // Also where the earlier files cannot have second names and must be moved aside.
    for (const QStringList& disk : {QStringList(), QStringList{"-e", "inject=link:error=EPERM"}}) {
        for (const char* signal : {"SIGKILL", "SIGTERM"}) {
            SCOPED_TRACE(signal + disk.join(u' ').toStdString());
            const QStringList outcomes = stopEach(
                renameCount(disk),
                [&](int point) {
                    const QString inject =
                        QString("inject=rename:signal=%1:when=%2").arg(signal).arg(point);
                    return run("install", QStringList{"strace", "-f", "-o", "/dev/null", "-e",
                                                      "trace=rename,link", "-e", inject} +
                                              disk);
                },
                QString(signal) == "SIGTERM");
            std::cout << GetParam().name << ", " << signal << " at rename"
                      << (disk.isEmpty() ? "" : " (moved aside)") << ": " << summary(outcomes)
                      << '\n';
        }
    }
}

/// The kit, which waits two seconds between its files and its menu entries.
using StoppedKit = StoppedRun;

TEST_P(StoppedKit, AHangUpOrALostDisplayEndsTheRunAsCancelled)
{
    installEarlier();
    const Child hungUp = run("install", {}, {"CHILD_STOP_AT=10", "CHILD_STOP_WITH=HUP"});
    EXPECT_FALSE(hungUp.killed);
    EXPECT_EQ(differencesFrom(m_earlier), QStringList());

    QProcess display;
    display.start("Xvfb", {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
    if (!display.waitForReadyRead(10'000))
        GTEST_SKIP() << "no X server starts here";
    installEarlier();
    QProcess child;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert("DISPLAY",
                     u':' + QString::fromLatin1(display.readAllStandardOutput().trimmed()));
    variables.insert("QT_QPA_PLATFORM", "xcb");
    variables.insert("CHILD_KEEP_PAUSE", "1");
    child.setProcessEnvironment(variables);
    child.start(CHILD_INSTALLER, {"kit", "install", path("newer")});
    // In the pause every file is written under its hidden name.
    const QString lastFile = home(".local/share/scribant/");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList hidden =
                QDir(lastFile).entryList({".scribant-install-*"}, QDir::Dirs | QDir::Hidden);
            return !hidden.isEmpty() && QFileInfo::exists(lastFile + hidden[0] + "/3");
        },
        60'000));
    display.kill();
    display.waitForFinished();
    EXPECT_TRUE(child.waitForFinished(60'000));
    // As Qt ends a program that has lost its display.
    EXPECT_EQ(child.exitCode(), 1);
    EXPECT_EQ(differencesFrom(m_earlier), QStringList());
}

const auto settingName = [](const testing::TestParamInfo<Setting>& info) {
    return std::string(info.param.name);
};
INSTANTIATE_TEST_SUITE_P(, StoppedRun, testing::ValuesIn(settings), settingName);
INSTANTIATE_TEST_SUITE_P(, StoppedKit, testing::Values(settings[0]), settingName);
