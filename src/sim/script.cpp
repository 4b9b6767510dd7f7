#include "sim/script.h"

#include <cstdio>

#include <algorithm>
#include <fstream>

#include "core/files.h"
#include "core/game.h"
#include "game/actions.h"
#include "interlocking/layout.h"
#include "operations/faults.h"
#include "sim/fake_platform.h"
#include "sim/runner.h"

namespace wl::sim {

namespace {

// A script line is a clock time, a verb and a few words; a shift holds some thousand actions.
constexpr std::size_t kScriptZeileHoechstens = 4096;
constexpr int kScriptZeilenHoechstens = 200000;
constexpr std::size_t kScriptFehlerHoechstens = 20;

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The text of `type`: as written, or exactly what stands between double quotes (spaces, nothing).
std::string getippt(const std::string& args) {
    if (args.size() >= 2 && args.front() == '"' && args.back() == '"')
        return args.substr(1, args.size() - 2);
    return args;
}

// "arm KIND" or "arm 11 TRACK SIDE": arms a major disturbance as the fault generator would. Not a
// player's command: it lets a script practise or test each kind on purpose. Checks the text, and
// with a game arms it; the reason when it cannot.
std::string scharfPruefen(const std::string& args, Game* g) {
    int art = 0, gleis = 0, seite = 0;
    char rest = 0;
    const int n = std::sscanf(args.c_str(), "%d %d %d %c", &art, &gleis, &seite, &rest);
    const bool gut = (n == 1 && art >= 1 && art <= 9) || (n == 3 && art == 11);
    if (!gut)
        return "expected 'arm 1..9' or 'arm 11 TRACK SIDE'";
    // Kind 11 blocks a station track from one side: a track the line does not have is a typing
    // error the check can see before the run.
    if (art == 11 && (!istBahnhofsgleis(gleis) || (seite != 1 && seite != 2)))
        return "arm 11: TRACK must be a station track (11..13, 21..24, 31, 32) and SIDE 1 or 2";
    if (g && !stoerungScharfMachen(*g, art, gleis, seite))
        return "arm " + args +
               ": not possible now (a disturbance is armed, or the track is not free)";
    return {};
}

}  // namespace

std::vector<Action> readScript(const std::filesystem::path& file, std::vector<std::string>& errors,
                               int32_t until) {
    std::vector<Action> actions;
    std::ifstream in(file);
    if (!in) {
        errors.push_back(file.string() + ": cannot be read");
        return actions;
    }
    // A file that is no script (a binary, a device) stops the check after a few faults rather
    // than printing one for each of its lines.
    auto fehler = [&](int zeile, const std::string& text) {
        if (errors.size() < kScriptFehlerHoechstens)
            errors.push_back(file.string() + ":" + std::to_string(zeile) + ": " + text);
        else if (errors.size() == kScriptFehlerHoechstens)
            errors.push_back(file.string() + ": too many errors, the check stops here");
    };
    std::string raw;
    int lineNo = 0;
    bool zuLang = false;
    while (errors.size() <= kScriptFehlerHoechstens &&
           zeileLesen(in, raw, kScriptZeileHoechstens, zuLang)) {
        ++lineNo;
        if (lineNo > kScriptZeilenHoechstens) {
            fehler(lineNo,
                   "more than " + std::to_string(kScriptZeilenHoechstens) + " lines: not a script");
            break;
        }
        std::string line = trim(raw.substr(0, raw.find('#')));
        if (line.empty())
            continue;
        auto sp1 = line.find(' ');
        auto time = parseClock(line.substr(0, sp1));
        if (!time || sp1 == std::string::npos) {
            fehler(lineNo, "expected 'HH:MM:SS ACTION ARGS'");
            continue;
        }
        std::string rest = trim(line.substr(sp1 + 1));
        auto sp2 = rest.find(' ');
        Action a;
        a.line = lineNo;
        a.time = *time;
        a.verb = rest.substr(0, sp2);
        a.args = sp2 == std::string::npos ? "" : trim(rest.substr(sp2 + 1));
        if (a.verb == "type") {
            // The answer belongs to the prompt that the action just before it opens.
            if (actions.empty() || actions.back().time != a.time) {
                fehler(lineNo,
                       "'type' answers the prompt of the action before it, at the same time");
                continue;
            }
            actions.back().answers.push_back(getippt(a.args));
            continue;
        }
        const std::string e =
            a.verb == "arm" ? scharfPruefen(a.args, nullptr) : eingabePruefen(a.verb, a.args);
        if (!e.empty()) {
            fehler(lineNo, e);
            continue;
        }
        if (until >= 0 && a.time > until) {
            fehler(lineNo, "after the end of the run (--until " + clockText(until) + ")");
            continue;
        }
        actions.push_back(a);
    }
    if (zuLang)
        fehler(lineNo + 1, "a line longer than " + std::to_string(kScriptZeileHoechstens) +
                               " characters: not a script");
    if (in.bad())
        errors.push_back(file.string() + ": cannot be read");
    std::stable_sort(actions.begin(), actions.end(),
                     [](const Action& x, const Action& y) { return x.time < y.time; });
    return actions;
}

std::string perform(Game& g, const Action& a) {
    if (a.verb == "arm")
        return scharfPruefen(a.args, &g);
    if (a.answers.empty())
        return eingabeAusfuehren(g, a.verb, a.args);
    auto* platform = dynamic_cast<test::FakePlatform*>(&g.platform);
    if (platform == nullptr)
        return "typed answers need the runner's platform";
    auto vorher = std::move(platform->inputAnswers);
    platform->inputAnswers.assign(a.answers.begin(), a.answers.end());
    std::string ergebnis = eingabeAusfuehren(g, a.verb, a.args);
    const bool beantwortet = platform->inputAnswers.empty();
    platform->inputAnswers = std::move(vorher);
    if (ergebnis.empty() && !beantwortet)
        ergebnis = "no input box asked for the typed answer";
    return ergebnis;
}

}  // namespace wl::sim
