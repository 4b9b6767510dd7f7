// The save-game loader over damaged saves. The input patches a real save of a busy morning: its
// first two bytes choose the line, the rest replaces it (line breaks in it shift the lines that
// follow); with the top bit of the first byte set, the whole input is the file instead. A refused
// file must give its reason and leave the running game exactly as it was; an accepted one must
// give a game that plays a few passes without a fault the sanitizers see and without breaking
// what must hold after every pass (the loader checks the whole state, so values each within range
// that no day reaches together are refused, not played).

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "game/tick.h"
#include "interlocking/invariants.h"
#include "scoring/savegame.h"
#include "sim/fake_platform.h"
#include "sim/runner.h"

namespace {

using namespace wl;

struct Vorlage {
    test::FakePlatform platform;
    Game g{platform, 5};
    std::vector<std::string> zeilen;
    State s;
    Screen ui;

    Vorlage() {
        // The timetable files are read from the sources; the player's files (the autosave, the
        // name) go to a folder of the fuzzer's own, never beside the shipped data.
        platform.folder = WENDLINIE_DATA_DIR;
        platform.dataDir = std::filesystem::temp_directory_path() / "wendlinie-fuzz-spielstand";
        std::filesystem::create_directories(platform.dataDir);
        sim::RunOptions o;
        o.autopilot = true;
        o.speed = 5;
        o.until = 6 * 3600;
        sim::run(platform, g, o);
        const std::string text = spielstandText(g);
        for (std::size_t a = 0, e; (e = text.find("\r\n", a)) != std::string::npos; a = e + 2)
            zeilen.push_back(text.substr(a, e - a));
        s = g.s;
        ui = g.ui;
    }
};

Vorlage& vorlage() {
    static Vorlage v;
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vorlage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    Vorlage& v = vorlage();
    std::string text;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    if (data[0] & 0x80) {
        text.assign(reinterpret_cast<const char*>(data), size);
    } else {
        const std::size_t zeile = ((data[0] << 8) | data[1]) % v.zeilen.size();
        for (std::size_t i = 0; i < v.zeilen.size(); ++i) {
            text += i == zeile ? std::string(rest) : v.zeilen[i];
            text += "\r\n";
        }
    }

    Game& g = v.g;
    Ladefehler fehler;
    if (!spielstandUebernehmen(g, text, fehler)) {
        // Refused: a reason is given (with its line, or 0 for the whole state) and nothing of the
        // running game changed.
        if (fehler.zeile < 0 || fehler.grund.empty() || !(g.s == v.s) || !(g.ui == v.ui))
            std::abort();
        return 0;
    }
    for (int i = 0; i < 3; ++i) {
        v.platform.advance(1.0);
        tick(g);
        if (!invariantenPruefen(g.s).empty())
            std::abort();
    }
    g.s = v.s;
    g.ui = v.ui;
    return 0;
}
