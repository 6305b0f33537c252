/*
 * Holds the installer's texts in English and Spanish in one table and looks them up by number. The
 * language is fixed at compile time by languageCode, so each call of obS gives the same language.
 */
#include "installer/texts.h"

#include <algorithm>
#include <string_view>

namespace installer {
namespace {

/// "##sp" selects Spanish, any other code English.
constexpr std::string_view languageCode = "##en";

// Both texts are needed in each entry, as obS does not fall back from one language to the other.
struct Entry {
    int number;
    const char* english;
    const char* spanish;
};

// The order is free, since the search goes from the start and the first match counts. Many texts
// are fragments that callers join with a name, so their blanks at the start or end belong to them:
// "File " + path + " is missing". The accented letters need this file to be saved as UTF-8, which
// is how QString reads a char pointer.
constexpr Entry entries[] = {
    {text::Success, "Successful installation!", "La instalación terminó exitosamente."},
    {text::CopyingFile, "Copying file ", "Copiando el archivo "},
    {text::IsMissing, " is missing", " no se encuentra"},
    {text::Cancelled, "Cancel by user", "Cancelado por el usuario"},
    {text::FolderExists, "The directory already exists. ",
     "El directorio especificado ya existe. "},
    {text::OverwriteQuestion, "Do You want overwrite the files?",
     "¿Quiere sobreescribir los archivos que contenga?"},
    {text::Disk, "Disk ", "El disco "},
    {text::InsufficientSpace, " has insufficient free space.",
     " no tiene suficiente espacio libre."},
    {text::Cancel, "Cancel", "Cancelar"},
    {text::PleaseWait, "Please wait a moment", "Espere un momento por favor"},
    {text::Failed, "The installation failed", "La instalación falló"},
    {text::NoSystemFolder, "Indeterminate WinSysDir",
     "El directorio Windows/System no pudo determinarse"},
    {text::NoWindowsFolder, "Indeterminate WinDir", "El directorio Windows no pudo determinarse"},
    {text::ChooseAnotherFolder, "Choose another directory for ", "Elija otro directorio para "},
    {text::ExitAfterFailure, "Exit", "Salir"},
    {text::ListMissing, "Missing SETUP.INI. Aborting...",
     "El archivo SETUP.INI no se encuentra. Instalación abortada."},
    {text::Cancelling, "Please wait a moment. Cancelling...",
     "Por favor espere un momento. Cancelando..."},
    {text::File, "File ", "El archivo "},
    {text::PathLabel, "Installation Path", "Directorio para la instalación"},
    {text::Instruction, "To begin the setup process, click the \"Setup\" button.",
     "Haga clic en \"Instalar\" para comenzar la instalación"},
    {text::Setup, "Setup", "Instalar"},
    {text::Exit, "Exit", "Salir"},
    {text::UnexpectedError, "The installation failed", "La instalación falló!"},
};

} // namespace

// A number without an entry gives an empty string and no error, so a new number in the header
// needs its entry here.
QString obS(int number)
{
    const Entry* entry = std::ranges::find(entries, number, &Entry::number);
    if (entry == std::end(entries))
        return {};
    return languageCode == "##sp" ? entry->spanish : entry->english;
}

} // namespace installer
