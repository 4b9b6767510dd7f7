#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/platform.h"

namespace wl {

struct Befehl;
struct Game;

// A replay of a shift: everything the game took from outside, in the order it took it. The game
// itself is fully determined by its seed, the readings of the computer's clock and date, the
// answers typed into input boxes, and the player's commands between the ticks; replaying the same
// readings and commands at the same places gives the same state.
//
// The file is text, one event a line:
//   wendlinie-aufzeichnung 1     the format
//   s SEED                       the random seed the game was made with
//   t                            a tick of the 1000 ms timer begins
//   c SECONDS                    a clock reading (shortest text that reads back exactly)
//   d YEAR MONTH DAY             a date reading
//   i TEXT / i-                  an input box answered with TEXT / cancelled
//   b VALUE NAME                 a player command: its name in the command table and its value
//   m                            a message box was closed
// The timer goes on while a message or input box waits for the player: the ticks of that while
// stand between the command that opened the box and the box's 'm' or 'i'.
//   q                            the program was asked to end

// The replay file in the program's folder; the one before is kept beside it.
inline constexpr const char* kAufzeichnungDatei = "aufzeichnung.dat";
inline constexpr const char* kAufzeichnungAlt = "aufzeichnung.old";

// A platform that passes everything through to the real one and writes down what the game read.
class AufzeichnendePlattform : public Platform {
public:
    // Opens `datei` afresh (the previous replay becomes `alt`) and writes the header. If the
    // file cannot be opened the game runs on unrecorded.
    AufzeichnendePlattform(Platform& echt, const std::filesystem::path& datei,
                           const std::filesystem::path& alt, uint64_t seed);
    ~AufzeichnendePlattform() override;
    AufzeichnendePlattform(const AufzeichnendePlattform&) = delete;
    AufzeichnendePlattform& operator=(const AufzeichnendePlattform&) = delete;

    // A tick begins, a player command is carried out; written through `Aufnahme`.
    void takt();
    void befehl(const std::string& name, int wert);
    bool schreibt() const { return datei_ != nullptr; }

    double clockSeconds() override;
    Date today() override;
    void beep() override { echt_.beep(); }
    void messageBox(std::string_view text) override;
    std::optional<std::string> inputBox(std::string_view title, std::string_view prompt,
                                        std::string_view defaultText) override;
    void openWebPage(std::string_view url) override { echt_.openWebPage(url); }
    void quit() override;
    std::filesystem::path programFolder() override { return echt_.programFolder(); }
    std::filesystem::path dataFolder() override { return echt_.dataFolder(); }

private:
    friend class Aufnahme;
    void zeile(const std::string& z);

    Platform& echt_;
    std::FILE* datei_ = nullptr;
    int tiefe_ = 0;  // ticks and commands under way: a command within them is not written
};

// Set where a tick begins and where a player command is carried out (every command of the
// window, the runner's scripts and the autopilot passes through one place); it writes when the
// game runs on a recording platform. A command that a tick or another command sets off itself is
// not written: it comes about again when the outer one is replayed.
class Aufnahme {
public:
    explicit Aufnahme(Game& g);                    // a tick
    Aufnahme(Game& g, const Befehl& b, int wert);  // a command
    ~Aufnahme();
    Aufnahme(const Aufnahme&) = delete;
    Aufnahme& operator=(const Aufnahme&) = delete;

private:
    AufzeichnendePlattform* rec_;
};

// One event of a replay file.
struct Ereignis {
    char art = 0;  // 't', 'c', 'd', 'i', 'b', 'm', 'q'
    double sekunden = 0;
    Date datum;
    std::optional<std::string> text;  // 'i': the answer; 'b': the command's name
    int wert = 0;                     // 'b': the command's value
};

struct Aufzeichnung {
    uint64_t seed = 1;
    std::vector<Ereignis> ereignisse;
};

// Reads a replay file; a damaged line gives a message with its number and no replay.
std::optional<Aufzeichnung> aufzeichnungLesen(const std::filesystem::path& datei,
                                              std::string& fehler);

}  // namespace wl
