#include "editor/publication/page_scrambler.h"

#include "platform/errors.h"
#include "shared/formats/hte_cipher.h"
#include "tests/support/sandbox.h"

namespace editor {
namespace {

using PageScrambler = support::Sandbox;

TEST_F(PageScrambler, ReplacesAFileOnlyWithConsent)
{
    const QString page = write("a.htm", "<P>text");
    write("b.hte", "old");

    desktop.willChoose("b.txt");
    saveEncryptedCopy(page);
    EXPECT_EQ(desktop.fileRequests.back().fileName, path("a.hte"));
    EXPECT_EQ(desktop.takeMessages(), QStringList{"File exists. Overwrite?"});
    EXPECT_EQ(read("b.hte"), "old");

    desktop.willChoose("b");
    desktop.answers = {platform::Answer::Yes};
    saveEncryptedCopy(page);
    EXPECT_EQ(read("b.hte"), shared::HteCipher::scramble("<P>text"));
}

TEST_F(PageScrambler, AFailureLeavesTheTargetWhole)
{
    write("a.htm", "new");
    write("a.hte", "old");
    EXPECT_THROW(encArchi("A.HTE", "a.hte"), platform::FileError);
    EXPECT_THROW(encArchi("missing.htm", "a.hte"), platform::FileError);
    support::failEachWrite([] { platform::reportingErrors([] { encArchi("a.htm", "a.hte"); }); },
                           [&] {
                               EXPECT_EQ(desktop.takeMessages().size(), 1);
                               EXPECT_EQ(read("a.hte"), "old");
                           });
}

} // namespace
} // namespace editor
