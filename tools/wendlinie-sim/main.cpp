// wendlinie-sim: plays a shift without a window, over the same core as the game. The clock of a
// fake computer moves one second per tick, so a run repeats exactly from its seed and inputs.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/game.h"
#include "core/json.h"
#include "core/ordner.h"
#include "core/state.h"
#include "core/version.h"
#include "display/bildfahrplan.h"
#include "display/fahrtenschreiber.h"
#include "display/schichtbericht.h"
#include "game/dump.h"
#include "options.h"
#include "runs.h"
#include "dispatcher/autopilot.h"
#include "sim/fake_platform.h"
#include "sim/random_player.h"
#include "sim/runner.h"
#include "sim/script.h"
#include "sim/wiedergabe.h"

namespace {

using namespace wl;
using sim::clockText;

// A folder of its own for the player's files of one run, removed at the end.
struct Schmierordner {
    // Stays empty until anlegen succeeds, which is how the destructor knows there is nothing to
    // remove.
    std::filesystem::path pfad;
    bool anlegen() {
        // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so on success
        // muster holds the new folder's path.
        std::string muster = (std::filesystem::temp_directory_path() / "wendlinie-sim-XXXXXX");
        if (::mkdtemp(muster.data()) == nullptr)
            return false;
        pfad = muster;
        return true;
    }
    ~Schmierordner() {
        // Removal errors are swallowed through ec, as the destructor must not throw.
        std::error_code ec;
        if (!pfad.empty())
            std::filesystem::remove_all(pfad, ec);
    }
};

// Counts the trains from 1 to kMessZug whose ZugStatus is one of the five listed values; both
// report forms give this count as the cancelled trains.
int abgesagt(const State& s) {
    int n = 0;
    for (int z = 1; z <= kMessZug; ++z) {
        int st = s.ZugStatus[z];
        if (st == 11 || st == 12 || st == 14 || st == 16 || st == 21)
            ++n;
    }
    return n;
}

// Writes the points and delay fields as one JSON object onto out; f marks the next member as the
// first of its object, so no comma comes before PktGesamt.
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

// Rows of the grid become arrays of strings and each account becomes a caption/points object; f
// starts false at the end because the list fields follow the closing bracket of accounts and need
// a comma before them.
std::string auswertungJson(const sim::Auswertung& a) {
    std::string out = "{\"grid\":[";
    for (size_t r = 0; r < a.grid.size(); ++r) {
        out += r ? ",[" : "[";
        for (size_t c = 0; c < a.grid[r].size(); ++c) {
            if (c)
                out += ',';
            json::text(out, a.grid[r][c]);
        }
        out += ']';
    }
    out += "],\"accounts\":[";
    for (size_t i = 0; i < a.accounts.size(); ++i) {
        out += i ? ",{" : "{";
        bool f = true;
        json::member(out, f, "caption", a.accounts[i].first);
        json::member(out, f, "points", a.accounts[i].second);
        out += '}';
    }
    out += ']';
    bool f = false;
    json::member(out, f, "list_text", a.listText);
    json::member(out, f, "list_place", a.place);
    out += '}';
    return out;
}

// One table row aligned with the header printed in bericht; abgebaut is printed negated in the
// made-up column.
void berichtZeile(const BerichtZeile& z) {
    std::printf("  %-10s %5d %7d %7d %7d %7d %7d %7d\n", z.gattung.c_str(), z.zuege, z.einfahrt,
                z.fahrstrasse, z.stoerung, z.unterwegs, -z.abgebaut, z.bilanz);
}

void bericht(const sim::Options& o, const Game& g, const sim::RunResult& r,
             const Schichtbericht& debrief, const sim::Auswertung& auswertung) {
    const State& s = g.s;
    // Passes per second fall back to 0 when no wall time was measured, so a run of zero length
    // never divides by zero.
    double pps = r.wallSeconds > 0 ? static_cast<double>(r.passes) / r.wallSeconds : 0;
    // With report json everything goes out as one line of JSON and the function returns; any other
    // report value gives the plain text below.
    if (o.report == "json") {
        std::string out = "{";
        bool f = true;
        json::member(out, f, "seed", static_cast<int64_t>(o.run.seed));
        json::member(out, f, "end_clock", clockText(s.ZeitWert));
        json::member(out, f, "trains_total", s.ZuegeGesamt);
        json::member(out, f, "trains_handled", s.ZuegeFertig);
        json::member(out, f, "trains_cancelled", abgesagt(s));
        json::member(out, f, "passes", static_cast<int64_t>(r.passes));
        json::member(out, f, "invariant_violations", static_cast<int64_t>(r.violationCount));
        out += ",\"violations\":[";
        for (size_t i = 0; i < r.violations.size(); ++i) {
            if (i)
                out += ',';
            json::text(out, r.violations[i]);
        }
        out += ']';
        json::member(out, f, "wall_seconds", r.wallSeconds);
        json::member(out, f, "passes_per_second", pps);
        // Keys written by hand need their own leading comma, since f is no longer true once seed
        // has been written.
        out += ",\"points\":";
        punkte(out, s);
        out += ",\"debrief\":" + schichtberichtJson(s, debrief);
        json::member(out, f, "end_reason", r.endReason);
        // The evaluation is included only when the run ended at it; otherwise its object is left
        // out entirely.
        if (r.endReason == "evaluation")
            out += ",\"evaluation\":" + auswertungJson(auswertung);
        out += ",\"log\":" + sim::protokollAlsJson(g);
        out += '}';
        std::cout << out << '\n';
        return;
    }
    std::printf("seed %llu, end %s\n", static_cast<unsigned long long>(o.run.seed),
                clockText(s.ZeitWert).c_str());
    std::printf("ended by: %s\n", r.endReason.c_str());
    if (r.endReason == "evaluation")
        std::printf("best list: %s (place %d)\n", auswertung.listText.c_str(), auswertung.place);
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
                r.passes, r.wallSeconds, pps, r.violationCount);
    for (const auto& v : r.violations)
        std::printf("  %s\n", v.c_str());
    std::printf("delay minutes by cause (booked runs):\n  %-10s %5s %7s %7s %7s %7s %7s %7s\n",
                "category", "runs", "entry", "route", "faults", "on way", "made up", "balance");
    for (const BerichtZeile& z : debrief.gattungen)
        berichtZeile(z);
    berichtZeile(debrief.reisezuege);
    berichtZeile(debrief.gueterzuege);
    berichtZeile(debrief.gesamt);
    std::printf("costliest bookings:\n");
    for (const Buchung& b : debrief.teuerste)
        std::printf("  %s\n", buchungsText(s, b).c_str());
    std::printf("%zu notices\n", r.notices.size());
    for (const auto& n : r.notices)
        std::printf("  %s\n", n.c_str());
}

