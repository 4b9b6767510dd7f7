#pragma once

#include <QLockFile>
#include <QString>

namespace wl::ui {

// Where the game keeps the player's files must be a folder it can really write to. A HOME that is
// read-only, missing, unset or on a full disk is a fault of the machine, not a second copy of the
// game, and the player is told which folder failed and why.

// Why the game cannot keep its files in `ordner`, or empty when it can: a missing folder is made,
// and a file is really created and removed in it (the permission bits say nothing about a
// read-only mount or a full disk).
QString datenOrdnerFehler(const QString& ordner);

// The outcome of the one-copy lock in the data folder.
struct StartSperre {
    bool laeuftSchon = false;  // another copy holds the lock
    QString fehler;            // the lock could not be taken for another reason
};
StartSperre startSperre(QLockFile& lock);

// The message for a data folder the game cannot use.
QString datenOrdnerMeldung(const QString& ordner, const QString& grund);

}  // namespace wl::ui
