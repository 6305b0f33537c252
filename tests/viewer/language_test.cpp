/*
 * Checks the table of texts: LanguageCode selects the block that LoadLangStr() reads, and each
 * English text needs a Spanish and a German one.
 */
#include "viewer/language.h"

#include "tests/support/sandbox.h"

namespace viewer {
namespace {

TEST(Language, TheCodeSelectsTheBlockAndAnUnknownNumberIsEmpty)
{
    // Codes are matched with their case, so "##EN" is unknown and gives Spanish, as an empty code
    // does.
    const std::pair<const char*, const char*> cases[] = {
        {"", "¿Desea salir?"},
        {"##EN", "¿Desea salir?"},
        {"##gr", "Möchten Sie das Programm beenden?"},
        {"##en", "Do you want to exit?"}};
    for (const auto& [code, question] : cases) {
        LanguageCode = code;
        EXPECT_EQ(LoadLangStr(text::ExitQuestion), question);
        EXPECT_EQ(LoadLangStr(19), "");
    }
}

TEST(Language, EveryTextHasItsSpanishAndGermanSide)
{
    const auto textIn = [](const char* code, int number) {
        LanguageCode = code;
        return LoadLangStr(number);
    };
    int texts = 0;
    // Numbers without an English text are gaps and are skipped. The count checked afterwards keeps
    // the test from passing on an empty table.
    for (int number = 1; number < 1000; ++number) {
        if (textIn("##en", number).isEmpty())
            continue;
        ++texts;
        EXPECT_FALSE(textIn("", number).isEmpty()) << number;
        EXPECT_FALSE(textIn("##gr", number).isEmpty()) << number;
    }
    EXPECT_GT(texts, 90);
    EXPECT_EQ(textIn("", text::InstallerFileName), "instalar.exe");
    EXPECT_EQ(textIn("##gr", text::InstallerFileName), "setup.exe");
    EXPECT_EQ(textIn("", text::LanguageName), "español");
    // The calls before left LanguageCode on Spanish.
    useBuildLanguage();
    EXPECT_EQ(LoadLangStr(text::InstallerFileName), "setup.exe");
    EXPECT_FALSE(copyingVariant());
}

} // namespace
} // namespace viewer
