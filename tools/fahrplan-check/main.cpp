// fahrplan-check [ORDNER]: reads the nine timetable files the way the game reads them and lists
// every planning conflict. Without an argument it checks the files next to the program.
// Exit status: 0 no conflict, 1 conflicts found, 2 a file is missing or damaged.

#include <filesystem>
#include <iostream>
#include <system_error>

#include "traffic/timetable.h"
#include "traffic/timetable_check.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc > 2) {
        std::cerr << "Aufruf: fahrplan-check [ORDNER]\n";
        return 2;
    }
    fs::path ordner;
    if (argc == 2) {
        ordner = argv[1];
    } else {
        std::error_code ec;
        ordner = fs::canonical("/proc/self/exe", ec).parent_path();
        if (ec)
            ordner = fs::path(argv[0]).parent_path();
    }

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
