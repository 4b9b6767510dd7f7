/*
 * Checks that the data folder can really hold files, takes the lock that keeps a second copy from
 * starting, and builds the message shown when the folder cannot be used. The folder check returns
 * an empty string on success or a short reason; that reason is meant for the second argument of
 * the message.
 */
#include "ui/datenordner.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace wl::ui {

QString datenOrdnerFehler(const QString& ordner) {
    if (ordner.isEmpty())
        return QStringLiteral("kein Ordner bekannt (ist HOME gesetzt?)");
    const QFileInfo info(ordner);
    if (info.exists() && !info.isDir())
        return QStringLiteral("dort liegt eine Datei, kein Ordner");
    // `mkpath` also creates missing parent folders.
    if (!info.exists() && !QDir().mkpath(ordner))
        return QStringLiteral("der Ordner lässt sich nicht anlegen");
    // The XXXXXX is replaced by a unique name, and the temporary file is deleted again when
    // `probe` goes out of scope.
    QTemporaryFile probe(QDir(ordner).filePath(QStringLiteral("wendlinie-XXXXXX.tmp")));
    if (!probe.open())
        return QStringLiteral("keine Datei lässt sich darin anlegen (%1)").arg(probe.errorString());
    // A full disk still lets an empty file be made; a few bytes must reach it as well.
    if (probe.write("Wendlinie\n") != 10 || !probe.flush())
        return QStringLiteral("nichts lässt sich darin speichern (%1)").arg(probe.errorString());
    return {};
}

StartSperre startSperre(QLockFile& lock) {
    StartSperre s;
    // Waits up to 100 ms; on success both fields stay at their defaults.
    if (lock.tryLock(100))
        return s;
    switch (lock.error()) {
        // The lock file is held by another process.
        case QLockFile::LockFailedError:
            s.laeuftSchon = true;
            break;
        case QLockFile::PermissionError:
            s.fehler =
                QStringLiteral("die Sperrdatei lässt sich nicht anlegen (keine Schreibrechte)");
            break;
        default:
            s.fehler = QStringLiteral("die Sperrdatei lässt sich nicht anlegen");
            break;
    }
    return s;
}

QString datenOrdnerMeldung(const QString& ordner, const QString& grund) {
    return QStringLiteral(
               "Wendlinie kann seine Dateien nicht im Ordner \"%1\" ablegen: %2.\n\n"
               "Ohne diesen Ordner lassen sich weder Spielstände noch die Bestenliste "
               "oder Dein Name speichern.")
        .arg(ordner.isEmpty() ? QStringLiteral("?") : QDir::toNativeSeparators(ordner), grund);
}

}  // namespace wl::ui
