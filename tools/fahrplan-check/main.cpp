// fahrplan-check [ORDNER]: reads the nine timetable files the way the game reads them and lists
// every planning conflict. Without an argument it checks the files the game itself plays.
// Exit status: 0 no conflict, 1 conflicts found, 2 a file is missing or damaged.

#include <filesystem>
#include <iostream>
#include <string_view>

#include "core/ordner.h"
#include "core/version.h"
#include "traffic/timetable.h"
#include "traffic/timetable_check.h"

namespace {

constexpr const char* kAufruf =
    "Aufruf: fahrplan-check [ORDNER]\n"
    "Liest die neun Fahrplan-Dateien (zug_*.dat, takt_*.dat) wie das Spiel und nennt jeden\n"
    "Planungskonflikt mit seiner Uhrzeit. Ohne ORDNER die Dateien, mit denen das Spiel spielt.\n"
    "  -h, --help     diese Hilfe\n"
    "  -v, --version  die Version\n"
    "Rückgabewert: 0 keine Konflikte, 1 Konflikte gefunden, 2 eine Datei fehlt oder ist "
    "beschädigt.\n";

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    // Only a single argument can be a help or version request; these answer on stdout with status
    // 0 before any file is touched.
    if (argc == 2) {
        const std::string_view a = argv[1];
        if (a == "--help" || a == "-h") {
            std::cout << kAufruf;
            return 0;
        }
        if (a == "--version" || a == "-v") {
            std::cout << "fahrplan-check " << wl::programmVersion() << "\n";
            return 0;
        }
    }
    // Any other argument starting with a dash, or more than one argument, is a misuse: the usage
    // goes to stderr with status 2, the same status as a missing file.
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::cerr << kAufruf;
        return 2;
    }
    fs::path ordner;
    if (argc == 2) {
        ordner = argv[1];
    } else {
        // Without an argument, the data folder derived from the program's own folder is checked;
        // when that comes back empty, the program's own folder itself is used.
        ordner = wl::programmDatenOrdner(wl::eigenerProgrammOrdner());
        if (ordner.empty())
            ordner = wl::eigenerProgrammOrdner();
    }

    // Missing files are caught here with their own message naming the folder; damaged ones fail in
    // the read below, whose error text is printed as it stands.
    if (!wl::fahrplanDateienVorhanden(ordner)) {
        std::cerr << "In " << ordner.string() << " fehlt eine der Fahrplan-Dateien.\n";
        return 2;
    }
    wl::Fahrplan plan;
    wl::FahrplanFehler fehler;
    if (!wl::fahrplanLesen(ordner, plan, fehler)) {
        std::cerr << fehler.meldung() << "\n";
        return 2;
    }

    // Each conflict is printed with its time first; the closing line tells the clean status 0
    // apart from status 1 with its count.
    const auto konflikte = wl::fahrplanPruefen(plan);
    for (const auto& k : konflikte) {
        std::cout << wl::minutenText(k.minute) << "  " << k.text << "\n";
    }
    if (konflikte.empty()) {
        std::cout << "Keine Planungskonflikte in " << ordner.string() << ".\n";
        return 0;
    }
    std::cout << konflikte.size() << " Planungskonflikte.\n";
    return 1;
}
