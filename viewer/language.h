#pragma once

#include <QString>

namespace viewer {

/// "##en" for English and "##gr" for German; any other code selects Spanish.
inline QString LanguageCode;
/// "##gr" lets the reader select and copy text; any other code does not.
inline QString VariantCode;

/// Sets both codes to those of this build.
void useBuildLanguage();

/// Whether `VariantCode` allows selecting text, with the copy and notepad buttons.
bool copyingVariant();

/// The text with that number in the language of `LanguageCode`; empty when there is none.
QString LoadLangStr(int number);

/// The numbers that the viewer asks for. The installer form has those from 401 to 435.
namespace text {
enum Number {
    FirstPageHint = 1,
    PreviousPageHint = 2,
    GotoPageHint = 3,
    NextPageHint = 4,
    LastPageHint = 5,
    PrintHint = 6,
    FindHint = 7,
    FontHint = 8,
    QuitHint = 9,
    HelpHint = 10,
    BackHint = 11,
    CloseHelpHint = 15,
    OpenHint = 16,
    NotepadHint = 17,
    CopyHint = 18,

    NewWindow = 20,
    Cascade = 21,
    Tile = 22,
    ArrangeIcons = 23,
    CloseWindows = 24,
    DuplicateWindow = 25,

    LanguageName = 99,
    ExitQuestion = 101,
    GoToPage = 102,
    GoTo = 103,
    Start = 107,
    PopUpWindow = 111,
    NoteHint = 112,
    NoteStatus = 113,
    DuplicateFailed = 115,
    Play = 116,
    PublicationFilter = 117,

    FontColor = 200,
    LinkColor = 201,
    FontSize = 202,
    Fonts = 203,
    Background = 204,
    Reset = 205,
    Ok = 206,
    Cancel = 207,
    FontDialogTitle = 208,
    BackgroundHint = 209,
    ColorHint = 210,

    FindTitle = 250,
    CaseSensitive = 251,
    WholeWords = 252,
    Pages = 253,
    From = 254,
    To = 255,
    All = 256,
    Find = 257,
    Close = 258,
    PageNumber = 259,
    WordTooShort = 262,
    Maximize = 263,
    Minimize = 264,
    ViewFoundWords = 270,
    FoundPageHint = 271,
    FindAgain = 272,

    WrongPageNumber = 292,
    SetupOf = 436,
    Error = 442,
    InstallerFileName = 446,
    ContactLine = 447,
    TooFewPages = 448,
};
} // namespace text

} // namespace viewer
