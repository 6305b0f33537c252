#include "installer/form/setup_form.h"
#include "installer/texts.h"
#include "platform/application.h"

int main(int argc, char** argv)
{
    const platform::Application application(argc, argv);
    QApplication::setApplicationDisplayName("Setup");

    installer::Tinstala instala({installer::Product::Kit, installer::obS});
    if (instala.SetupIniMissing())
        return EXIT_FAILURE;
    instala.exec();
    return EXIT_SUCCESS;
}
