/*
 * Shows a line of text and wipes it on a repeating timer, unless the text is a lasting one or
 * StatusHold is set. The timer runs from construction and is not restarted for a new text, which
 * may therefore go almost at once or stay for three seconds. Moving the mouse over the label
 * clears even a lasting text.
 */
#include "viewer/page/status_panel.h"

#include "viewer/language.h"

#include <utility>

namespace viewer {
namespace {

constexpr std::chrono::seconds clearingInterval(3);
constexpr int textIndent = 5;
constexpr QRgb navy = 0x000080;
constexpr int darkBelow = 128;

/// The first and last numbers of the texts that the timer leaves alone.
constexpr std::pair<int, int> lastingTexts[] = {{text::FirstPageHint, text::CopyHint},
                                                {text::NoteStatus, text::NoteStatus},
                                                {text::Close, text::ViewFoundWords}};

bool isLasting(const QString& status)
{
    for (const auto& [first, last] : lastingTexts) {
        for (int number = first; number <= last; ++number) {
            if (status == LoadLangStr(number))
                return true;
        }
    }
    return false;
}

} // namespace

StatusPanel::StatusPanel(QWidget* parent) : QLabel(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setTextFormat(Qt::PlainText);
    setIndent(textIndent);
    // Without tracking, Qt reports mouse moves only while a button is down.
    setMouseTracking(true);
    // Navy cannot be read on a dark desktop theme.
    if (QPalette colors = palette(); colors.window().color().lightness() >= darkBelow) {
        colors.setColor(QPalette::WindowText, navy);
        setPalette(colors);
    }
    Timer1.callOnTimeout(this, &StatusPanel::Timer1Timer);
    Timer1.start(clearingInterval);
}

void StatusPanel::Timer1Timer()
{
    // Each tick uses up the hold, so a held text that is not lasting goes three to six seconds
    // after it was set.
    if (!std::exchange(StatusHold, false) && !isLasting(text()))
        clear();
}

void StatusPanel::mouseMoveEvent(QMouseEvent*)
{
    clear();
}

} // namespace viewer
