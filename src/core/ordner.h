#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wl {

// The folder of the shipped files (the timetable files, the help page) for a program in
// `programm`: that folder itself in the build folder and in a copy unpacked anywhere; in an
// installed copy the shared folder the package puts them in, found by the same path from the
// programs' folder whatever the prefix. Empty when neither holds the timetable.
std::filesystem::path programmDatenOrdner(const std::filesystem::path& programm);
// The folder of the running program's own executable.
std::filesystem::path eigenerProgrammOrdner();

// The player's own files: his name, the save game with its two backups, the best list with its
// backup, and the recordings of the last two shifts. The timetable files and the help page are
// the program's and never among them.
const std::vector<std::string>& spielerDateien();

// The folder the player's files live in, the same for the game, an installed copy and the
// headless runner: `wendlinie` in the user's data folder, $XDG_DATA_HOME or else
// ~/.local/share. A relative XDG_DATA_HOME does not count (the desktop rules say to ignore it);
// without either variable there is none and the result is empty.
std::filesystem::path spielerOrdner(const char* xdgDataHome, const char* home);
// The same from the environment of this process.
std::filesystem::path spielerOrdner();

struct Umzug {
    std::filesystem::path von;  // the file in its old place
    std::filesystem::path nach;
};

// Brings the player's files from the folders where earlier versions kept them (next to the
// program, or a folder of another name) into `neu`, once: a file that `neu` already holds is left
// where it is, so a newer save is never overwritten by an older one. A file that cannot be moved
// stays too. Returns what was moved, for the notice that tells the player.
std::vector<Umzug> spielerDateienUmziehen(const std::vector<std::filesystem::path>& alteOrte,
                                          const std::filesystem::path& neu);

// The text of that notice.
std::string umzugsHinweis(const std::vector<Umzug>& umzuege, const std::filesystem::path& neu);

}  // namespace wl
