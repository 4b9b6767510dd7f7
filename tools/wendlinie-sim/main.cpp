// wendlinie-sim: plays a shift without a window, over the same core as the game. The clock of a
// fake computer moves one second per tick, so a run repeats exactly from its seed and inputs.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "core/dump.h"
#include "core/game.h"
#include "core/invariants.h"
#include "core/json.h"
#include "core/state.h"
#include "core/text.h"
#include "core/tick.h"
#include "core/windows.h"
#include "options.h"
#include "script.h"
#include "sim/autopilot.h"
#include "support/fake_platform.h"

namespace {

using namespace wl;

// A shift that has not ended by 26:00 never will.
constexpr int32_t kLetzteSekunde = 26 * 3600;

std::string uhr(int32_t zeitWert) {
    return zweistellig(zeitWert / 3600) + ":" + zweistellig(zeitWert / 60 % 60) + ":" +
           zweistellig(zeitWert % 60);
}

bool schichtZuEnde(const State& s) {
    return s.ZeitZeit > 1505 && s.ZuegeFertig == s.ZuegeGesamt;
}

int abgesagt(const State& s) {
    int n = 0;
    for (int z = 1; z <= kMessZug; ++z) {
        int st = s.ZugStatus[z];
        if (st == 11 || st == 12 || st == 14 || st == 16 || st == 21)
            ++n;
    }
    return n;
}

struct Lauf {
    long passes = 0;
    long violationCount = 0;
    std::vector<std::string> violations;  // the first ones, with the clock time
    double wallSeconds = 0;

    void verstoss(std::string text) {
        ++violationCount;
        if (violations.size() < 50)
            violations.push_back(std::move(text));
    }
};

void punkte(std::string& out, const State& s) {
    bool f = true;
    out += '{';
    json::member(out, f, "PktGesamt", s.PktGesamt);
    json::member(out, f, "PktRzVersp", s.PktRzVersp);
    json::member(out, f, "PktGzVersp", s.PktGzVersp);
    json::member(out, f, "PktBonVerfr", s.PktBonVerfr);
    json::member(out, f, "PktBonLangs", s.PktBonLangs);
    json::member(out, f, "PktErsStör", s.PktErsStör);
    json::member(out, f, "PktErsVersp", s.PktErsVersp);
    json::member(out, f, "PktErsAusf", s.PktErsAusf);
    json::member(out, f, "PktStrBü", s.PktStrBü);
    json::member(out, f, "PktStrGl", s.PktStrGl);
    json::member(out, f, "PktStrPass", s.PktStrPass);
    json::member(out, f, "PktStrCheat", s.PktStrCheat);
    json::member(out, f, "PktStrAnnehm", s.PktStrAnnehm);
    json::member(out, f, "VerspRz", s.VerspRz);
    json::member(out, f, "VerspGz", s.VerspGz);
    out += '}';
}

void bericht(const std::string& art, const sim::Options& o, const State& s, const Lauf& l) {
    double pps = l.wallSeconds > 0 ? static_cast<double>(l.passes) / l.wallSeconds : 0;
    if (art == "json") {
        std::string out = "{";
        bool f = true;
        json::member(out, f, "seed", static_cast<int64_t>(o.seed));
        json::member(out, f, "end_clock", uhr(s.ZeitWert));
        json::member(out, f, "trains_total", s.ZuegeGesamt);
        json::member(out, f, "trains_handled", s.ZuegeFertig);
        json::member(out, f, "trains_cancelled", abgesagt(s));
        json::member(out, f, "passes", static_cast<int64_t>(l.passes));
        json::member(out, f, "invariant_violations", static_cast<int64_t>(l.violationCount));
        out += ",\"violations\":[";
        for (size_t i = 0; i < l.violations.size(); ++i) {
            if (i)
                out += ',';
            json::text(out, l.violations[i]);
        }
        out += ']';
        json::member(out, f, "wall_seconds", l.wallSeconds);
        json::member(out, f, "passes_per_second", pps);
        out += ",\"points\":";
        punkte(out, s);
        out += '}';
        std::cout << out << '\n';
        return;
    }
    std::printf("seed %llu, end %s\n", static_cast<unsigned long long>(o.seed),
                uhr(s.ZeitWert).c_str());
    std::printf("trains: %d running today, %d handled, %d cancelled\n", s.ZuegeGesamt,
                s.ZuegeFertig, abgesagt(s));
    std::printf("delays: passenger %d min, freight %d min\n", s.VerspRz, s.VerspGz);
    std::printf(
        "points: total %d (delay %d/%d, bonus %d/%d, substitutes %d/%d/%d, penalties "
        "crossing %d, tracks %d, platform %d, helpers %d, refusals %d)\n",
        s.PktGesamt, s.PktRzVersp, s.PktGzVersp, s.PktBonVerfr, s.PktBonLangs, s.PktErsStör,
        s.PktErsVersp, s.PktErsAusf, s.PktStrBü, s.PktStrGl, s.PktStrPass, s.PktStrCheat,
        s.PktStrAnnehm);
    std::printf("%ld passes in %.3f s (%.0f passes per second), %ld invariant violations\n",
                l.passes, l.wallSeconds, pps, l.violationCount);
    for (const auto& v : l.violations)
        std::printf("  %s\n", v.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = sim::parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr,
                     "wendlinie-sim: %s\nusage: wendlinie-sim [--data DIR] [--seed N] "
                     "[--date YYYY-MM-DD] [--name TEXT] [--speed 1..5] [--until HH:MM:SS|end] "
                     "[--autopilot] [--script FILE] [--snapshot-at HH:MM:SS]... "
                     "[--report text|json]\n",
                     error.c_str());
        return 2;
    }
    const sim::Options& o = *options;

