#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace wl {

// Small text files of the program's folder: the save games, the best list, the player's name.
//
// A file is always replaced in one step: the new contents go to a temporary file in the same
// folder, are flushed to the disk, and only then renamed over the old file. A crash, a kill or a
// full disk in the middle therefore leaves either the old file or the new one, never half of one.

// Whether a write waits until the disk holds it. The player's files always do: a power cut must
// not cost the last save. A headless run of many shifts in a scratch folder may leave the writing
// to the system (Sync::Aus): the temporary file and the rename stay, so a crash of the program
// still never leaves half a file, only a power cut may lose the last write.
enum class Sync { An, Aus };

// Writes `inhalt` to `datei` in one step. On failure the old file is untouched, the temporary
// file is removed and `fehler` (if given) says why.
bool dateiErsetzen(const std::filesystem::path& datei, std::string_view inhalt,
                   std::string* fehler = nullptr, Sync sync = Sync::An);

// The first half of dateiErsetzen: the contents in a temporary file next to `datei` (its name
// carries the process id, so two copies of the program never share one), flushed to the disk.
// dateiUmbenennen puts it in place. Nothing on failure.
std::optional<std::filesystem::path> dateiVorbereiten(const std::filesystem::path& datei,
                                                      std::string_view inhalt,
                                                      std::string* fehler = nullptr,
                                                      Sync sync = Sync::An);

// Copies `von` over `nach` in one step (as dateiErsetzen).
bool dateiKopieren(const std::filesystem::path& von, const std::filesystem::path& nach,
                   std::string* fehler = nullptr, Sync sync = Sync::An);

// Gives `nach` the contents of `von` in one step without copying them, for the backups of a
// rotation: `nach` becomes a second name of `von`'s file, whose contents are on the disk already.
// The two names part again when the caller replaces `von` next (dateiErsetzen, dateiUmbenennen);
// until then a change written into the file in place would show under both. The folder's entry
// reaches the disk with that next dateiUmbenennen. Where the folder cannot give a file a second
// name, a copy as dateiKopieren.
bool dateiNachruecken(const std::filesystem::path& von, const std::filesystem::path& nach,
                      std::string* fehler = nullptr, Sync sync = Sync::An);

// Renames `von` over `nach` in one step (the last step of a file prepared with dateiErsetzen).
bool dateiUmbenennen(const std::filesystem::path& von, const std::filesystem::path& nach,
                     std::string* fehler = nullptr, Sync sync = Sync::An);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> dateiLesen(const std::filesystem::path& datei);

bool dateiVorhanden(const std::filesystem::path& datei);

// Reads one line (its '\n' dropped) of at most `hoechstens` bytes. False at the end of the input,
// and when the line is longer: then `zuLang` is set, and nothing more should be read (a device
// such as /dev/zero has no line end at all).
bool zeileLesen(std::istream& in, std::string& zeile, std::size_t hoechstens, bool& zuLang);

// Removes the temporary files ("savegame.dat.<pid>.tmp") that a copy of the program killed in
// the middle of writing left in `ordner`: those whose process no longer runs. Returns how many
// went. A file of a copy that still runs, and every other file, stays.
int verwaisteTeildateienEntfernen(const std::filesystem::path& ordner);

}  // namespace wl
