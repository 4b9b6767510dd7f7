#include "core/ordner.h"

#include <cstdlib>
#include <set>
#include <system_error>

#include "core/files.h"

// The build passes the path from the installed programs to the installed shared files (from
// /usr/games to /usr/share/games/wendlinie in the package) to this one file.
#ifndef WENDLINIE_DATEN_RELATIV
#define WENDLINIE_DATEN_RELATIV "../share/games/wendlinie"
#endif

namespace wl {

namespace fs = std::filesystem;

fs::path programmDatenOrdner(const fs::path& programm) {
    std::error_code ec;
    if (fs::is_regular_file(programm / "zug_rei.dat", ec))
        return programm;
    const fs::path geteilt = (programm / WENDLINIE_DATEN_RELATIV).lexically_normal();
    if (fs::is_regular_file(geteilt / "zug_rei.dat", ec))
        return geteilt;
    return {};
}

fs::path eigenerProgrammOrdner() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : exe.parent_path();
}

fs::path spielerOrdner(const char* xdgDataHome, const char* home) {
    if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / "wendlinie";
    if (home != nullptr && fs::path(home).is_absolute())
        return fs::path(home) / ".local" / "share" / "wendlinie";
    return {};
}

fs::path spielerOrdner() {
    return spielerOrdner(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

namespace {

// The files that are written together: the save game with its backups, the best list with its
// backup, the last two recordings.
constexpr const char* kGruppen[][3] = {{"spieler.dat", nullptr, nullptr},
                                       {"savegame.dat", "savegame.old", "savegame.olt"},
                                       {"ergebnis.dat", "spieler.old", nullptr},
                                       {"aufzeichnung.dat", "aufzeichnung.old", nullptr}};

bool derselbeOrdner(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

// A rename where both lie on one disk; a copy in one step and the old file removed where not.
bool umziehen(const fs::path& von, const fs::path& nach) {
    std::error_code ec;
    fs::rename(von, nach, ec);
    if (!ec)
        return true;
    if (!dateiKopieren(von, nach))
        return false;
    fs::remove(von, ec);
    return true;
}

}  // namespace

const std::vector<std::string>& spielerDateien() {
    static const std::vector<std::string> namen = [] {
        std::vector<std::string> n;
        for (const auto& gruppe : kGruppen)
            for (const char* name : gruppe)
                if (name != nullptr)
                    n.emplace_back(name);
        return n;
    }();
    return namen;
}

std::vector<Umzug> spielerDateienUmziehen(const std::vector<fs::path>& alteOrte,
                                          const fs::path& neu) {
    std::vector<Umzug> umzuege;
    std::error_code ec;
    for (const fs::path& alt : alteOrte) {
        if (alt.empty() || !fs::is_directory(alt, ec) || derselbeOrdner(alt, neu))
            continue;
        for (const auto& gruppe : kGruppen) {
            // A save game and its backups belong together: the new folder takes a group whole or,
            // when it has begun one of its own, nothing of it.
            bool begonnen = false;
            for (const char* name : gruppe)
                begonnen = begonnen || (name != nullptr && fs::exists(neu / name, ec));
            if (begonnen)
                continue;
            for (const char* name : gruppe) {
                if (name == nullptr || !fs::is_regular_file(alt / name, ec))
                    continue;
                fs::create_directories(neu, ec);
                if (umziehen(alt / name, neu / name))
                    umzuege.push_back({alt / name, neu / name});
            }
        }
    }
    return umzuege;
}

std::string umzugsHinweis(const std::vector<Umzug>& umzuege, const fs::path& neu) {
    std::set<std::string> ordner;
    for (const Umzug& u : umzuege)
        ordner.insert(u.von.parent_path().string());
    std::string text = "Deine Spielstände, die Bestenliste und dein Name liegen ab jetzt in " +
                       neu.string() + ". Sie wurden dorthin gebracht aus:";
    for (const std::string& o : ordner)
        text += "\n" + o;
    return text;
}

}  // namespace wl
