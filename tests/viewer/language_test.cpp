#include "viewer/language.h"

#include "tests/support/sandbox.h"

namespace viewer {
namespace {

TEST(Language, TheCodeSelectsTheBlockAndAnUnknownNumberIsEmpty)
{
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

} // namespace
} // namespace viewer
