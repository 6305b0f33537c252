/*
 * Runs the kit's installer form; if SetupIniMissing() returns true, the process ends with a
 * failure code before the form is run.
 */
#include "installer/form/setup_form.h"
#include "platform/application.h"

int main(int argc, char** argv)
{
    // Must exist before the form, as Qt allows no widget without an application object.
    const platform::Application application(argc, argv);
    QApplication::setApplicationName("Setup");

    installer::Tinstala instala(installer::kitVariant());
    if (instala.SetupIniMissing())
        return EXIT_FAILURE;
    instala.exec();
    return EXIT_SUCCESS;
}