    std::vector<std::string> scriptErrors;
    std::vector<sim::Action> actions;
    if (!o.script.empty())
        actions = sim::readScript(o.script, scriptErrors);
    for (const auto& e : scriptErrors)
        std::fprintf(stderr, "script: %s\n", e.c_str());

    test::FakePlatform platform;
    platform.folder = o.data;
    platform.date = o.date;
    platform.inputAnswers.push_back(o.name);
    Game g(platform, o.seed);
    State& s = g.s;

    programmStart(g);
    onAboutOk(g);

    size_t nextAction = 0;
    std::vector<bool> snapped(o.snapshots.size(), false);
    Lauf lauf;
    bool speedSet = false;
    auto start = std::chrono::steady_clock::now();
    while (!platform.quitCalled) {
        if (s.Spiel == 1 && o.until && s.ZeitWert >= *o.until)
            break;
        if (s.Spiel == 1 && !o.until && schichtZuEnde(s))
            break;
        if (s.Spiel == 1 && s.ZeitWert >= kLetzteSekunde) {
            lauf.verstoss("the shift did not end by 26:00:00");
            break;
        }
        bool pass = s.Spiel == 1;
        platform.advance(1.0);
        tick(g);
        if (pass) {
            ++lauf.passes;
            for (auto& v : invariantenPruefen(s)) {
                lauf.verstoss(uhr(s.ZeitWert) + " " + v);
            }
        }
        if (s.Spiel == 1 && !speedSet) {
            onSpeedChanged(g, o.speed);
            speedSet = true;
        }
        for (const std::string& m : platform.messages)
            std::fprintf(stderr, "message: %s\n", m.c_str());
        platform.messages.clear();

        if (o.autopilot)
            autopilot(g);
        while (nextAction < actions.size() && actions[nextAction].time <= s.ZeitWert) {
            const sim::Action& a = actions[nextAction++];
            if (!sim::perform(g, a)) {
                std::fprintf(stderr, "script line %d: cannot %s %s at %s\n", a.line, a.verb.c_str(),
                             a.args.c_str(), uhr(s.ZeitWert).c_str());
            }
        }
        for (size_t i = 0; i < o.snapshots.size(); ++i) {
            if (snapped[i] || o.snapshots[i] > s.ZeitWert || s.Spiel != 1)
                continue;
            snapped[i] = true;
            std::string out = "{\"clock\":";
            json::text(out, uhr(s.ZeitWert));
            out += ",\"state\":" + zustandAlsJson(s) + ",\"screen\":" + screenAlsJson(g.ui) + "}";
            std::cout << out << '\n';
        }
    }
    lauf.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    if (s.Spiel != 1 && lauf.passes == 0) {
        std::fprintf(stderr, "wendlinie-sim: the game could not start\n");
        return 2;
    }
    if (!o.report.empty())
        bericht(o.report, o, s, lauf);
    return lauf.violationCount == 0 ? 0 : 1;
}