// Replaces `file` with `text` as a whole: written beside it first, then renamed over it.
bool dateiSchreiben(const std::filesystem::path& file, const std::string& text) {
    // The text goes to file.neu first, so a failed write leaves any existing file untouched; the
    // rename then puts the complete text in place.
    std::filesystem::path neu = file;
    neu += ".neu";
    {
        std::ofstream out(neu, std::ios::binary | std::ios::trunc);
        // The inner block closes the stream before the rename.
        if (!(out << text) || !out.flush())
            return false;
    }
    std::error_code ec;
    std::filesystem::rename(neu, file, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    // Option errors print the message and the usage on stderr with status 2, as for the other
    // problems with the call, its script or its files.
    auto options = sim::parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "wendlinie-sim: %s\n%s", error.c_str(), sim::kUsage);
        return 2;
    }
    sim::Options& o = *options;
    if (o.help) {
        std::fputs(sim::kUsage, stdout);
        return 0;
    }
    if (o.version) {
        std::printf("wendlinie-sim %s\n", programmVersion());
        return 0;
    }

    std::vector<std::string> scriptErrors;
    std::vector<sim::Action> actions;
    // The script is read with the --until time, or -1 when none is given; all its errors are
    // printed before stopping, not just the first.
    if (!o.script.empty())
        actions = sim::readScript(o.script, scriptErrors, o.run.until.value_or(-1));
    if (!scriptErrors.empty()) {
        for (const auto& e : scriptErrors)
            std::fprintf(stderr, "wendlinie-sim: %s\n", e.c_str());
        return 2;
    }
    // A snapshot later than --until would never be taken, so it is refused before the run starts.
    for (int32_t t : o.snapshots) {
        if (o.run.until && t > *o.run.until) {
            std::fprintf(stderr, "wendlinie-sim: --snapshot-at %s is after --until %s\n",
                         clockText(t).c_str(), clockText(*o.run.until).c_str());
            return 2;
        }
    }

    // After each tick: the script's actions that are due, then the snapshots that are due, so a
    // snapshot at the time of an action shows the state after it and before the next pass.
    size_t nextAction = 0;
    std::string scriptFehler;
    // One flag per snapshot, so each is written at most once although the hook runs on every tick.
    std::vector<bool> snapped(o.snapshots.size(), false);
    sim::Fahrtenbuch fahrtenbuch;
    Fahrtenschreiber schreiber;
    bool puenktlich = false;
    std::optional<sim::ZufallsSpieler> zufall;
    if (o.randomPlayer)
        zufall.emplace(*o.randomPlayer);
    sim::Verlauf verlauf{o.aufruf, {}};
    // Runs after every tick of a normal run or a replay and keeps this order: punctual day,
    // observers, due script actions, random player or autopilot, then snapshots.
    o.run.afterTick = [&](Game& g) {
        // The punctual day is applied once, on the first tick where Spiel is 1.
        if (o.punctual && !puenktlich && g.s.Spiel == 1) {
            sim::puenktlicherTag(g.s);
            puenktlich = true;
        }
        if (o.runs)
            fahrtenbuch.beobachte(g.s);
        schreiber.beobachte(g.s);
        while (nextAction < actions.size() && actions[nextAction].time <= g.s.ZeitWert) {
            const sim::Action& a = actions[nextAction++];
            // A failed action records file, line and clock in scriptFehler and leaves the hook;
            // the stop predicate then ends the run, and main reports it with status 2.
            if (std::string e = sim::perform(g, a); !e.empty()) {
                scriptFehler = o.script.string() + ":" + std::to_string(a.line) + ": at " +
                               clockText(g.s.ZeitWert) + ": " + e;
                return;
            } else {
                verlauf.aktionen.push_back(a);
                // The history keeps the time the action really ran, not its scripted time: one due
                // at t that first comes up when ZeitWert is t+2 is stored at t+2, so the failure
                // files hold what happened.
                verlauf.aktionen.back().time = g.s.ZeitWert;
            }
        }
        // Once the take-over time is reached the random player stops and the autopilot plays each
        // tick instead.
        const bool uebernommen = o.takeover && g.s.ZeitWert >= *o.takeover;
        if (zufall && !uebernommen) {
            if (auto a = zufall->spielen(g))
                verlauf.aktionen.push_back(*a);
        }
        if (uebernommen)
            autopilot(g);
        for (size_t i = 0; i < o.snapshots.size(); ++i) {
            // A snapshot is skipped while Spiel is not 1, so one due earlier waits for the first
            // tick where Spiel is 1.
            if (snapped[i] || o.snapshots[i] > g.s.ZeitWert || g.s.Spiel != 1)
                continue;
            snapped[i] = true;
            std::string out = "{\"clock\":";
            json::text(out, clockText(g.s.ZeitWert));
            // Each snapshot is one JSON line on stdout with the clock, the full state and the
            // screen model.
            out += ",\"state\":" + zustandAlsJson(g.s) + ",\"screen\":" + screenAlsJson(g.ui) + "}";
            std::cout << out << '\n';
        }
    };

    // On the first invariant violation the failing moment is stored under --out, named with the
    // seed; a folder that cannot be created is ignored here, and each file written is named on
    // stderr.
    o.run.beimErstenVerstoss = [&](Game& g, const std::string& verstoss) {
        std::error_code ec;
        std::filesystem::create_directories(o.out, ec);
        auto stem = o.out / ("wendlinie-sim-" + std::to_string(o.run.seed) + "-failure");
        for (const auto& datei : sim::fehlerAblegen(stem, verlauf, g, verstoss))
            std::fprintf(stderr, "wendlinie-sim: the failing moment is in %s\n", datei.c_str());
    };
    o.run.stop = [&] { return !scriptFehler.empty(); };
    // A take-over: the dispatcher sits down only at the given time (in the hook above).
    if (o.takeover)
        o.run.autopilot = false;

    test::FakePlatform platform;
    // A --data folder replaces the fake platform's folder, which the replay below is also given.
    if (!o.run.data.empty())
        platform.folder = o.run.data;
    std::optional<Aufzeichnung> aufzeichnung;
    std::optional<sim::WiedergabePlattform> wiedergabe;
    // Declared before the Game, so the Game is destroyed first and the folder is removed after it.
    Schmierordner schmier;
    if (!o.replay.empty()) {
        std::string fehler;
        aufzeichnung = aufzeichnungLesen(o.replay, fehler);
        if (!aufzeichnung) {
            std::fprintf(stderr, "wendlinie-sim: %s\n", fehler.c_str());
            return 2;
        }
        wiedergabe.emplace(*aufzeichnung, platform.folder);
        // The seed comes from the recording, overriding any given, so the Game is built with the
        // seed the shift was recorded with.
        o.run.seed = aufzeichnung->seed;
        // The recording lies among the player's files it was made with (a shift that loaded a
        // save game goes on from it). The replay reads copies, so that its autosave and best
        // list never change the player's own.
        if (!schmier.anlegen()) {
            std::fprintf(stderr, "wendlinie-sim: no scratch folder for the replay\n");
            return 2;
        }
        // Only the player's files that exist beside the recording are copied; missing ones are
        // simply absent from the scratch folder.
        for (const std::string& name : spielerDateien()) {
            const auto datei = o.replay.parent_path() / name;
            if (dateiVorhanden(datei))
                dateiKopieren(datei, schmier.pfad / name);
        }
        wiedergabe->datenOrdner = schmier.pfad;
    } else if (o.geteilteDaten) {
        if (!schmier.anlegen()) {
            std::fprintf(stderr, "wendlinie-sim: no scratch folder for the player's files\n");
            return 2;
        }
        // With geteilteDaten the player's files go to a fresh scratch folder too, removed when the
        // run ends.
        platform.dataDir = schmier.pfad;
    }
    // The Game runs over the replay platform when there is a recording, else over the fake
    // platform.
    Game g(wiedergabe ? static_cast<Platform&>(*wiedergabe) : platform, o.run.seed);
    sim::RunResult r;
    if (wiedergabe) {
        // A recorded shift: its own ticks, readings and commands, to where it ended.
        sim::WiedergabeErgebnis w = sim::wiedergeben(*wiedergabe, g, o.run.afterTick);
        // A replay fills only started, passes and messages of the result; the other fields keep
        // what RunResult starts with.
        r.started = true;
        r.passes = w.ticks;
        r.messages = wiedergabe->messages;
        if (!w.ok) {
            std::fprintf(stderr, "wendlinie-sim: the replay went out of step: %s\n",
                         w.fehler.c_str());
            // A replay out of step counts as a failed run, status 1, not as a call error.
            return 1;
        }
    } else {
        r = sim::run(platform, g, o.run);
    }
    // Messages are printed before the start check, so a game that could not start still shows what
    // it said.
    for (const std::string& m : r.messages)
        std::fprintf(stderr, "message: %s\n", m.c_str());
    if (!r.started) {
        std::fprintf(stderr, "wendlinie-sim: the game could not start\n");
        return 2;
    }
    if (!scriptFehler.empty()) {
        std::fprintf(stderr, "wendlinie-sim: %s\n", scriptFehler.c_str());
        return 2;
    }
    // A stalled clock is only reported; the run's results below are still printed.
    if (r.stalled)
        std::fprintf(stderr, "wendlinie-sim: the game clock stood still; the run was ended\n");
    // The debrief and evaluation are built only when a report is wanted, from the state and the
    // Fahrtenschreiber that observed every tick.
    if (!o.report.empty())
        bericht(o, g, r, schichtberichtAufbauen(g.s, schreiber), sim::auswertungLesen(g));
    if (o.runs)
        fahrtenbuch.drucke(g.s, stdout);
    // The graph is written through dateiSchreiben, so a failed write leaves any earlier file in
    // place and ends with status 2.
    if (!o.graph.empty() &&
        !dateiSchreiben(o.graph, bildfahrplanSvg(bildfahrplanAufbauen(g.s, schreiber)))) {
        std::fprintf(stderr, "wendlinie-sim: %s cannot be written\n", o.graph.string().c_str());
        return 2;
    }
    // Status 1 when any invariant was violated, else 0.
    return r.violationCount == 0 ? 0 : 1;
}
