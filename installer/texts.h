#pragma once

#include <QString>

namespace installer {

/// The numbers of the installer's texts. The viewer's table has the same ones.
namespace text {
enum Number {
    Success = 403,
    CopyingFile = 404,
    IsMissing = 406,
    Cancelled = 411,
    FolderExists = 412,
    OverwriteQuestion = 413,
    Disk = 414,
    InsufficientSpace = 415,
    Cancel = 416,
    PleaseWait = 417,
    Failed = 419,
    NoSystemFolder = 420,
    NoWindowsFolder = 421,
    ChooseAnotherFolder = 422,
    ExitAfterFailure = 423,
    ListMissing = 425,
    Cancelling = 426,
    File = 427,
    PathLabel = 429,
    Instruction = 430,
    Setup = 431,
    Exit = 432,
    UnexpectedError = 435,
};
} // namespace text

/// The text of `setup` with that number; empty when there is none.
QString obS(int number);

} // namespace installer
