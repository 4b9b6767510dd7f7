#include "dispatcher/autopilot.h"

#include <array>

#include "core/game.h"
#include "dispatcher/ausweg.h"
#include "game/commands.h"
#include "interlocking/interlocking.h"
#include "interlocking/layout.h"
#include "operations/operations.h"
#include "traffic/vormeldung.h"

namespace wl {

namespace {

using ausweg::faehrtWeiter;
using ausweg::haeltIn;

// --- what the line looks like ----------------------------------------------------------------

bool aktiv(const State& s, int z) {
    return s.ZugRicht[z] != 0 && s.ZugStatus[z] >= 2 && s.ZugStatus[z] <= 9;
}

// The train's timetable minute in crossing station `bahnhof` (10, 20, 30): where it stops or
// waits there, the minute it leaves; 0 where it does not call.
int geplanteMinute(const State& s, int z, int bahnhof) {
    if (bahnhof == 10)
        return s.ZugBf1[z];
    if (bahnhof == 20)
        return s.ZugBf2[z];
    return s.ZugBf3[z];
}

int geplantesGleis(const State& s, int z, int bahnhof) {
    if (bahnhof == 10)
        return s.ZugGleisBf1[z];
    if (bahnhof == 20)
        return s.ZugGleisBf2[z];
    return s.ZugGleisBf3[z];
}

bool regionalzug(int z) {
    return z >= 21 && z <= 90;
}

int zugVor(const State& s, const BahnhofDaten& b, int d);
bool befehlGeben(Game& g, int z);

// A track that holds a train or is reserved for one; a track blocked by a fault (148, 149) holds
// no train, even though its cell is not 0.
bool zugOderReserviert(const State& s, int t) {
    return istZug(s.GleisZug[t]) || s.GleisZug[t] == kReserviert;
}

// The train in station track t, or the one its entry route is set for.
int zugImGleis(const State& s, int t) {
    int z = s.GleisZug[t];
    if (istZug(z)) {
        return z;
    }
    int d = s.GleisRicht[t];
    const BahnhofDaten* b = bahnhofDaten(t);
    if (z != kReserviert || b == nullptr || (d != 1 && d != 2)) {
        return 0;
    }
    int kehle = d == 1 ? t : t + 5;
    return s.FahrStr[kehle] == d ? zugVor(s, *b, d) : 0;
}

// Passengers of Debschwitz 12 and 13 walk across track 11 (and those of 13 across 12): a train in
// a track they cross suspends the dispatcher. So a regional train takes 12 only while 11 is empty,
// and nothing enters a track that such passengers cross.
bool debschwitzSicher(const State& s, int t, int z) {
    auto regionalIn = [&s](int gleis) { return regionalzug(zugImGleis(s, gleis)); };
    if (regionalzug(z)) {
        if (t == 12) {
            // Two regional trains cross here: the first in 11, the second into 12 while the
            // first stands with no exit set (it leaves only after the second, see
            // ausfahrtStellen). A freight train in 11 never has passengers walk past it; what
            // stands in 13 is no matter, no passengers get off there.
            const int elf = s.GleisZug[11];
            const bool elfSteht = istZug(elf) && istReisezug(elf) &&
                                  (s.ZugStatus[elf] == 3 || s.ZugStatus[elf] == 4) &&
                                  s.FahrStr[11] == 0 && s.FahrStr[16] == 0;
            return elf == 0 || elfSteht;
        }
        // 13 has no platform: only when the line has no other way out (see passt). Its
        // passengers climb down the embankment and walk round the trains in 11 and 12, which is
        // slow but safe unless one of those is a freight train.
        if (t == 13) {
            auto gueterzugIn = [&s](int gleis) {
                const int y = zugImGleis(s, gleis);
                return y >= 91 && y <= kMessZug;  // the measuring train counts as one here
            };
            return !gueterzugIn(11) && !gueterzugIn(12);
        }
        return !regionalIn(12) && !regionalIn(13);
    }
    if (t == 11) {
        return !regionalIn(12) && !regionalIn(13);
    }
    if (t == 12) {
        return !regionalIn(13);
    }
    return true;
}

// How the dispatcher sees the line in this turn, worked out once at its start and handed to every
// decision of the turn.
struct Blick {
    // How the look ahead sees closed tracks: as they are while the line has a way out so, else
    // as they will be once their faults are lifted (the trains then wait for the lifting).
    ausweg::Sicht sicht = ausweg::Sicht::Jetzt;
    // The line has no way out even so with the platform rule (a stopping passenger train only
    // into a track with a platform). Then a stopping train may take a track without one: its
    // passengers cost points, a locked line costs the day.
    bool notlage = false;
};

// Whether station track t can take train z: free, long enough, with a platform for a passenger
// train that stops there (unless the line is in need), and safe for the passengers around it. A
// track merely reserved counts as free when it is reserved for this train.
bool passt(const Blick& k, const State& s, int t, int z, int bahnhof,
           bool reserviertFuerIhn = false) {
    if (s.GleisZug[t] != 0 && !(reserviertFuerIhn && s.GleisZug[t] == kReserviert)) {
        return false;
    }
    if (!ausweg::passtHinein(s.ZugLaenge[z], s.GleisLaenge[t])) {
        return false;
    }
    // A track whose exit signals have failed can only be left on a written order.
    if (s.Stoer[t] == 8) {
        return false;
    }
    if (haeltIn(z, bahnhof) && istReisezug(z) && !hatBahnsteig(t) && !k.notlage) {
        return false;
    }
    return bahnhof != 10 || debschwitzSicher(s, t, z);
}

// An entry route into station track t that stands set for no train: a player set it before the
// dispatcher took over, or its train turned back. The next train of its direction runs into it,
// so it is the room for that train (if it fits there) and not a track taken.
bool offeneEinfahrt(const Blick& k, const State& s, const BahnhofDaten& b, int t, int z) {
    const int d = s.ZugRicht[z];
    const int L = d == 1 ? b.westGleis : b.ostGleis;
    if (s.GleisZug[t] != kReserviert || s.GleisRicht[t] != d || s.FahrStr[L] != d ||
        s.FahrStr[d == 1 ? t : t + 5] != d || zugVor(s, b, d) != 0)
        return false;
    return passt(k, s, t, z, b.frage, true);
}

int freieGleise(const Blick& k, const State& s, const BahnhofDaten& b, int z) {
    int n = 0;
    for (int t : b.gleise) {
        if (t != 0 && (passt(k, s, t, z, b.frage) || offeneEinfahrt(k, s, b, t, z)))
            ++n;
    }
    return n;
}

// The station ahead of a train leaving station `von` in direction d; nullptr for an outer station.
const BahnhofDaten* naechsterBahnhof(int von, int d) {
    int nach = d == 1 ? von + 10 : von - 10;
    return bahnhofDaten(nach);
}

// Trains that are on their way into station b without a track there yet: a line block towards it
// that is reserved or occupied while its entry route is not set.
int erwartet(const State& s, const BahnhofDaten& b, int ausser) {
    int n = 0;
    if (s.GleisRicht[b.westGleis] == 1 && zugOderReserviert(s, b.westGleis) &&
        s.FahrStr[b.westGleis] == 0)
        ++n;
    if (s.GleisRicht[b.ostGleis] == 2 && zugOderReserviert(s, b.ostGleis) &&
        s.FahrStr[b.ostGleis] == 0)
        ++n;
    // A train holding a written order for the blocked section before b has been promised its
    // room there: it alone may cross the section until it has gone.
    for (int z = 1; z <= kMessZug; ++z) {
        const int gleis = static_cast<int>(s.ZugGleis[z]);
        const BahnhofDaten* hier = bahnhofDaten(gleis);
        if (z != ausser && aktiv(s, z) && s.ZugBefehl[z] == 1 && hier != nullptr &&
            naechsterBahnhof(hier->frage, s.ZugRicht[z]) == &b)
            ++n;
    }
    return n;
}

// Room for train z in station b (nullptr: an outer station always has room). A train that holds
// its order already is not among the others expected there.
bool platzFuer(const Blick& k, const State& s, const BahnhofDaten* b, int z) {
    return b == nullptr || freieGleise(k, s, *b, z) > erwartet(s, *b, z);
}

// --- windows ----------------------------------------------------------------------------------

// The dispatcher plays through the command table, as a player would: a click on the track label
// of track `gleis`.
void gleisKlicken(Game& g, int gleis) {
    for (const DiagramTrackLabel& l : kDiagramTrackLabels) {
        if (l.gleis == gleis)
            bedienen(g, l.name);
    }
}

void fensterQuittieren(Game& g) {
    if (g.ui.frmHinweis.visible)
        bedienen(g, "frmHinweis.cmdOk");
    if (g.ui.frmTeleBef.visible)
        bedienen(g, "frmTeleBef.cmdOK");
    // What a player may have left open when the dispatcher takes over: a question is answered
    // no (it only ever offers to take a route back), the entry dialog is cancelled (it is opened
    // again for the train it was for), the emergency stop's window closed.
    if (g.ui.frmFrage.visible)
        bedienen(g, "frmFrage.cmdNein");
    if (g.ui.frmEinfahrt.visible)
        bedienen(g, "frmEinfahrt.cmdAbbruch");
    if (g.ui.frmNothalt.visible)
        bedienen(g, "frmNothalt.cmdWeiter");
    if (g.ui.frmVormeldung.visible && !g.ui.frmVormeldung.chkNichtMehr.checked) {
        bedienen(g, "frmVormeldung.chkNichtMehr");
    }
}

// --- acceptance --------------------------------------------------------------------------------

// Whether a station track is closed by a fault. The plan's crossings need every track: with one
// closed, a freight train waiting for its minute holds a track that the others need to pass.
bool gleisGesperrt(const State& s) {
    for (const BahnhofDaten& b : kBahnhoefe) {
        for (int t : b.gleise) {
            if (t != 0 && s.GleisZug[t] == kGesperrt)
                return true;
        }
    }
    return false;
}

// Whether train z, announced at its border, can be accepted now: the first station has room for
// it and the line keeps a way out with it.
bool annehmbar(const Blick& k, const State& s, const BahnhofDaten& erster, int z) {
    // A freight train that comes early waits at the border for its path, as it waits in its
    // loops for its minute (see abfahrtZeit): let in, it would only stand in a loop that much
    // longer, and a loop taken for long is where the line locks when a fault closes a track. It
    // is taken from the moment a train on time is announced, six minutes before its minute.
    const int grenze = zeitAmEinstieg(s, z);
    if (!istReisezug(z) && s.ZugStatus[z] != 2 && grenze > 0 && s.ZeitZeit < grenze - 6 &&
        !gleisGesperrt(s))
        return false;
    if (!platzFuer(k, s, &erster, z))
        return false;
    return s.ZugStatus[z] == 2 || k.notlage ||
           ausweg::auswegBleibt(s, z, ausweg::Schritt::Annahme, k.sicht);
}

// Accepts the announced trains of one side one at a time, the first due that can be taken: a
// train that cannot (one longer than any track it would stand in, or one the line has no room
// for yet) does not keep those due after it waiting at the border until they are cancelled. A
// train whose room has gone is set back. Whether a box changed: the game takes a tick into the
// train's status only in its next pass, and until then the look ahead does not see the train.
bool annehmen(const Blick& k, Game& g, Seite seite) {
    State& s = g.s;
    const BahnhofDaten& erster = kBahnhoefe[seite == Seite::Links ? 0 : kBahnhoefe.size() - 1];
    Table<VormCheckBox, 5>& boxen = seite == Seite::Links ? g.ui.chkVorm_Li : g.ui.chkVorm_Re;
    Table<int16_t, kPanelRows>& reihen = seite == Seite::Links ? s.VormLi : s.VormRe;
    const int d = seite == Seite::Links ? 1 : 2;
    // The line block from the outer station is held by a train of ours already.
    const int block = d == 1 ? 1 : 7;
    bool blockBelegt = zugOderReserviert(s, block) || s.GleisZug[d == 1 ? 9 : 8] != 0;
    auto faellig = [&](int r) { return zeitAmEinstieg(s, reihen[r]) + s.ZugVerspEin[reihen[r]]; };

    // An accepted train whose line block is reserved stays accepted: taking the tick back frees
    // the block, but not the entry route that may already be set for it at the first station,
    // and that route would then close the station's far end to the other direction for good.
    int naechste = 0;
    for (int r = 1; r <= kPanelRows && blockBelegt; ++r) {
        if (reihen[r] != 0 && boxen[r].enabled && s.ZugStatus[reihen[r]] == 2)
            naechste = r;
    }
    // Otherwise, while the block is free, the first due of those that can be taken.
    std::array<bool, kPanelRows + 1> versucht{};
    while (naechste == 0 && !blockBelegt) {
        int frueheste = 0;
        for (int r = 1; r <= kPanelRows; ++r) {
            if (reihen[r] != 0 && boxen[r].enabled && !versucht[static_cast<size_t>(r)] &&
                (frueheste == 0 || faellig(r) < faellig(frueheste)))
                frueheste = r;
        }
        if (frueheste == 0)
            break;
        versucht[static_cast<size_t>(frueheste)] = true;
        if (annehmbar(k, s, erster, reihen[frueheste]))
            naechste = frueheste;
    }
    bool geaendert = false;
    for (int r = 1; r <= kPanelRows; ++r) {
        int z = reihen[r];
        if (z == 0 || !boxen[r].enabled)
            continue;
        const bool soll = r == naechste;
        if (soll != boxen[r].checked) {
            bedienen(g, (seite == Seite::Links ? "chkVorm_Li" : "chkVorm_Re") + std::to_string(r));
            geaendert = true;
        }
        // Accepted in front of a section blocked by a fault: it enters on a written order.
        if (soll && s.ZugStatus[z] == 2 && s.GleisZug[block] == kNurMitBefehl &&
            s.ZugBefehl[z] == 0)
            befehlGeben(g, z);
    }
    return geaendert;
}

// --- routes --------------------------------------------------------------------------------------

// The train that will use the entry route over line track L into station b in direction d: the
// first one on the line section before the station; else the one whose exit route from the
// station before is set towards b; else, at an outer end, the accepted one. Not simply the
// nearest train of that direction: of three trains waiting in Zwötzen only the one whose exit is
// set comes next, and the track chosen for another (a freight train may take Debschwitz 12, a
// regional train then may not) would put the wrong train in it.
int zugVor(const State& s, const BahnhofDaten& b, int d) {
    const int L = d == 1 ? b.westGleis : b.ostGleis;
    const int erstes = L == 7 ? 7 : (L - 1) / 2 * 2 + 1;
    const int zweites = L == 7 ? 0 : erstes + 1;
    const int anfahrt = b.frage == 10 && d == 1 ? 9 : b.frage == 30 && d == 2 ? 8 : -1;
    const float signal = d == 1 ? b.einfahrWest : b.einfahrOst;
    int best = 0;
    for (int z = 1; z <= kMessZug; ++z) {
        const int gleis = static_cast<int>(s.ZugGleis[z]);
        if (!aktiv(s, z) || s.ZugRicht[z] != d || s.ZugStatus[z] == 2 ||
            (gleis != erstes && gleis != zweites && gleis != anfahrt))
            continue;
        const float p = s.ZugPos[z];
        if (d == 1 ? p >= signal : p <= signal)
            continue;
        if (best == 0 || (d == 1 ? p > s.ZugPos[best] : p < s.ZugPos[best]))
            best = z;
    }
    if (best != 0)
        return best;
    if (const BahnhofDaten* vorher = bahnhofDaten(d == 1 ? b.frage - 10 : b.frage + 10)) {
        const int ausfahrt = d == 1 ? vorher->ostGleis : vorher->westGleis;
        for (int t : vorher->gleise) {
            if (t == 0 || s.FahrStr[ausfahrt] != d || s.FahrStr[d == 1 ? t + 5 : t] != d)
                continue;
            if (istZug(s.GleisZug[t]))
                return s.GleisZug[t];
            return s.GleisZug[t] == kReserviert ? zugVor(s, *vorher, d) : 0;
        }
        return 0;
    }
    for (int z = 1; z <= kMessZug; ++z) {
        if (aktiv(s, z) && s.ZugRicht[z] == d && s.ZugStatus[z] == 2)
            return z;
    }
    return 0;
}

// Option (1..4) of station b's track t.
int optionVon(const BahnhofDaten& b, int t) {
    for (int i = 0; i < 4; ++i) {
        if (b.gleise[static_cast<size_t>(i)] == t)
            return i + 1;
    }
    return 0;
}

// Whether freight train z will wait in station b for its minute (see abfahrtZeit) for more than
// the few minutes it takes to run in.
bool wartetIn(const State& s, int z, const BahnhofDaten& b) {
    const int minute = geplanteMinute(s, z, b.frage);
    return !istReisezug(z) && minute > 0 && minute - 1 > s.ZeitZeit + 3;
}

// The track for train z in station b, in this order of preference: for regional trains crossing
// at Debschwitz always 11 first, so that 12 is left for the other; for a freight train waiting in
// Debschwitz 13, so that the regional trains passing it can stop in 12 (their passengers cross
// 11, and a freight train standing there would forbid 12 to them; the timetable has some wait in
// 11 all the same); the planned track; for through trains the straight track; then the first that
// fits. Of these the first with which the line keeps a way out, and none if none does: a freight
// train that took the last track an opposing regional train could use (Debschwitz 12 beside a
// passenger train in 11) locked the station for good.
int gleisWahl(const Blick& k, const State& s, const BahnhofDaten& b, int z) {
    // 0 stands for a choice that does not apply here
    const int vorzug = b.frage != 10 ? 0 : regionalzug(z) ? 11 : wartetIn(s, z, b) ? 13 : 0;
    const std::array<int, 7> folge = {vorzug,
                                      geplantesGleis(s, z, b.frage),
                                      haeltIn(z, b.frage) ? 0 : b.durchgang,
                                      b.gleise[0],
                                      b.gleise[1],
                                      b.gleise[2],
                                      b.gleise[3]};
    for (int t : folge) {
        if (t == 0 || optionVon(b, t) == 0 || !passt(k, s, t, z, b.frage))
            continue;
        if (k.notlage || ausweg::auswegBleibtImGleis(s, z, t, k.sicht))
            return t;
    }
    // No track keeps the way out: the train waits at the entry signal for another to move first.
    return 0;
}

bool einfahrtStellen(const Blick& k, Game& g, const BahnhofDaten& b, int d) {
    State& s = g.s;
    int L = d == 1 ? b.westGleis : b.ostGleis;
    if (!(s.FahrStr[L] == 0 && s.FahrStr[0] == 0 && zugOderReserviert(s, L) &&
          s.GleisRicht[L] == d)) {
        return false;
    }
    int z = zugVor(s, b, d);
    if (z == 0)
        return false;
    int t = gleisWahl(k, s, b, z);
    if (t == 0)
        return false;
    gleisKlicken(g, L);
    if (!g.ui.frmEinfahrt.visible)
        return false;
    int option = optionVon(b, t);
    if (g.ui.frmEinfahrt.optGleis[option].enabled) {
        bedienen(g, "frmEinfahrt.optGleis" + std::to_string(option));
        bedienen(g, "frmEinfahrt.cmdOK");
    } else {
        bedienen(g, "frmEinfahrt.cmdAbbruch");
    }
    return true;
}

// Whether train z in station b may be sent on now: stopping trains once they are ready to leave
// (or their minute has come), passenger trains passing through at once. A freight train keeps to
// its path: it leaves no earlier than a minute before its planned minute there, so that it waits
// in its loop for the passenger trains the timetable lets overtake or cross it there; sent on
// early, it runs into their path and they wait for it. A freight train that is late goes at once,
// and so does every freight train while a station track is closed (see gleisGesperrt).
bool abfahrtZeit(const State& s, int z, int bahnhof) {
    const int minute = geplanteMinute(s, z, bahnhof);
    if (!haeltIn(z, bahnhof)) {
        if (istReisezug(z) || minute <= 0 || gleisGesperrt(s))
            return true;
        return s.ZeitZeit >= minute - 1;
    }
    // Standing there with its stop over. (Standing anywhere else it is not there yet: a through
    // route set for it from the station before let it run on before its minute, into the path of
    // the train the timetable has it wait for.)
    const BahnhofDaten* hier = bahnhofDaten(static_cast<int>(s.ZugGleis[z]));
    if (s.ZugStatus[z] == 4 && hier != nullptr && hier->frage == bahnhof)
        return true;
    return minute > 0 && s.ZeitZeit >= minute + s.ZugVersp[z] - 1;
}

bool ausfahrtStellen(const Blick& k, Game& g, const BahnhofDaten& b, int t) {
    State& s = g.s;
    if (s.FahrStr[0] != 0)
        return false;
    int d = s.GleisRicht[t];
    if (d != 1 && d != 2)
        return false;
    int L = d == 1 ? b.ostGleis : b.westGleis;
    if (s.FahrStr[L] != 0)
        return false;
    int z = s.GleisZug[t];
    // A through route onwards only for a track whose entry route is set: a reservation left
    // behind without one holds no train that could use it.
    const int einfahrt = d == 1 ? b.westGleis : b.ostGleis;
    if (z == kReserviert)
        z = s.FahrStr[einfahrt] == d && s.FahrStr[d == 1 ? t : t + 5] == d ? zugVor(s, b, d) : 0;
    if (!istZug(z) || s.ZugStatus[z] >= 10)
        return false;
    // A train standing in Bieblach towards Langenberg reopens the crossing at the station's west
    // end on every pass: the entry signal behind it stays at danger until it has left. A through
    // route for the train still coming would hold the line to Langenberg that the standing train
    // needs first, and neither would ever move.
    if (b.frage == 30 && d == 1 && s.GleisZug[t] == kReserviert) {
        for (int andere : b.gleise) {
            const int y = andere == 0 ? 0 : s.GleisZug[andere];
            if (istZug(y) && s.ZugRicht[y] == 1 && y != z)
                return false;
        }
    }
    const bool gesperrt = s.GleisZug[L] == kNurMitBefehl;
    if (s.GleisZug[L] != 0 && !gesperrt)
        return false;
    if (!faehrtWeiter(s, z, b.frage, d) || !abfahrtZeit(s, z, b.frage))
        return false;
    // While a regional train's passengers may walk across Debschwitz 11 from 12, nothing in 11
    // moves: the train in 12 leaves first.
    if (t == 11 && regionalzug(zugImGleis(s, 12)))
        return false;
    if (!platzFuer(k, s, naechsterBahnhof(b.frage, d), z))
        return false;
    if (!k.notlage && !ausweg::auswegBleibt(s, z, ausweg::Schritt::Ausfahrt, k.sicht))
        return false;
    // A section held for written orders is entered only by a train that carries one; it gets it
    // now, when it is the train to go next, and its route follows in the next second.
    if (gesperrt && s.ZugBefehl[z] != 1)
        return befehlGeben(g, z);
    gleisKlicken(g, t);
    return s.FahrStr[0] != 0;
}

// --- faults: the phone, written orders and the fault help ------------------------------------

// Calls the driver of train z as a player would (the phone button, the number typed) and
// transmits instruction 0..8 if the window offers it. One call per second: the instruction is
// carried out by the next pass, and the phone takes no call before that.
bool anrufen(Game& g, int z, int anweisung) {
    const Befehl* telefon = befehlNachName("cmdTelefon");
    if (telefon == nullptr || !befehlBereit(g, *telefon, 0) || g.ui.frmTeleFdl.tag == "1")
        return false;
    TelefonVerbinden(g, std::to_string(g.s.ZugNr[z]));
    if (!g.ui.frmTeleFdl.visible)
        return false;
    const std::string option =
        "frmTeleFdl.optZugAusw" + (anweisung == 0 ? std::string() : std::to_string(anweisung));
    if (!bedienen(g, option)) {
        bedienen(g, "frmTeleFdl.cmdNO");
        return false;
    }
    return bedienen(g, "frmTeleFdl.cmdOK");
}

// Whether train z stands in its station track with its exit route set, while its leaving would
// lock the line and its staying would not. The dispatcher sets no such route, but a player before
// him may have (a regional train given its exit towards Debschwitz while a freight train runs into
// Debschwitz 11: once there, the freight train bars the regional train from every track of the
// station, and the regional train bars its way on), and a train stopped by the fault help stands
// with its route still set.
bool ausfahrtZuruecknehmen(const Blick& k, const State& s, int z) {
    const int d = s.ZugRicht[z];
    const int t = static_cast<int>(s.ZugGleis[z]);
    const BahnhofDaten* b = bahnhofDaten(t);
    if (b == nullptr || (d != 1 && d != 2) || s.GleisZug[t] != z)
        return false;
    if (!ausweg::ausfahrtGesetzt(s, t, d) || !faehrtWeiter(s, z, b->frage, d))
        return false;
    // A train free to go is on its way in the look ahead already: the line with it leaving is
    // the line as it stands, which has a way out unless in need. Only a held one is looked at
    // leaving, so a train waiting out its stop costs no look ahead each second.
    const bool gehtWeg = ausweg::faehrtAus(s, z, t)
                             ? !k.notlage
                             : ausweg::auswegBleibt(s, z, ausweg::Schritt::Ausfahrt, k.sicht);
    return !gehtWeg && ausweg::auswegOhneFahrstrasse(s, z, k.sicht);
}

// Whether train z is on the line track in front of a station with its entry route set into a
// track it must not take: one its passengers may not be let into at Debschwitz (let go, it runs
// in, and the dispatcher is suspended), or one with which the line has no way out while it has
// one with the train free to take another (a regional train routed into Debschwitz 13 with a
// freight train waiting on the other side: once the regional train stands there, the freight
// train may take no track beside it, and the regional train cannot leave past it). A player sets
// such routes; an emergency stop or the fault help's stop holds the train in front of the signal
// when the dispatcher takes over.
bool einfahrtZuruecknehmen(const Blick& k, const State& s, int z) {
    const int d = s.ZugRicht[z];
    if (d != 1 && d != 2)
        return false;
    for (const BahnhofDaten& b : kBahnhoefe) {
        const int L = d == 1 ? b.westGleis : b.ostGleis;
        if (s.GleisZug[L] != z || s.FahrStr[L] != d)
            continue;
        for (int t : b.gleise) {
            if (t == 0 || s.GleisZug[t] != kReserviert || s.GleisRicht[t] != d ||
                s.FahrStr[d == 1 ? t : t + 5] != d)
                continue;
            if (b.frage == 10 && !debschwitzSicher(s, t, z))
                return true;
            // in need: the line has no way out as it stands, the route with it
            return k.notlage && ausweg::auswegOhneFahrstrasse(s, z, k.sicht);
        }
    }
    return false;
}

// The track label to click to take back a route of train z that must not be used (see above):
// the track it stands on, its station track for its exit route, the line track in front of the
// station for its entry route; 0 for none.
int zuruecknehmenBei(const Blick& k, const State& s, int z) {
    const bool zurueck = ausfahrtZuruecknehmen(k, s, z) || einfahrtZuruecknehmen(k, s, z);
    return zurueck ? static_cast<int>(s.ZugGleis[z]) : 0;
}

// Takes such a route back as a player would: a route is taken back only from a held train, so its
// driver is first told to hold ("Halten zwecks Signalrücknahme"), then the track is clicked and
// the question answered yes. Only a train in its ordinary run can be told to hold: one stopped by
// the fault help or an emergency stop is let go first, and held in the next second, before it has
// gone more than a few metres. Once the route is gone the driver is let go again (see
// anweisungFuer): the signal at danger holds the train.
bool fahrstrasseZuruecknehmen(const Blick& k, Game& g) {
    State& s = g.s;
    for (int z = 1; z <= kMessZug; ++z) {
        const int gleis = aktiv(s, z) ? zuruecknehmenBei(k, s, z) : 0;
        if (gleis == 0)
            continue;
        // An exit route may also be taken back from a train still in the emergency stop or
        // separated; an entry route only from a held one.
        const int bem = s.ZugBem[z];
        const bool ausfahrt = gleis >= 11;
        if (bem != 11 && !(ausfahrt && (bem == 9 || bem == 15))) {
            if (bem == 13)
                return anrufen(g, z, 6);
            if (bem == 9)
                return anweisungPasst(s, z, 7) && anrufen(g, z, 7);
            return anweisungPasst(s, z, 5) && anrufen(g, z, 5);
        }
        if (s.ZugGeschw[z] != 0.0f)
            return false;  // held, still braking
        gleisKlicken(g, gleis);
        return g.ui.frmFrage.visible && bedienen(g, "frmFrage.cmdJa");
    }
    return false;
}

bool hilfeLaeuft(const Game& g) {
    return !g.ui.frmStörHilfe.tag.empty();
}

// Whether the points at one end of station track t are held "in use" for a train that stands in
// the track with nothing set beyond that end. A train that ran past its exit signal is pushed back
// into its track, but the overrun left the throat element of its track in use; no exit over those
// points can be set again, and that end of the station stays shut. Only the fault help's reset of
// the station's routes frees them.
bool festeWeichen(const State& s, const BahnhofDaten& b, int t) {
    const int z = s.GleisZug[t];
    if (!istZug(z) || static_cast<int>(s.ZugGleis[z]) != t || s.ZugGeschw[z] != 0.0f)
        return false;
    auto haengt = [&s](int kehle, int linie) {
        return (s.FahrStr[kehle] == 3 || s.FahrStr[kehle] == 4) && s.FahrStr[linie] == 0;
    };
    return haengt(t, b.westGleis) || haengt(t + 5, b.ostGleis);
}

// The station (0 Debschwitz, 1 Zwötzen, 2 Bieblach) whose exit signal has failed, or whose
// points are held for a train that stands (see festeWeichen); -1 for none.
// While the helper window's small fault in place of a large one is ticked (a player may have left
// it so), Zwötzen 23 fails again on every tick: a help for it would stop the trains around
// Zwötzen over and over and mend nothing. The dispatcher leaves the helper options alone and lives
// without that track. A track left kept for written orders (a train has left it past the failed
// signal, and the signal went back to danger behind it) is a failed signal still: without the help
// the station was one track short for the rest of the day.
int gestoerterBahnhof(const State& s) {
    for (size_t i = 0; i < kBahnhoefe.size(); ++i) {
        for (int t : kBahnhoefe[i].gleise) {
            if (t == 0 || (t == 23 && s.Helfer[10] == 1))
                continue;
            if (s.Stoer[t] == 8 &&
                (s.SigFahrt[t] == 5 || s.SigFahrt[t + 5] == 5 || s.GleisZug[t] == kNurMitBefehl))
                return static_cast<int>(i);
            if (festeWeichen(s, kBahnhoefe[i], t))
                return static_cast<int>(i);
        }
    }
    return -1;
}

// A failed exit signal is mended only by the fault help: it stops the trains around the station
// and resets its routes and signals once they stand. Without it the track stays closed all day,
// and a station short of a track is where the line locks.
bool stoerungsHilfe(Game& g) {
    const int bahnhof = gestoerterBahnhof(g.s);
    if (bahnhof < 0 && g.ui.frmStörHilfe.visible && !hilfeLaeuft(g))
        bedienen(g, "frmStörHilfe.cmdNO");
    if (bahnhof < 0 || hilfeLaeuft(g))
        return false;
    if (!g.ui.frmStörHilfe.visible && !bedienen(g, "cmdStörung"))
        return false;
    const std::string option =
        "frmStörHilfe.optAuswahl" + (bahnhof == 0 ? std::string() : std::to_string(bahnhof));
    return bedienen(g, option) && bedienen(g, "frmStörHilfe.cmdOK");
}

// The line section (1, 3, 5, 7: its first track) that train z enters next when it leaves the
// station it stands in or, accepted, enters the line; 0 while it runs on the line.
int abschnittVor(const State& s, int z) {
    const int d = s.ZugRicht[z];
    const int gleis = s.ZugGleis[z];
    int strecke = 0;
    if (s.ZugStatus[z] == 2 || gleis == 0) {
        strecke = d == 1 ? 1 : 7;
    } else if (const BahnhofDaten* b = bahnhofDaten(gleis)) {
        strecke = d == 1 ? b->ostGleis : b->westGleis;
    }
    return strecke == 0 ? 0 : strecke == 7 ? 7 : (strecke - 1) / 2 * 2 + 1;
}

// A written order lets a train past the fault and, running on sight, past signals at danger into
// the blocked section: two trains with orders for one section would meet head on. So a section
// gets one order at a time, and only while no route or train holds it.
bool befehlGeben(Game& g, int z) {
    const State& s = g.s;
    const int abschnitt = abschnittVor(s, z);
    if (abschnitt != 0) {
        if (s.GleisZug[abschnitt] != kNurMitBefehl)
            return false;
        for (int andere = 1; andere <= kMessZug; ++andere) {
            if (andere != z && aktiv(s, andere) && s.ZugBefehl[andere] == 1 &&
                abschnittVor(s, andere) == abschnitt)
                return false;
        }
    }
    return anweisungPasst(s, z, 8) && anrufen(g, z, 8);
}

// What the driver of train z must be told, or -1: go on after the fault help's stop or a hold
// order (6), after an emergency stop (7), set back behind a signal passed at danger (4), take a
// written order where a fault needs one (8).
int anweisungFuer(const Blick& k, const Game& g, int z) {
    const State& s = g.s;
    const int bem = s.ZugBem[z];
    if (bem == 11 && zuruecknehmenBei(k, s, z) != 0)
        return -1;  // held for its route to be taken back
    if ((bem == 13 && !hilfeLaeuft(g)) || (bem == 11 && z != kMessZug))
        return anweisungPasst(s, z, 6) ? 6 : -1;
    if (bem == 4 || bem == 9)
        return anweisungPasst(s, z, 7) ? 7 : -1;
    if (bem == 7)
        return anweisungPasst(s, z, 4) ? 4 : -1;
    // A fault in the section a train already runs in (a level crossing failing ahead of it): the
    // section is its own. Faults further ahead wait until it stands in the station before them.
    const int gleis = static_cast<int>(s.ZugGleis[z]);
    if (gleis >= 1 && gleis <= 7 && abschnittVor(s, z) == 0) {
        const int erstes = gleis == 7 ? 7 : (gleis - 1) / 2 * 2 + 1;
        const bool hier = s.Stoer[erstes] == 11 || s.Stoer[erstes] == 15 || s.Stoer[erstes] == 16 ||
                          (erstes != 7 && (s.Stoer[erstes + 1] == 11 || s.Stoer[erstes + 1] == 15 ||
                                           s.Stoer[erstes + 1] == 16));
        if (hier && anweisungPasst(s, z, 8))
            return 8;
    }
    return -1;
}

bool fahrerAnweisen(const Blick& k, Game& g) {
    for (int z = 1; z <= kMessZug; ++z) {
        if (g.s.ZugStatus[z] < 2 || g.s.ZugStatus[z] > 9)
            continue;
        const int anweisung = anweisungFuer(k, g, z);
        if (anweisung >= 0)
            return anrufen(g, z, anweisung);
    }
    return false;
}

}  // namespace

void autopilot(Game& g) {
    // A player who asked to start anew or to load an older game left the day standing with the
    // question open: the dispatcher plays on with this day.
    if ((g.s.Spiel == 3 || g.s.Spiel == 4) && g.ui.frmFrage.visible)
        bedienen(g, "frmFrage.cmdNein");
    if (g.s.Spiel != 1)
        return;
    g.s.AutomatikBenutzt = 1;
    Blick k;
    k.sicht = ausweg::auswegDa(g.s) ? ausweg::Sicht::Jetzt : ausweg::Sicht::NachBehebung;
    k.notlage = k.sicht == ausweg::Sicht::NachBehebung && !ausweg::auswegDa(g.s, k.sicht);
    fensterQuittieren(g);
    // No route in the second a box is ticked: its look ahead would not see the train yet.
    const bool links = annehmen(k, g, Seite::Links);
    if (annehmen(k, g, Seite::Rechts) || links)
        return;
    if (stoerungsHilfe(g) || hilfeLaeuft(g))
        return;  // the help resets the station's routes: none are set meanwhile
    if (fahrstrasseZuruecknehmen(k, g))
        return;
    fahrerAnweisen(k, g);
    if (g.ui.frmEinfahrt.visible || g.s.FahrStr[0] != 0)
        return;  // one request at a time
    for (const BahnhofDaten& b : kBahnhoefe) {
        if (einfahrtStellen(k, g, b, 1) || einfahrtStellen(k, g, b, 2))
            return;
    }
    for (const BahnhofDaten& b : kBahnhoefe) {
        for (int t : b.gleise) {
            if (t != 0 && ausfahrtStellen(k, g, b, t))
                return;
        }
    }
}

}  // namespace wl
