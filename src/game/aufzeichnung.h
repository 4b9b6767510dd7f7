#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/platform.h"

namespace wl {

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
//   b VERB ARGS                  a player command, as the runner's scripts write it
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

    // Called by the front end: a tick begins, a player command is carried out.
    void takt();
    void befehl(const std::string& verb, const std::string& args);
    bool schreibt() const { return datei_ != nullptr; }

    double clockSeconds() override;
    Date today() override;
    void beep() override { echt_.beep(); }
    void messageBox(std::string_view text) override { echt_.messageBox(text); }
    std::optional<std::string> inputBox(std::string_view title, std::string_view prompt,
                                        std::string_view defaultText) override;
    void openWebPage(std::string_view url) override { echt_.openWebPage(url); }
    void quit() override;
    std::filesystem::path programFolder() override { return echt_.programFolder(); }

private:
    void zeile(const std::string& z);

    Platform& echt_;
    std::FILE* datei_ = nullptr;
};

// One event of a replay file.
struct Ereignis {
    char art = 0;  // 't', 'c', 'd', 'i', 'b', 'q'
    double sekunden = 0;
    Date datum;
    std::optional<std::string> text;  // 'i': the answer; 'b': the command's arguments
    std::string verb;                 // 'b'
};

struct Aufzeichnung {
    uint64_t seed = 1;
    std::vector<Ereignis> ereignisse;
};

// Reads a replay file; a damaged line gives a message with its number and no replay.
std::optional<Aufzeichnung> aufzeichnungLesen(const std::filesystem::path& datei,
                                              std::string& fehler);

}  // namespace wl
