/*
 * Holds the viewer's and the installer's texts in three languages and picks one by number at run
 * time. LoadLangStr() finds the table row and reads LanguageCode on each call, so a text that a
 * control has already stored stays as it was when the code changes. VariantCode is separate from
 * the language and is read here by copyingVariant() alone. Both codes start out empty, which means
 * Spanish and no copying, so useBuildLanguage() has to run before the first text is fetched if the
 * build's language is wanted.
 */
#include "viewer/language.h"

#include <algorithm>

namespace viewer {
namespace {

// The codes are compared whole and with their case: "##EN" would not be English and would select
// Spanish.
constexpr QLatin1String englishCode("##en");
// Spanish has no constant of its own, since LoadLangStr() falls back to it for every other code.
constexpr QLatin1String germanCode("##gr");
// Differs from copyingVariantCode, and the comparison does not accept a partial match, so
// copyingVariant() is false after useBuildLanguage().
constexpr QLatin1String buildVariant("##ENgr");
// The same characters as germanCode, but matched against VariantCode: choosing German does not
// turn copying on, nor the reverse.
constexpr QLatin1String copyingVariantCode("##gr");

// One text in its three languages. A new row needs all three, as LoadLangStr() does not fall back
// to another language for a missing one.
struct Entry {
    // The key that callers pass to LoadLangStr(), named in text::Number for those the viewer asks
    // for; a change here needs the same change there.
    int number;
    // QString reads a plain char string as UTF-8, so the accented letters in these texts depend on
    // the literals being in that encoding.
    const char* english;
    const char* spanish;
    const char* german;
};

// Some texts are joined with a name or number, so the blanks at their ends belong to them: "Go to
// page " followed by 3 gives "Go to page 3". Others are more than display text: 446 is the file
// name that InstallerMode() compares with, and the bar in 117 parts the filter's label from its
// pattern. Numbers may have gaps and rows may stand in any order, but with a repeated number only
// the first row would be found.
constexpr Entry stringTable[] = {
    {1, "Go to first page", "Ir a la primera página", "Zur ersten Seite"},
    {2, "Go to previous page (^<-)", "Ir a la página anterior (^<-)", "Zur vorigen Seite (^<-)"},
    {3, "Go to page #", "Ir a la página n.º", "Zur Seite Nr."},
    {4, "Go to next page (^->)", "Ir a la página siguiente (^->)", "Zur nächsten Seite (^->)"},
    {5, "Go to last page", "Ir a la última página", "Zur letzten Seite"},
    {6, "Print (^P)", "Imprimir (^P)", "Drucken (^P)"},
    {7, "Find words (^F)", "Buscar palabras (^F)", "Wörter suchen (^F)"},
    {8, "Set colors and fonts", "Elegir colores y fuentes", "Farben und Schriften wählen"},
    {9, "Quit", "Salir", "Beenden"},
    {10, "About / Help", "Acerca de / Ayuda", "Info / Hilfe"},
    {11, "Back", "Atrás", "Zurück"},
    {15, "Close About / Help", "Cerrar Acerca de / Ayuda", "Info / Hilfe schließen"},
    {16, "Open publication", "Abrir publicación", "Publikation öffnen"},
    {17, "Start Notepad", "Abrir el bloc de notas", "Texteditor starten"},
    {18, "Copy selected text", "Copiar el texto seleccionado", "Markierten Text kopieren"},

    {20, "New window", "Nueva ventana", "Neues Fenster"},
    {21, "Cascade", "Cascada", "Überlappend"},
    {22, "Tile", "Mosaico", "Nebeneinander"},
    {23, "Arrange icons", "Organizar iconos", "Symbole anordnen"},
    {24, "Close windows", "Cerrar ventanas", "Fenster schließen"},
    {25, "Duplicate window", "Duplicar ventana", "Fenster duplizieren"},

    {99, "english", "español", "deutsch"},
    {101, "Do you want to exit?", "¿Desea salir?", "Möchten Sie das Programm beenden?"},
    {102, "Go to page ", "Ir a la página ", "Zur Seite "},
    {103, "Go to ", "Ir a ", "Zu "},
    {107, "Start ", "Iniciar ", "Starten: "},
    {111, "Pop-up window", "Ventana emergente", "Anmerkung"},
    {112, "Click to close", "Haga clic para cerrar", "Zum Schließen klicken"},
    {113, "Click to close", "Haga clic para cerrar", "Zum Schließen klicken"},
    {115, "Error Nº 1 (caption Form1)", "Error Nº 1 (título de Form1)",
     "Fehler Nr. 1 (Titel von Form1)"},
    {116, "Play ", "Reproducir ", "Abspielen: "},
    {117, "HTML Pubs. (*.pub)|*.pub", "Publicaciones HTML (*.pub)|*.pub",
     "HTML-Publikationen (*.pub)|*.pub"},

    {200, "Font Color", "Color del texto", "Textfarbe"},
    {201, "Link Color", "Color de los vínculos", "Linkfarbe"},
    {202, "Font Size", "Tamaño", "Schriftgröße"},
    {203, "Fonts", "Fuentes", "Schriften"},
    {204, "Background", "Fondo", "Hintergrund"},
    {205, "Reset", "Restablecer", "Zurücksetzen"},
    {206, "OK", "Aceptar", "OK"},
    {207, "Cancel", "Cancelar", "Abbrechen"},
    {208, "Edit default Font & Colors", "Fuente y colores predeterminados",
     "Standardschrift und -farben"},
    {209, "The back color is not allowed if any background image is defined",
     "El color de fondo no se aplica si hay una imagen de fondo",
     "Die Hintergrundfarbe gilt nicht, wenn ein Hintergrundbild festgelegt ist"},
    {210, "The change of color is not allowed if any background image is defined",
     "El cambio de color no se aplica si hay una imagen de fondo",
     "Die Farbänderung gilt nicht, wenn ein Hintergrundbild festgelegt ist"},

    {250, "Find Text", "Buscar texto", "Text suchen"},
    {251, "&Case sensitive", "Distinguir &mayúsculas", "&Groß-/Kleinschreibung"},
    {252, "&Whole words", "&Palabras completas", "Ganze &Wörter"},
    {253, " Pages: ", " Páginas: ", " Seiten: "},
    {254, "From:", "De:", "Von:"},
    {255, "to", "a", "bis"},
    {256, "All", "Todas", "Alle"},
    {257, "Find", "Buscar", "Suchen"},
    {258, "Close", "Cerrar", "Schließen"},
    {259, "Page Nº ", "Página Nº ", "Seite Nr. "},
    {260, "Founds: ", "Hallazgos: ", "Treffer: "},
    {261, "Not Found", "No encontrado", "Nicht gefunden"},
    {262, "Type a word longer than 2 characters", "Escriba una palabra de al menos 2 caracteres",
     "Geben Sie ein Wort mit mindestens 2 Zeichen ein"},
    {263, "Maximize", "Maximizar", "Maximieren"},
    {264, "Minimize", "Minimizar", "Minimieren"},
    {265, "Previous word found", "Hallazgo anterior", "Voriger Treffer"},
    {266, "Next word found", "Hallazgo siguiente", "Nächster Treffer"},
    {267, "First word found", "Primer hallazgo", "Erster Treffer"},
    {268, "Last word found", "Último hallazgo", "Letzter Treffer"},
    {269, " Page and position of found words", " Página y posición de los hallazgos",
     " Seite und Stelle der Treffer"},
    {270, "Click to view found word(s)", "Haga clic para ver los hallazgos",
     "Klicken, um die Treffer zu sehen"},
    {271, "Page number and found word", "Número de página y palabra hallada",
     "Seitenzahl und gefundenes Wort"},
    {272, "Find again", "Buscar siguiente", "Weitersuchen"},

    {292, "Wrong page number", "Número de página incorrecto", "Ungültige Seitenzahl"},

    {403, "Successful installation!", "¡Instalación completada!", "Installation erfolgreich!"},
    {406, " is missing", " no se encuentra", " fehlt"},
    {409, "Bad SETUP.INI", "SETUP.INI incorrecto", "SETUP.INI ist fehlerhaft"},
    {411, "Cancel by user", "Cancelado por el usuario", "Vom Benutzer abgebrochen"},
    {412, "The directory already exists. ", "El directorio ya existe. ",
     "Das Verzeichnis ist bereits vorhanden. "},
    {413, "Do You want overwrite the files?", "¿Desea sobrescribir los archivos?",
     "Möchten Sie die Dateien überschreiben?"},
    {414, "Disk ", "El disco ", "Laufwerk "},
    {415, " has insufficient free space.", " no tiene espacio suficiente.",
     " hat zu wenig freien Speicherplatz."},
    {416, "Cancel", "Cancelar", "Abbrechen"},
    {417, "Please wait a moment", "Espere un momento", "Bitte warten"},
    {418, "Unable to create directory: ", "No se puede crear el directorio: ",
     "Das Verzeichnis kann nicht angelegt werden: "},
    {419, "The installation failed", "La instalación ha fallado",
     "Die Installation ist fehlgeschlagen"},
    {420, "Indeterminate WinSysDir", "Directorio del sistema desconocido",
     "Systemverzeichnis unbekannt"},
    {421, "Indeterminate WinDir", "Directorio de Windows desconocido",
     "Windows-Verzeichnis unbekannt"},
    {422, "Choose another directory for ", "Elija otro directorio para ",
     "Wählen Sie ein anderes Verzeichnis für "},
    {423, "Exit", "Salir", "Beenden"},
    {425, "Missing SETUP.INI. Aborting...", "Falta SETUP.INI. Instalación abortada.",
     "SETUP.INI fehlt. Die Installation wird abgebrochen."},
    {426, "Please wait a moment. Cancelling...", "Espere un momento. Cancelando...",
     "Bitte warten. Es wird abgebrochen..."},
    {427, "File ", "El archivo ", "Die Datei "},
    {429, "Installation Path", "Ruta de instalación", "Installationspfad"},
    {430, "To begin the setup process, click the \"Setup\" button.",
     "Para empezar la instalación, pulse el botón \"Instalar\".",
     "Klicken Sie auf \"Installieren\", um zu beginnen."},
    {431, "Setup", "Instalar", "Installieren"},
    {432, "Exit", "Salir", "Beenden"},
    {435, "The installation failed", "La instalación ha fallado",
     "Die Installation ist fehlgeschlagen"},
    {436, "Setup of ", "Instalación de ", "Installation von "},

    {442, "Error", "Error", "Fehler"},
    {446, "setup.exe", "instalar.exe", "setup.exe"},
    {447, "Talvery QXViewer · info@talvery.example", "Talvery QXViewer · info@talvery.example",
     "Talvery QXViewer · info@talvery.example"},
    {448,
     "Add another article to the publication (minimum: 2 articles). This program will be closed.",
     "Añada otro artículo a la publicación (mínimo: 2 artículos). El programa se cerrará.",
     "Fügen Sie der Publikation einen Artikel hinzu (mindestens 2). Das Programm wird beendet."},
};

} // namespace

void useBuildLanguage()
{
    // Must be set before InstallerMode() is asked: English expects "setup.exe", while an empty
    // code would expect "instalar.exe".
    LanguageCode = englishCode;
    VariantCode = buildVariant;
}

bool copyingVariant()
{
    return VariantCode == copyingVariantCode;
}

QString LoadLangStr(int number)
{
    // A linear search by the number member; the result is the end of the table when no row
    // matches, and has to be tested before it is read.
    const auto* entry = std::ranges::find(stringTable, number, &Entry::number);
    // An unknown number such as 12 shows up as an empty text, not as an error.
    if (entry == std::end(stringTable))
        return {};
    // Number 9 gives "Quit" for "##en", "Beenden" for "##gr" and "Salir" for anything else, an
    // empty code included.
    if (LanguageCode == englishCode)
        return entry->english;
    return LanguageCode == germanCode ? entry->german : entry->spanish;
}

} // namespace viewer
