/*
 * Tests the two start-up guards of the data folder: datenOrdnerFehler returns an empty reason only
 * for a folder it could write to, making a missing one on the way, and a reason otherwise;
 * startSperre tells a lock held by another QLockFile apart from one that cannot be taken at all.
 */
#include "ui/datenordner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace wl::ui {
namespace {

// A HOME that cannot hold the player's files is named as such; only a folder the game can really
// write to passes, a missing one is made.
TEST(DatenOrdner, FolderTheGameCannotWriteToIsNamedWithItsReason) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // A plain file, so two cases can put a file where the folder, or the folder's parent, should
    // be.
    QFile datei(tmp.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    struct Case {
        const char* what;
        QString ordner;
        bool gut;
    } cases[] = {
        {"an existing folder", tmp.path(), true},
        {"a missing folder is made", tmp.filePath(QStringLiteral("neu/Wendlinie")), true},
        {"a file in its place", tmp.filePath(QStringLiteral("datei")), false},
        {"below a file: cannot be made", tmp.filePath(QStringLiteral("datei/Wendlinie")), false},
        {"no folder at all (HOME unset)", QString(), false},
    };
    for (const auto& c : cases) {
        const QString grund = datenOrdnerFehler(c.ordner);
        // The reason is printed with the case, so a failure shows what datenOrdnerFehler said.
        EXPECT_EQ(grund.isEmpty(), c.gut) << c.what << ": " << grund.toStdString();
        if (c.gut)
            EXPECT_TRUE(QDir(c.ordner).exists()) << c.what;
    }
    EXPECT_TRUE(QDir(tmp.path()).entryList({QStringLiteral("*.tmp")}).isEmpty())
        << "the probe leaves nothing behind";
    // The message must carry both the folder and the reason.
    const QString m = datenOrdnerMeldung(QStringLiteral("/x/Wendlinie"), QStringLiteral("Grund"));
    EXPECT_TRUE(m.contains(QStringLiteral("/x/Wendlinie")) && m.contains(QStringLiteral("Grund")));
}

// Only a lock held by another copy means the game is running already.
TEST(DatenOrdner, OnlyAHeldLockMeansAnotherCopyRuns) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QLockFile erste(tmp.filePath(QStringLiteral("wendlinie.lock")));
    ASSERT_TRUE(erste.tryLock(0));
    // A second object on the path already locked by erste plays the other running copy.
    QLockFile zweite(tmp.filePath(QStringLiteral("wendlinie.lock")));
    const StartSperre gehalten = startSperre(zweite);
    EXPECT_TRUE(gehalten.laeuftSchon);
    EXPECT_TRUE(gehalten.fehler.isEmpty());

    // A lock under a missing folder cannot be made: that is an error, not a running copy.
    QLockFile ohneOrdner(tmp.filePath(QStringLiteral("fehlt/wendlinie.lock")));
    const StartSperre kaputt = startSperre(ohneOrdner);
    EXPECT_FALSE(kaputt.laeuftSchon);
    EXPECT_FALSE(kaputt.fehler.isEmpty());

    erste.unlock();
    // Once erste lets go, a fresh object takes the lock with neither flag set.
    QLockFile frei(tmp.filePath(QStringLiteral("wendlinie.lock")));
    const StartSperre genommen = startSperre(frei);
    EXPECT_FALSE(genommen.laeuftSchon);
    EXPECT_TRUE(genommen.fehler.isEmpty());
}

}  // namespace
}  // namespace wl::ui
