/*
 * Decides by the program's file name whether to act as an installer, and runs the installer form
 * over a blue title screen. The language must be set before InstallerMode(), since the name it
 * compares with comes from the string table.
 */
#include "viewer/installer_mode.h"

#include "installer/form/backdrop.h"
#include "installer/form/setup_form.h"
#include "platform/file_names.h"
#include "platform/fonts.h"
#include "shared/utilities.h"
#include "viewer/language.h"

#include <QLabel>

namespace viewer {
namespace {

constexpr QColor backgroundColor(0x17, 0x45, 0x9E);
constexpr int titleWidth = 512;
constexpr int titlePixels = 24;

/// The main window in installer mode: blue, with nothing but the title panel.
class TitleScreen : public QWidget {
public:
    TitleScreen() : infoCopy(new QLabel(this))
    {
        setAutoFillBackground(true);
        QPalette colors = palette();
        colors.setColor(QPalette::Window, backgroundColor);
        infoCopy->setObjectName("infoCopy");
        infoCopy->setTextFormat(Qt::PlainText);
        infoCopy->setAlignment(Qt::AlignCenter);
        infoCopy->setWordWrap(true);
        QFont font(platform::fontFamily("Times New Roman"), -1, QFont::Bold, true);
        font.setPixelSize(titlePixels);
        infoCopy->setFont(font);
        colors.setColor(QPalette::WindowText, Qt::white);
        setPalette(colors);
        installer::coverScreen(*this);
    }

    // Does not lay the label out again: its height is taken from the text at the next resize, so
    // the title is set before the screen is shown.
    void setTitle(const QString& title)
    {
        setWindowTitle(title);
        infoCopy->setText(title);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // A screen of 1024 by 768 puts the label at x = (1024 - 512) / 2 = 256 and y = 768 / 7,
        // about 110.
        infoCopy->setGeometry(shared::RoundToInt((width() - titleWidth) / 2.0),
                              shared::RoundToInt(height() / 7.0), titleWidth,
                              infoCopy->heightForWidth(titleWidth));
    }

private:
    QLabel* infoCopy;
};

} // namespace

bool InstallerMode()
{
    const QString name = platform::fileNamePart(platform::programFile());
    return name.compare(LoadLangStr(text::InstallerFileName), Qt::CaseInsensitive) == 0;
}

bool runInstaller()
{
    TitleScreen screen;
    installer::Tinstala instala({installer::Product::Publication, LoadLangStr}, &screen);
    const auto& list = instala.list();
    if (!list)
        return false;

    // Without a title in the list and with the first caption "Book" this reads "Setup of Book" in
    // English; an empty caption list adds nothing.
    screen.setTitle(list->title.value_or(LoadLangStr(text::SetupOf)) + list->IconCaptions.value(0));
    screen.setWindowIcon(instala.windowIcon());
    screen.show();
    instala.exec();
    // Says that the form was run, not that the installation succeeded.
    return true;
}

} // namespace viewer
