// The timetable reader over any text: the first byte chooses which of the nine files the rest
// of the input replaces, the other eight are the shipped ones. A refused file must give a short,
// printable message; an accepted one must go into a game without a fault.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "core/game.h"
#include "sim/fake_platform.h"
#include "traffic/timetable.h"

namespace {

using namespace wl;

constexpr std::array<const char*, 9> kDateien{"zug_rei.dat",  "zug_guet.dat", "zug_sond.dat",
                                              "takt_ic1.dat", "takt_ic2.dat", "takt_re1.dat",
                                              "takt_re2.dat", "takt_rb1.dat", "takt_rb2.dat"};

std::map<std::string, std::string>& geliefert() {
    static std::map<std::string, std::string> dateien;
    return dateien;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const char* d : kDateien) {
        std::ifstream in(std::string(WENDLINIE_DATA_DIR) + "/" + d, std::ios::binary);
        if (!in)
            std::abort();
        geliefert()[d] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const char* ersetzt = kDateien[data[0] % kDateien.size()];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    auto quelle = [&](const char* datei) -> std::optional<std::string> {
        if (std::strcmp(datei, ersetzt) == 0)
            return std::string(text);
        return geliefert().at(datei);
    };

    Fahrplan plan;
    FahrplanFehler fehler;
    if (!fahrplanLesen(quelle, plan, fehler)) {
        const std::string m = fehler.meldung();
        if (m.size() > 400)
            std::abort();
        for (unsigned char c : m) {
            if (c < 0x20 || c == 0x7F)
                std::abort();
        }
        return 0;
    }
    static test::FakePlatform plattform;
    static Game g(plattform);
    fahrplanUebernehmen(g, plan);
    zwoetzenerRandzeiten(g.s);
    for (int z = 1; z <= kMessZug; ++z) {
        if (g.s.ZugRicht[z] < 0 || g.s.ZugRicht[z] > 2 || g.s.ZugFolgePos[z] < 0 ||
            g.s.ZugFolgePos[z] > kMessZug) {
            std::abort();
        }
    }
    return 0;
}
