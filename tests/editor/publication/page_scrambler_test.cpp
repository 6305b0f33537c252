/*
 * A scrambled copy of a page is made only from a saved page, replaces a file only after a yes, and
 * leaves the old target whole when it fails.
 */
#include "editor/publication/page_scrambler.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "shared/formats/hte_cipher.h"
#include "tests/editor/editor_fixture.h"

namespace editor {
namespace {

using PageScrambler = EditorFixture;

TEST_F(PageScrambler, ReplacesAFileOnlyWithConsent)
{
    const QString page = write("a.htm", "<P>text");
    write("b.hte", "old");

    // The chosen extension gives way to `.hte`, so `b.txt` meets the existing `b.hte`. With no
    // answer queued, the question counts as refused.
    desktop.willChoose("b.txt");
    saveEncryptedCopy(page);
    EXPECT_EQ(desktop.fileRequests.back().fileName, path("a.hte"));
    EXPECT_EQ(desktop.takeMessages(), QStringList{"File exists. Overwrite?"});
    EXPECT_EQ(read("b.hte"), "old");

    desktop.willChoose("b");
    desktop.answers = {platform::Answer::Yes};
    saveEncryptedCopy(page);
    EXPECT_EQ(read("b.hte"), shared::HteCipher::scramble("<P>text"));
    EXPECT_EQ(desktop.takeMessages(), QStringList{"File exists. Overwrite?"});

    // The author chose that name, and Enter agrees.
    write("b.hte", "old");
    desktop.willChoose("b");
    desktop.enterWhenUnanswered = true;
    saveEncryptedCopy(page);
    EXPECT_EQ(read("b.hte"), shared::HteCipher::scramble("<P>text"));
    EXPECT_EQ(desktop.takeMessages(), QStringList{"File exists. Overwrite?"});

    // `B` becomes `B.hte`, which is the source itself in other letter case, and is refused before
    // any question.
    desktop.willChoose("B");
    EXPECT_THROW(saveEncryptedCopy(path("b.hte")), platform::FileError);
    EXPECT_EQ(desktop.takeMessages(), QStringList());
}

TEST_F(PageScrambler, TheCommandGoesOnOnlyWhenThePageWasSaved)
{
    start();
    run(Command::New);
    // The page has no name yet, so the one request is for saving it. As no file is chosen, no
    // request for the copy follows.
    run(Command::SaveEncrypted);
    EXPECT_EQ(desktop.fileRequests.size(), 1);

    openPage("a.htm", "old");
    memo().setText(u"new");
    // With every write failing, the page cannot be saved, and the count of requests stays at one.
    platform::setWriteFault([](const QString&, platform::WriteStep) { return true; });
    run(Command::SaveEncrypted);
    EXPECT_EQ(desktop.fileRequests.size(), 1);

    platform::setWriteFault({});
    desktop.willChoose("a.hte");
    run(Command::SaveEncrypted);
    EXPECT_EQ(shared::HteCipher::restore(read("a.hte")), read("a.htm"));
    EXPECT_TRUE(read("a.htm").startsWith("new"));
}

TEST_F(PageScrambler, AFailureLeavesTheTargetWhole)
{
    write("a.htm", "new");
    write("a.hte", "old");
    // Source and target are the same file here, so writing the target would destroy what is being
    // read.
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
