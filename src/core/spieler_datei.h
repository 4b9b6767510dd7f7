#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wl {

// The dispatcher's name lives in spieler.dat in the player's folder.
inline constexpr const char* kSpielerDatei = "spieler.dat";

// The dispatcher's name as the first line of spieler.dat holds it (quoted, or up to a comma), in
// UTF-8 whether the file was written so, with a byte-order mark, or in Latin-1.
std::string spielerAusText(std::string_view inhalt);

// What spieler.dat holds for a name: the name quoted, so that a comma in it comes back whole.
std::string spielerDateiText(const std::string& name);

// The name the file holds; empty when there is no file or no name in it.
std::string spielerLesen(const std::filesystem::path& datei);

}  // namespace wl
