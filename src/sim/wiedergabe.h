#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/platform.h"
#include "game/aufzeichnung.h"

namespace wl {
struct Game;
}

namespace wl::sim {

// A platform that gives the game back what a replay recorded, in the same order. A reading the
// replay does not hold at that place means the game has taken another road: the replay is then
// out of step, which `ausDemTritt` reports.
class WiedergabePlattform : public Platform {
public:
    WiedergabePlattform(const Aufzeichnung& a, std::filesystem::path ordner);

    double clockSeconds() override;
    Date today() override;
    void beep() override {}
    void messageBox(std::string_view text) override;
    std::optional<std::string> inputBox(std::string_view title, std::string_view prompt,
                                        std::string_view defaultText) override;
    bool openWebPage(std::string_view) override { return true; }
    void quit() override { quitCalled = true; }
    std::filesystem::path programFolder() override { return ordner_; }
    std::filesystem::path dataFolder() override {
        return datenOrdner.empty() ? ordner_ : datenOrdner;
    }

    // The next event, if it is one the driver carries out (a tick, a command, the end); the
    // readings are taken by the game itself.
    const Ereignis* naechstes() const;
    void weiter() { ++pos_; }

    // The game the ticks go to: those recorded while a message or input box waited are played
    // where the box is shown again.
    Game* spiel = nullptr;
    // Where the replayed game finds the player's files; empty: the program's folder.
    std::filesystem::path datenOrdner;
    long ticks = 0;

    bool ausDemTritt = false;
    std::string fehler;
    bool quitCalled = false;
    std::vector<std::string> messages;

private:
    const Ereignis* lesen(char art);
    void offenerDialog();

    const Aufzeichnung& a_;
    std::filesystem::path ordner_;
    size_t pos_ = 0;
    double letzteZeit_ = 0;
};

struct WiedergabeErgebnis {
    long ticks = 0;
    bool ok = true;
    std::string fehler;
};

// A replay step by step, as the window shows one: `wiedergabeBeginnen` starts the program, each
// `wiedergabeSchritt` carries out the commands recorded before the next tick and then that tick.
// It returns false once the replay has ended, gone out of step or the program was asked to end.
void wiedergabeBeginnen(WiedergabePlattform& p, Game& g);
bool wiedergabeSchritt(WiedergabePlattform& p, Game& g,
                       const std::function<void(Game&)>& afterTick = {});

// Plays a replay headless on `g`, which must have been made over `p` with the replay's seed: the
// program's start, then every tick and command as recorded. `afterTick` runs after every tick.
WiedergabeErgebnis wiedergeben(WiedergabePlattform& p, Game& g,
                               const std::function<void(Game&)>& afterTick = {});

}  // namespace wl::sim
