/*
 * Runs an installation from the user's click to its end, and undoes it on failure or cancellation.
 * A click creates the job, and the copying runs on the same thread, handling events between steps
 * so that Cancel can be pressed. The kit then pauses on `Timer2` before `finish`, while the other
 * variant goes straight on. `m_running` decides whether the closing button exits or cancels,
 * `CancelPending` carries the request to the job, and `attempt` is where a `Failure` from any step
 * ends up.
 */
#include "installer/form/setup_form.h"

#include "installer/form/backdrop.h"
#include "installer/form/copy_display.h"
#include "installer/form/setup_panel.h"
#include "installer/texts.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/interruptions.h"
#include "shared/utilities.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace installer {
namespace {

constexpr int blinkMilliseconds = 1000;
constexpr int groupDelayMilliseconds = 2000;
constexpr int titleMargin = 20;
constexpr int titleHeight = 100;
constexpr QColor causeColor(0xB0, 0x20, 0x18);

/// Tells the user about a list that is missing or bad.
std::optional<shared::SetupList> loadList(const Variant& variant)
{
    const QString file = platform::programFolder() + shared::setupListName;
    if (!shared::FileAvailable(file)) {
        platform::showError(variant.text(text::ListMissing));
        return std::nullopt;
    }
    std::optional<shared::SetupList> list;
    platform::reportingErrors([&] {
        using enum shared::SetupDialect;
        const shared::SetupDialect dialect = variant.isKit() ? Full : Reduced;
        // Kept in a local until it has passed the check, so a list that fails it never reaches the
        // form and the result stays empty.
        shared::SetupList read = shared::readSetupList(platform::readFile(file), dialect);
        shared::requireInstallable(read, dialect);
        list = std::move(read);
    });
    return list;
}

} // namespace

Tinstala::Tinstala(Variant variant, QWidget* owner)
    : QDialog(owner), m_variant(variant), m_list(loadList(variant)),
      Panel1(new SetupPanel(variant, this)),
      Timer1(createTimer("Timer1", blinkMilliseconds, &Tinstala::Timer1Timer)),
      Timer2(createTimer("Timer2", groupDelayMilliseconds, &Tinstala::Timer2Timer))
{
    setObjectName("instala");
    setWindowTitle(variant.text(text::Setup));
    setWindowIcon(QIcon(":/installer/icons/setup.svg"));
    connect(Panel1->Instala, &QPushButton::clicked, this,
            platform::guarded([this] { InstalaClick(); }));
    connect(Panel1->ButCerrar, &QPushButton::clicked, this, &Tinstala::cerrar);
    // The newest form takes over the handlers from any earlier one.
    s_interruptible = this;
    platform::onTermination([this] { interrupted(); });
    // Without its display the program is ended at once; the run is undone on the way out.
    platform::onAbruptExit([this] { m_job.reset(); });
    FormCreate();
}

Tinstala::~Tinstala()
{
    // Once no form is left, those end the program as they would without one.
    if (s_interruptible == this) {
        // Done only by the form that still holds the handlers; an older form that goes later must
        // not remove those of its successor.
        s_interruptible = nullptr;
        platform::onTermination({});
        platform::onAbruptExit({});
    }
}

void Tinstala::FormCreate()
{
    if (!m_list)
        return;
    // An installation into the proposed folder that was stopped is put back before anything else.
    if (const QStringList problems = Installation::recover(m_list->path.value_or(QString()));
        !problems.isEmpty())
        platform::showWarning(problems.join(u'\n'));
    if (m_list->path)
        Panel1->Edit1->setText(*m_list->path);
    Panel1->Edit1->setFocus();
    Panel1->Instala->setDefault(true);

    if (m_variant.isKit()) {
        // The backdrop has to exist before `coverScreen` changes the size, because `resizeEvent`
        // does nothing without it.
        createBackdrop(m_list->title.value_or(QString()));
        coverScreen(*this);
    } else {
        setWindowFlag(Qt::FramelessWindowHint);
        setFixedSize(Panel1->size());
        move(screen()->geometry().center() - rect().center());
    }
}

void Tinstala::createBackdrop(const QString& title)
{
    GradientFill1 = new TGradientFill(this);
    GradientFill1->setObjectName("GradientFill1");
    // A new child is stacked on top, so without this it would hide `Panel1`, which was created
    // earlier.
    GradientFill1->lower();
    RzTit = new TRzLabel(title, GradientFill1);
    RzTit->setObjectName("RzTit");
}

QTimer* Tinstala::createTimer(const char* name, int milliseconds, void (Tinstala::*handler)())
{
    auto* timer = new QTimer(this);
    timer->setObjectName(name);
    timer->setInterval(milliseconds);
    connect(timer, &QTimer::timeout, this,
            platform::guarded([this, handler] { (this->*handler)(); }));
    return timer;
}

