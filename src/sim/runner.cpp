#include "sim/runner.h"

#include <chrono>
#include <cstdio>

#include "core/codes.h"
#include "core/game.h"
#include "core/json.h"
#include "core/protokoll.h"
#include "core/text.h"
#include "game/tick.h"
#include "game/windows.h"
#include "interlocking/invariants.h"
#include "operations/faults.h"
#include "dispatcher/autopilot.h"
#include "sim/fake_platform.h"

namespace wl::sim {

namespace {

// The last trains are due soon after 01:00; a shift that has not ended by four in the morning
// never will.
constexpr int32_t kLetzteSekunde = 28 * 3600;
constexpr size_t kMeldungen = 50;
// A day of real seconds and an hour to spare: the longest shift, 04:00 to 28:00 at 1x, takes a
// day of ticks; a run that needs more has a clock that stands.
constexpr long kTicksHoechstens = 25 * 3600L;

bool suspendiert(const Game& g) {
    const std::string& tag = g.ui.frmHinweis.tag;
    return tag == hinweisTag::Suspendierung || tag == hinweisTag::SuspendierungQuittiert;
}

}  // namespace

Auswertung auswertungLesen(const Game& g) {
    const FrmEnde& w = g.ui.frmEnde;
    Auswertung a;
    for (const auto& zeile : w.lblStatistik) {
        std::vector<std::string> z;
        for (const Label& l : zeile)
            z.push_back(l.caption);
        a.grid.push_back(std::move(z));
    }
    for (int i = 0; i <= 11; ++i)
        a.accounts.emplace_back(w.lblAuswertText[i].caption, w.lblAuswert6[i].caption);
    a.listText = w.lblText[1].caption;
    // This game's entry, once entered, stands where its name, points and points per train do;
    // on a full tie the earlier entry stays ahead, so the last matching row is this game's.
    if (g.s.BestList == 1 && a.listText.starts_with("Damit erreichst")) {
        for (int i = 1; i <= 5; ++i) {
            if (g.s.BestName[i] == g.s.BestName[0] && g.s.BestPkt[i] == g.s.BestPkt[0] &&
                g.s.BestSchnitt[i] == g.s.BestSchnitt[0])
                a.place = i;
        }
    }
    return a;
}

std::string protokollAlsJson(const Game& g) {
    std::string out = "[";
    for (const Protokolleintrag& e : g.protokoll.eintraege) {
        if (out.size() > 1)
            out += ',';
        out += '{';
        bool f = true;
        json::member(out, f, "time", clockText(e.zeit));
        json::member(out, f, "kind", std::string(artName(e.art)));
        if (e.art == Eintragsart::Punkte) {
            json::member(out, f, "account", std::string(kontoName(e.konto)));
            json::member(out, f, "points", e.punkte);
            json::member(out, f, "train", e.zug);
        }
        json::member(out, f, "text", e.text);
        out += '}';
    }
    out += ']';
    return out;
}

std::string clockText(int32_t zeitWert) {
    return zweistellig(zeitWert / 3600) + ":" + zweistellig(zeitWert / 60 % 60) + ":" +
           zweistellig(zeitWert % 60);
}

std::optional<int32_t> parseClock(const std::string& text) {
    int h = 0, m = 0, s = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d:%d:%d%c", &h, &m, &s, &rest) != 3)
        return std::nullopt;
    // Hours beyond the runner's 28 are refused before they are multiplied: a huge hour would
    // overflow the seconds and could wrap into a valid time.
    if (h < 0 || h > kLetzteSekunde / 3600 || m < 0 || m > 59 || s < 0 || s > 59)
        return std::nullopt;
    // The shift runs past midnight into the next morning; the runner stops at 28:00:00.
    const int32_t t = h * 3600 + m * 60 + s;
    if (t > kLetzteSekunde)
        return std::nullopt;
    return t;
}

std::optional<Date> parseDate(const std::string& text) {
    int jahr = 0, monat = 0, tag = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d%c", &jahr, &monat, &tag, &rest) != 3)
        return std::nullopt;
    if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12 || tag < 1)
        return std::nullopt;
    static constexpr int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schaltjahr = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    const int tage = kTage[monat - 1] + (monat == 2 && schaltjahr ? 1 : 0);
    if (tag > tage)
        return std::nullopt;
    return Date{jahr, monat, tag};
}

