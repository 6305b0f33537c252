/*
 * Checks that scrambled pages can be restored, whole or in parts, and that the stored form keeps
 * the length and the line feeds. Random pages come from fixed seeds, so a failure can be repeated.
 */
#include "shared/formats/hte_cipher.h"

#include "shared/wide_vectors.h"

#include "tests/support/sandbox.h"

#include <QRandomGenerator>

namespace shared {
namespace {

TEST(HteCipher, StoresTheBytesThatOtherReadersExpect)
{
    // The byte 0xFF is stored as ff the first time and as 06 the second, so the result depends on
    // the place as well as the value. The line end passes through as 0d0a.
    EXPECT_EQ(HteCipher::scramble("<HTML>\r\n\xFF\xFA\xFF\xFE!").toHex(),
              "444f58534c400d0afffd060529");
}

TEST(HteCipher, RestoresPagesOfEveryLengthAndLineLength)
{
    QRandomGenerator random(1);
    for (const int length : {0, 1, 15, 16, 17, 33, 1000, 70000}) {
        for (const int lineLength : {2, 20, 500}) {
            QByteArray page(length, Qt::Uninitialized);
            for (char& byte : page) {
                // One byte in lineLength is a line end on average. The others start at 32, since
                // control bytes come back as blanks and the page would not compare equal.
                byte = random.bounded(lineLength) == 0 ? "\r\n"[random.bounded(2)]
                                                       : random.bounded(32, 256);
            }
            const QByteArray stored = HteCipher::scramble(page);
            EXPECT_EQ(stored.size(), page.size());
            EXPECT_EQ(stored.count('\n'), page.count('\n'));
            EXPECT_TRUE(HteCipher::restore(stored) == page) << length << ' ' << lineLength;
        }
    }
}

TEST(HteCipher, ControlBytesBecomeBlanksAndLeaveTheRestReadable)
{
    for (char control = 0; control < ' '; ++control) {
        // Line ends are kept as they are and 26 ends the page, so these three do not turn into
        // blanks.
        if (control == '\r' || control == '\n' || control == 26)
            continue;
        const QByteArray page = QByteArray(40, control) + "<P>rest";
        EXPECT_EQ(HteCipher::restore(HteCipher::scramble(page)), QByteArray(40, ' ') + "<P>rest");
    }
}

TEST(HteCipher, Byte26EndsTheSourceAndTheStoredPage)
{
    const QByteArray stored = HteCipher::scramble("page");
    EXPECT_EQ(HteCipher::scramble("page\x1Ahidden"), stored);
    EXPECT_EQ(HteCipher::restore(stored + "\x1Ahidden"), "page");
}

TEST(HteCipher, RestoresInPartsOfAnySizeWithVectorsOfEitherWidth)
{
    QRandomGenerator random(2);
    QByteArray page(3000, Qt::Uninitialized);
    for (char& byte : page)
        byte = random.bounded(6) == 0 ? "\r\n"[random.bounded(2)] : random.bounded(32, 256);
    const QByteArray stored = HteCipher::scramble(page);
    for (const bool wide : {true, false}) {
        allowWideVectors(wide);
        for (const qsizetype end : {0, 1, 31, 32, 33, 1000, 2999, 3000}) {
            QByteArray ended = stored;
            // For 3000 no end byte is planted, and the size alone must stop the restorer.
            if (end < ended.size())
                ended[end] = 26;
            for (const qsizetype part : {1, 15, 16, 32, 33, 4096}) {
                QByteArray restored = ended;
                // The restorer works in place, and data() detaches the array first, so ended stays
                // intact for the next part size.
                PageRestorer restorer(restored.data(), restored.size());
                while (!restorer.done())
                    restorer.restoreMore(part);
                EXPECT_EQ(restorer.restored(), end);
                EXPECT_TRUE(restored.first(end) == page.first(end))
                    << "wide " << wide << ", text of " << end << ", parts of " << part;
            }
        }
    }
    // The setting outlasts the test, so it is put back for those that follow.
    allowWideVectors(true);
}

} // namespace
} // namespace shared