void Tinstala::resizeEvent(QResizeEvent*)
{
    if (!GradientFill1)
        return;
    GradientFill1->setGeometry(rect());
    Panel1->move(shared::RoundToInt((width() - Panel1->width()) / 2.0),
                 shared::RoundToInt((height() - Panel1->height()) / 2.0));
    // The title is a child of the backdrop, which starts at the form's own origin, so the panel's
    // y can be used directly. A panel at y = 300 puts the title at 100.
    RzTit->setGeometry(titleMargin, shared::RoundToInt(Panel1->y() / 3.0),
                       width() - 2 * titleMargin, titleHeight);
}

void Tinstala::InstalaClick()
{
    if (!m_list)
        return;
    m_job = std::make_unique<Installation>(m_variant, *m_list, Panel1->Edit1->text());
    Panel1->copiando->reset(m_list->NeededSpace);
    Panel1->showStatus({});
    // Must come before the job starts: it clears an old cancel request and disables the button, so
    // events handled during the copy cannot start a second run.
    setRunning(true);
    attempt([&] {
        m_job->prepare();
        copyFiles();
        if (m_variant.isKit())
            Timer2->start();
        else
            finish();
    });
}

void Tinstala::copyFiles()
{
    Panel1->showStatus(m_variant.text(text::PleaseWait));
    const platform::BusyCursor hourglass;
    QCoreApplication::processEvents();

    const auto showFile = [this](const QString& name) {
        // `showFile` also makes the display visible, so for the other variant nothing here brings
        // it up.
        if (m_variant.isKit())
            Panel1->copiando->showFile(m_variant.text(text::CopyingFile) + name);
    };
    const auto showProgress = [this](qint64 copied) { Panel1->copiando->showProgress(copied); };
    const auto cancelled = [this] {
        // The click on Cancel is delivered here, and `cerrar` sets the flag that the next line
        // returns.
        QCoreApplication::processEvents();
        return CancelPending;
    };
    m_job->CopiaArchivos({showFile, showProgress, cancelled});
    platform::beep();
    Panel1->copiando->showComplete();
}

void Tinstala::Timer2Timer()
{
    // The timer repeats by default. Stopping it first also makes `cerrar` and `interrupted` see
    // that the pause is over and not call this again.
    Timer2->stop();
    Panel1->copiando->hide();
    if (!m_job)
        return;
    attempt([&] {
        // `finish` follows at once, so this relies on `cancel` leaving by an exception when the
        // run is to be undone.
        if (CancelPending)
            m_job->cancel();
        finish();
    });
}

void Tinstala::finish()
{
    // If this throws, the job is still held and `attempt` undoes it. Only after it returns is the
    // job released and the run marked as ended.
    const QStringList leftovers = m_job->createGroup();
    m_job.reset();
    // `setRunning` is not used here, because it would enable the install button and the folder
    // field again after a success.
    m_running = false;
    Panel1->showStatus(m_variant.text(text::Success));
    Panel1->ButCerrar->setText(m_variant.text(text::Exit));
    Panel1->informa->clear();
    Panel1->informa->setAutoFillBackground(false);
    Timer1->start();
    if (!leftovers.isEmpty() && !m_interrupted)
        platform::showWarning(leftovers.join(u'\n'));
}

void Tinstala::Timer1Timer()
{
    raise();
    // `isHidden` asks about the label's own state, so the line is on for one interval and off for
    // the next.
    Panel1->infoCopy->setVisible(Panel1->infoCopy->isHidden());
}

void Tinstala::cerrar()
{
    if (!m_running) {
        // The base class is named because the form's own `reject` calls `cerrar`, which would
        // recurse without end.
        QDialog::reject();
        return;
    }
    CancelPending = true;
    platform::beep();
    Panel1->showStatus(m_variant.text(text::Cancelling));
    // In the pause before the menu entries nothing more is written: the run ends at once.
    if (Timer2->isActive())
        Timer2Timer();
}

void Tinstala::interrupted()
{
    // Set before anything else, so that a failure caused by the cancellation closes the form in
    // `attempt` without a message.
    m_interrupted = true;
    if (!m_running) {
        QDialog::reject();
        return;
    }
    CancelPending = true;
    // A question asked meanwhile is answered as if cancelled; the run then ends.
    if (QWidget* question = QApplication::activeModalWidget(); question && question != this)
        question->close();
    if (Timer2->isActive())
        Timer2Timer();
}

void Tinstala::attempt(const std::function<void()>& step)
{
    try {
        step();
    } catch (const Failure& failure) {
        // The run is undone before the user is told, so the message appears when the files have
        // already been dealt with.
        m_job.reset();
        if (m_interrupted) {
            setRunning(false);
            QDialog::reject();
            return;
        }
        Panel1->copiando->hide();
        Panel1->showStatus(failure.what(), causeColor);
        for (const platform::Message& box : failure.boxes)
            platform::desktop().messageBox(box);
        // Comes after the boxes, so the install button stays disabled while they are open.
        setRunning(false);
    }
}

void Tinstala::setRunning(bool running)
{
    m_running = running;
    CancelPending = false;
    Panel1->Instala->setEnabled(!running);
    Panel1->Edit1->setEnabled(!running);
    Panel1->ButCerrar->setText(m_variant.text(running ? text::Cancel : text::ExitAfterFailure));
    if (!running)
        Panel1->Edit1->setFocus();
}

} // namespace installer