std::optional<std::vector<std::pair<int, int>>> parseFaultList(const std::string& text) {
    std::vector<std::pair<int, int>> liste;
    if (text == "none")
        return liste;
    size_t anfang = 0;
    while (anfang <= text.size()) {
        size_t ende = text.find(',', anfang);
        if (ende == std::string::npos)
            ende = text.size();
        int gleis = 0, code = 0;
        char rest = 0;
        const std::string teil = text.substr(anfang, ende - anfang);
        if (std::sscanf(teil.c_str(), "%d:%d%c", &gleis, &code, &rest) != 2 ||
            !tagesstoerungMoeglich(gleis, code)) {
            return std::nullopt;
        }
        // One fault a track: a second would overwrite the first without a word.
        for (const auto& [g, c] : liste) {
            if (g == gleis)
                return std::nullopt;
        }
        liste.emplace_back(gleis, code);
        anfang = ende + 1;
    }
    return liste;
}

bool schichtZuEnde(const Game& g) {
    return g.s.ZeitZeit > 1505 && g.s.ZuegeFertig == g.s.ZuegeGesamt;
}

RunResult run(test::FakePlatform& platform, Game& g, const RunOptions& o) {
    if (!o.data.empty())
        platform.folder = o.data;
    platform.date = o.date;
    platform.sync = o.ohneSync ? Sync::Aus : Sync::An;
    platform.inputAnswers.push_back(o.name);
    State& s = g.s;
    RunResult r;
    auto verstoss = [&](std::string text) {
        if (r.violationCount == 0 && o.beimErstenVerstoss)
            o.beimErstenVerstoss(g, text);
        ++r.violationCount;
        if (r.violations.size() < kMeldungen)
            r.violations.push_back(std::move(text));
    };

    programmStart(g);
    onAboutOk(g);
    bool speedSet = false;
    std::string letzterHinweis;
    long ticks = 0;
    auto start = std::chrono::steady_clock::now();
    while (!platform.quitCalled) {
        // A game whose clock stands (paused, a window waiting for an answer) must still end.
        if (++ticks > kTicksHoechstens) {
            r.stalled = true;
            verstoss("the game clock stood still for a whole day of ticks at " +
                     clockText(s.ZeitWert));
            break;
        }
        if (s.Spiel == 1 && o.until && s.ZeitWert >= *o.until)
            break;
        // Without a clock time the run plays to the evaluation: the tick after the end of the
        // shift shows it.
        if (s.Spiel == 1 && !o.until && g.ui.frmEnde.visible) {
            r.endReason = "evaluation";
            break;
        }
        if (suspendiert(g)) {
            r.endReason = "suspended";
            break;
        }
        if (s.Spiel == 1 && s.ZeitWert >= kLetzteSekunde) {
            verstoss("the shift did not end by 28:00:00");
            break;
        }
        bool pass = s.Spiel == 1;
        platform.advance(1.0);
        tick(g);
        if (pass) {
            ++r.passes;
            for (auto& v : invariantenPruefen(s))
                verstoss(clockText(s.ZeitWert) + " " + v);
        }
        if (s.Spiel == 1 && !r.started && o.ohneStoerungen) {
            for (int flagge : {46, 47, 48, 49})
                s.Stoer[flagge] = 1;
            s.Stoer[20] = 1;  // the measuring train's report counts as made: no new findings
        }
        if (s.Spiel == 1 && !r.started && o.stoerungenAmStart)
            tagesstoerungenErsetzen(g, *o.stoerungenAmStart);
        // A game that ends in its own setup (a missing timetable file) never started.
        if (s.Spiel == 1 && !platform.quitCalled)
            r.started = true;
        if (r.started && !speedSet) {
            onSpeedChanged(g, o.speed);
            speedSet = true;
        }
        const std::string& hinweis = g.ui.frmHinweis.lblHinweis.caption;
        if (g.ui.frmHinweis.visible && (r.notices.empty() || letzterHinweis != hinweis)) {
            letzterHinweis = hinweis;
            r.notices.push_back(clockText(s.ZeitWert) + " " + hinweis);
        }
        if (o.autopilot)
            autopilot(g);
        if (o.afterTick)
            o.afterTick(g);
        if (o.stop && o.stop())
            break;
    }
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.messages = platform.messages;
    return r;
}

}  // namespace wl::sim
