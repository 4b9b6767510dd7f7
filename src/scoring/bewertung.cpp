#include <algorithm>
#include <cmath>
#include <string>

#include "core/game.h"
#include "core/notices.h"
#include "scoring/bewertung.h"
#include "scoring/punkte.h"

namespace wl {

namespace {

// Notice sizes of this step (window height in twips).
constexpr int kKlein = hinweis::Klein;
constexpr int kSuspendierung = 2655;
constexpr int kGross = 2895;

// The delay booking marks a run whose balance is already in the accounts.
constexpr int kPuenktlich = 2222;  // on time, nothing to make up
constexpr int kVerfrueht = 3333;   // early throughout

bool istPersonenzug(int slot) {
    return slot >= 1 && slot <= 90;
}
bool istGueterzugOderMess(int slot) {
    return slot >= 91 && slot <= kMessZug;
}

bool imGleis(const State& s, int slot, float gleis) {
    return s.ZugGleis[slot] == gleis;
}
bool zwischen(float gleis, float von, float bis) {
    return gleis >= von && gleis <= bis;
}

// Standing at the platform: the stop stamp holds the second the train came to rest.
bool stehtAmBahnsteig(const State& s, int slot) {
    return s.ZugHaltZeit[slot] > 1;
}

// More than one minute ahead of the timetable.
bool verfrueht(const State& s, int slot) {
    return s.ZugVersp[slot] < -1;
}

// A track that a passenger train could have used instead: empty or holding a freight train.
bool freiOderGueterzug(const State& s, int gleis) {
    const int z = s.GleisZug[gleis];
    return z == 0 || istGueterzugOderMess(z);
}

// A passenger train in the track whose status is 0..4 (standing, or about to start).
bool stehenderPersonenzug(const State& s, int gleis) {
    const int z = s.GleisZug[gleis];
    return istPersonenzug(z) && s.ZugStatus[z] >= 0 && s.ZugStatus[z] <= 4;
}

void plus(int16_t& konto, int n) {
    konto = static_cast<int16_t>(konto + n);
}

std::string nr(const State& s, int slot) {
    return std::to_string(s.ZugNr[slot]);
}

void melden(Game& g, int hoehe, std::string text) {
    zeigeHinweis(g, hoehe, std::move(text));
    g.platform.beep();
}

// The delay follows the clock at a timetable point: the minute now against the minute planned.
void verspNach(State& s, int slot, int planMinute) {
    s.ZugVersp[slot] = static_cast<int16_t>(s.ZeitZeit - planMinute);
}

// 1. A train announced or accepted but still outside grows later minute by minute.
void wartenVorDerStrecke(State& s, int a) {
    if (s.ZugStatus[a] != 1 && s.ZugStatus[a] != 2)
        return;
    if (s.ZugRicht[a] == 1 && s.ZugBf0[a] + s.ZugVersp[a] < s.ZeitZeit) {
        verspNach(s, a, s.ZugBf0[a]);
    } else if (s.ZugRicht[a] == 2 && s.ZugBf4[a] + s.ZugVersp[a] < s.ZeitZeit) {
        verspNach(s, a, s.ZugBf4[a]);
    }
}

// Passenger trains sent into a Debschwitz track next to a freight train or a moving train: the
// passengers walk across track 11 to reach their train. That ends the dispatcher's shift.
void suspendieren(Game& g, int a, const char* wasUndWo, const char* schluss) {
    const std::string n = nr(g.s, a);
    g.ui.frmHinweis.tag = "3";
    melden(g, kSuspendierung,
           "Du hast den Zug " + n + wasUndWo +
               " Dies stellt eine Gefahr für das leibliche Wohl der Passagiere des " + n +
               " dar, so daß Du mit sofortiger Wirkung vom Dienst als Fahrdienstleiter " + schluss +
               " suspendiert wirst!");
}

void suspensionPruefen(Game& g, int a) {
    const State& s = g.s;
    if (a < 21 || a > 90)
        return;
    const std::string& tag = g.ui.frmHinweis.tag;
    const bool gueterzugIn11 = istGueterzugOderMess(s.GleisZug[11]);
    const bool gueterzugIn12 = istGueterzugOderMess(s.GleisZug[12]);
    if (tag == "0" && imGleis(s, a, 12) && gueterzugIn11) {
        suspendieren(g, a,
                     " nach Gleis 12 gelassen, obwohl sich im Gleis 11 ein Güterzug befindet.",
                     "der der Wendlinie");
    }
    if (tag == "0" && imGleis(s, a, 13) && gueterzugIn11) {
        suspendieren(g, a,
                     " nach Gleis 13 gelassen, obwohl sich im Gleis 11 ein Güterzug befindet.",
                     "der der Wendlinie");
    }
    if (tag == "0" && imGleis(s, a, 13) && gueterzugIn12) {
        suspendieren(g, a,
                     " nach Gleis 13 gelassen, obwohl sich im Gleis 12 ein Güterzug befindet.",
                     "der der Wendlinie");
    }
    const int in11 = s.GleisZug[11];
    if (tag == "0" && imGleis(s, a, 12) && istPersonenzug(in11) && s.ZugStatus[in11] > 5) {
        suspendieren(g, a,
                     " nach Gleis 12 gelassen, obwohl sich im Gleis 11 ein fahrender Zug befindet.",
                     "der Wendlinie");
    }
}

// A longer stop for passengers who have to walk round another train or climb over the track bed;
// the penalty is lighter when the train in the way is one of the steam specials.
void bahnsteigregelnDebschwitz(Game& g, int a) {
    State& s = g.s;
    if (a < 21 || a > 90 || s.ZugHinwDeb[a] != 0 || !stehtAmBahnsteig(s, a))
        return;
    const std::string n = nr(s, a);
    const std::string ohneBahnsteig =
        "Der Zug " + n +
        " muß etwas länger in diesem Gleis stehen bleiben, weil das Gleis 13 keinen Bahnsteig hat "
        "und die Passagiere erst über den Bahndamm steigen müssen!";

    if (imGleis(s, a, 12) && stehenderPersonenzug(s, 11)) {
        s.ZugHinwDeb[a] = 1;
        s.ZugHaltZeit[a] += 60;
        punkteBuchen(g, Konto::StrPass, s.GleisZug[11] < 85 ? 1 : 0, a,
                     "Fahrgäste mußten um den Zug in Gleis 11 herumlaufen");
        melden(g, kKlein,
               "Der Zug " + n +
                   " muß etwas länger in diesem Gleis stehen bleiben, weil die Passagiere erst um "
                   "den Zug in Gleis 11 herumlaufen müssen!");
        return;
    }
    if (!imGleis(s, a, 13))
        return;
    for (int daneben : {11, 12}) {
        if (!stehenderPersonenzug(s, daneben))
            continue;
        s.ZugHinwDeb[a] = 1;
        s.ZugHaltZeit[a] += 180;
        punkteBuchen(g, Konto::StrPass, s.GleisZug[daneben] < 85 ? 2 : 1, a,
                     "Gleis 13 ohne Bahnsteig, Fahrgäste mußten um einen Zug herumlaufen");
        melden(g, kGross,
               ohneBahnsteig +
                   " Zusätzlich dazu müssen die Passagiere auch noch um den Zug in Gleis " +
                   std::to_string(daneben) + " herumlaufen, was weitere Verzögerungen verursacht.");
        return;
    }
    s.ZugHinwDeb[a] = 1;
    s.ZugHaltZeit[a] += 120;
    punkteBuchen(g, Konto::StrPass, 3, a, "Gleis 13 hat keinen Bahnsteig");
    melden(g, kKlein, ohneBahnsteig);
}

// 2. Debschwitz, tracks 11..13.
void debschwitz(Game& g, int a) {
    State& s = g.s;
    if (!zwischen(s.ZugGleis[a], 11, 13))
        return;

    // 2.1 delay; long-distance and freight trains pass through, theirs follows the clock
    if ((a <= 90 && s.ZugHaltZeit[a] != 1) || a <= 20 || a >= 91)
        verspNach(s, a, s.ZugBf1[a]);

    // 2.2 passengers in danger
    suspensionPruefen(g, a);

    // 2.4 platform rules
    bahnsteigregelnDebschwitz(g, a);

    // 2.5 an early train sent to track 12 although track 11 was free for it
    if (a >= 21 && a <= 84 && s.ZugHinwDeb[a] == 0 && imGleis(s, a, 12) &&
        freiOderGueterzug(s, 11) && verfrueht(s, a) && stehtAmBahnsteig(s, a)) {
        s.ZugHinwDeb[a] = 1;
        punkteBuchen(g, Konto::StrGl, 1, a, "verfrüht in Gleis 12, obwohl Gleis 11 frei war");
    }
}

// 3. Zwötzen, tracks 21..24.
void zwoetzen(Game& g, int a) {
    State& s = g.s;
    if (!zwischen(s.ZugGleis[a], 21, 24))
        return;

    // 3.1 delay; the last two halt trains of the day end their run here
    if (a <= 82 && s.ZugHaltZeit[a] != 1) {
        verspNach(s, a, s.ZugBf2[a]);
    } else if (a >= 83 && a <= 90 && s.ZugStatus[a] < 10) {
        verspNach(s, a, s.ZugBf2[a]);
        if ((a == 83 || a == 84) && s.ZugStatus[a] == 3)
            s.ZugStatus[a] = 10;
    } else if (a >= 91) {
        verspNach(s, a, s.ZugBf2[a]);
    }

    // 3.2 track 24 has no platform
    if (a <= 90 && imGleis(s, a, 24) && stehtAmBahnsteig(s, a) && s.ZugHinwZwoe[a] == 0) {
        s.ZugHinwZwoe[a] = 1;
        punkteBuchen(g, Konto::StrPass, 3, a, "Gleis 24 hat keinen Bahnsteig");
        s.ZugHaltZeit[a] += 120;
        melden(g, kKlein,
               "Der Zug " + nr(s, a) +
                   " muß etwas länger in diesem Gleis stehen bleiben, weil das Gleis 24 keinen "
                   "Bahnsteig hat und die Passagiere erst über den Bahndamm steigen müssen!");
    }

    // 3.3 long-distance trains belong in track 22, unless it is closed or under a 10 km/h limit
    if (a <= 20 && !imGleis(s, a, 22) && s.GleisZug[22] < kNurMitBefehl && s.Stoer[22] != 6 &&
        stehtAmBahnsteig(s, a) && s.ZugHinwZwoe[a] == 0) {
        s.ZugHinwZwoe[a] = 1;
        punkteBuchen(g, Konto::StrGl, 2, a, "Fernzug nicht in Gleis 22");
    }

    // 3.4 an early regional train kept off its own side's track (23 towards Langenberg, 21
    // towards Röppisch) although it was free
    if (a >= 21 && a <= 84 && s.ZugHinwZwoe[a] == 0) {
        const int eigenes = s.ZugRicht[a] == 1 ? 23 : s.ZugRicht[a] == 2 ? 21 : 0;
        if (eigenes != 0 && !imGleis(s, a, static_cast<float>(eigenes)) &&
            freiOderGueterzug(s, eigenes) && verfrueht(s, a) && stehtAmBahnsteig(s, a)) {
            s.ZugHinwZwoe[a] = 1;
            punkteBuchen(g, Konto::StrGl, 1, a,
                         "verfrüht nicht im freien Gleis " + std::to_string(eigenes));
        }
    }
}

// 4. Bieblach, tracks 31 and 32.
void bieblach(Game& g, int a) {
    State& s = g.s;
    if (!zwischen(s.ZugGleis[a], 31, 32))
        return;

    // 4.1 delay, as at Debschwitz
    if ((a <= 90 && s.ZugHaltZeit[a] != 1) || a <= 20 || a >= 91)
        verspNach(s, a, s.ZugBf3[a]);

    // 4.2 an early train sent to track 32 although track 31 was free for it
    if (a >= 21 && a <= 84 && imGleis(s, a, 32) && s.ZugHinwBie[a] == 0 &&
        freiOderGueterzug(s, 31) && s.Stoer[31] != 6 && verfrueht(s, a) && stehtAmBahnsteig(s, a)) {
        s.ZugHinwBie[a] = 1;
        punkteBuchen(g, Konto::StrGl, 1, a, "verfrüht in Gleis 32, obwohl Gleis 31 frei war");
    }

    // 4.3 the crossing closed for an exit towards Röppisch while the early train still stands
    if (a >= 21 && a <= 88 && s.ZugRicht[a] == 2 && s.ZugHinwBie[a] == 0 &&
        g.ui.LineBü05.colour == farbe::Gruen && (s.FahrStr[31] == 2 || s.FahrStr[32] == 2) &&
        verfrueht(s, a) && stehtAmBahnsteig(s, a)) {
        s.ZugHinwBie[a] = 1;
        punkteBuchen(g, Konto::StrBue, 1, a,
                     "Schranke in Bieblach geschlossen, während der verfrühte Zug noch hielt");
    }
}

// 5. A late train's driver tries to make up time by himself; an order from the dispatcher (3)
// stays as it is.
void bemerkung(State& s, int a) {
    if (s.ZugVersp[a] > 0 && s.ZugBem[a] == 0 && s.ZugStatus[a] < 8) {
        s.ZugBem[a] = 2;
    } else if (s.ZugVersp[a] < 1 && s.ZugBem[a] == 2 && s.ZugStatus[a] < 8) {
        s.ZugBem[a] = 0;
    }
}

// 6. A cancelled train keeps the largest delay it reached.
void ausgefallen(State& s, int a) {
    if (s.ZugStatus[a] == 21 && s.ZugVerspAus[a] < s.ZugVersp[a])
        s.ZugVerspAus[a] = s.ZugVersp[a];
}

int bilanz(int x, int e) {
    if (x == 0)
        return e > 0 ? x - e : kPuenktlich;
    if (x > 0)
        return e > 0 ? x - e : x;
    return e > 0 ? -e : kVerfrueht;
}

// Points for a balance: five for holding the delay, more for making up time, fewer for losing it.
int punkte(double p) {
    const int n = static_cast<int>(std::floor(p));
    if (n < 1)
        return 0;
    if (n > 9)
        return 10;
    return n;
}

int reisezugPunkte(int a, int b) {
    if (b >= -1 && b <= 1)
        return 5;
    if (a <= 20)
        return punkte(b <= -2 ? 4.0 - b : 6.0 - b);
    if (a <= 40)
        return punkte(b <= -2 ? 5.0 - b / 2.0 : 5.5 - b / 2.0);
    return punkte(5.5 - b / 3.0);
}

int gueterzugPunkte(int a, int b) {
    if (b >= -1 && b <= 1)
        return 5;
    if (a <= 110)
        return punkte(b <= -2 ? 5.5 - b / 4.0 : 5.5 - b / 3.0);
    return punkte(b <= -2 ? 5.7 - b / 5.0 : 5.3 - b / 4.0);
}

// How many minutes beyond the entry delay a group tolerates before substitute points are due.
int toleranz(int a) {
    if (a <= 20)
        return 2;
    if (a <= 40)
        return 3;
    if (a <= 110)
        return 4;
    return 5;
}

// What the run did to its delay, for the log: "Fahrt beendet, 3 Min Verspätung zugesetzt".
std::string bilanzText(int b) {
    if (b == 0)
        return "Fahrt beendet, Verspätung gehalten";
    if (b > 0)
        return "Fahrt beendet, " + std::to_string(b) + " Min Verspätung zugesetzt";
    return "Fahrt beendet, " + std::to_string(-b) + " Min Verspätung abgebaut";
}

// 7.4 The run's balance goes into the accounts, once.
void buchen(Game& g, int a) {
    State& s = g.s;
    if (s.ZugGewertet[a] != 0)
        return;
    s.ZugGewertet[a] = 1;
    const int e = s.ZugVerspEin[a];
    const int x = s.ZugVerspAus[a];
    const int b = std::max(x, 0) - std::max(e, 0);
    // A level-crossing fault at Lusan already excuses every delay of the day.
    const bool ersatzMoeglich = e > 0 && s.Stoer[1] != 11;

    if (a <= 90) {
        plus(s.VerspRz, b);
        punkteBuchen(g, Konto::RzVersp, reisezugPunkte(a, b), a, bilanzText(b));
        if (ersatzMoeglich && b > 1 && b > toleranz(a))
            punkteBuchen(g, Konto::ErsVersp, 1, a, "verspätet übernommen");
    } else {
        plus(s.VerspGz, b);
        punkteBuchen(g, Konto::GzVersp, gueterzugPunkte(a, b), a, bilanzText(b));
        const int grenze = a <= 110 ? 4 : 5;
        if (ersatzMoeglich && b > grenze)
            punkteBuchen(g, Konto::ErsVersp, 2, a, "verspätet übernommen");
        if (x < e - 9)
            punkteBuchen(g, Konto::BonVerfr, 1, a, "mehr als 9 Minuten Verspätung abgebaut");
    }

    // A train held up by a fault and sent on by written order is not the dispatcher's fault.
    if (s.ZugBefehl[a] > 0 && s.ZugVersp[a] > 1) {
        punkteBuchen(g, Konto::ErsStoer, 1, a, "mit Befehl an einer Störung vorbei");
        if (s.ZugVersp[a] - e > toleranz(a))
            punkteBuchen(g, Konto::ErsStoer, 1, a, "dabei mehr Verspätung als aufzuholen");
    }
}

// 7. Run finished: the delay at the end of the line is settled and booked.
void fahrtBeendet(Game& g, int a) {
    State& s = g.s;
    if (s.ZugStatus[a] != 10)
        return;

    // 7.1 the cells 19 (Röppisch) and 18 (Langenberg) hand over the train that just left
    if (s.GleisZug[19] == a) {
        s.GleisZug[19] = 0;
        s.ZugVerspAus[a] = static_cast<int16_t>(s.ZeitZeit - s.ZugBf0[a]);
    }
    if (s.GleisZug[18] == a) {
        s.GleisZug[18] = 0;
        s.ZugVerspAus[a] = static_cast<int16_t>(s.ZeitZeit - s.ZugBf4[a]);
    }
    if (a == 83 || a == 84)
        s.ZugVerspAus[a] = s.ZugVersp[a];

    // 7.2
    s.ZugVersp[a] = s.ZugVerspAus[a];
    s.ZugBem[a] = 0;

    // 7.3
    s.ZugBilanz[a] = static_cast<int16_t>(bilanz(s.ZugVerspAus[a], s.ZugVerspEin[a]));

    // 7.4
    buchen(g, a);
}

// 8./9. The steam special turns round at Langenberg in about half an hour; its return working
// inherits the delay beyond the slack of that turn.
void dampfsonderzug(Game& g, int hin, int zurueck, int abMinuten, int abzugAusZwoetzen,
                    int abzugAmEnde) {
    State& s = g.s;
    std::string& tag = g.ui.frmHinweis.tag;
    if (s.ZugVersp[hin] <= abMinuten)
        return;

    if (s.ZugStatus[hin] < 10 && zwischen(s.ZugGleis[hin], 21, 34)) {
        s.ZugVerspEin[zurueck] = static_cast<int16_t>(s.ZugVersp[hin] - abzugAusZwoetzen);
        s.ZugVersp[zurueck] = s.ZugVerspEin[zurueck];
    }
    if (s.ZugStatus[hin] == 10 && tag != "8")
        tag = "7";
    if (s.ZugStatus[hin] == 10 && tag == "7") {
        s.ZugVerspEin[zurueck] = static_cast<int16_t>(s.ZugVerspAus[hin] - abzugAmEnde);
        s.ZugVersp[zurueck] = s.ZugVerspEin[zurueck];
        zeigeHinweis(g, kKlein,
                     "Die Verspätung des Dampf-Sonderzuges " + nr(s, hin) +
                         " verursacht eine Verspätung des Zuges " + nr(s, zurueck) +
                         ", weil dieser in Langenberg etwa eine halbe Stunde zum Kopfmachen "
                         "benötigt.");
    }
}

}  // namespace

void zugBewerten(Game& g, int a) {
    State& s = g.s;
    wartenVorDerStrecke(s, a);
    if (s.ZugStatus[a] > 2) {
        debschwitz(g, a);
        zwoetzen(g, a);
        bieblach(g, a);
    }
    bemerkung(s, a);
    ausgefallen(s, a);
    fahrtBeendet(g, a);
    if (a == 85)
        dampfsonderzug(g, 85, 86, 10, 10, 10);
    if (a == 87)
        dampfsonderzug(g, 87, 88, 20, 10, 20);
    if ((a == 85 || a == 87) && s.ZugStatus[a] > 10 && g.ui.frmHinweis.tag == "8") {
        g.ui.frmHinweis.tag = "0";
    }
}

// Each condition is the reason one of the rules above does nothing for the train.
bool bewertungRuht(const State& s, int a) {
    // the steam specials hand their delay on
    if (a == 85 || a == 87)
        return false;
    // 1. waiting outside, 7. run finished, 6. cancelled
    const int st = s.ZugStatus[a];
    if (st == 1 || st == 2 || st == 10 || (st == 21 && s.ZugVerspAus[a] < s.ZugVersp[a]))
        return false;
    // 2.-4. in a station
    const float gleis = s.ZugGleis[a];
    if (st > 2 && gleis >= 11 && gleis <= 32)
        return false;
    // 5. the driver's own remark
    const int v = s.ZugVersp[a];
    const int bem = s.ZugBem[a];
    return st >= 8 || !((v > 0 && bem == 0) || (v < 1 && bem == 2));
}

void ZugBewertung(Game& g) {
    State& s = g.s;

    // An acknowledged suspension ends the program at once, without evaluation and without
    // saving. It must not wait for the suspended train to still stand in Debschwitz.
    if (g.ui.frmHinweis.tag == "4") {
        g.platform.quit();
        return;
    }

    // Most trains wait outside the line or have left it; the rules would leave them as they are.
    for (int a = 1; a <= kMessZug; ++a) {
        if (!bewertungRuht(s, a))
            zugBewerten(g, a);
    }

    // 10. the total
    s.PktGesamt = static_cast<int16_t>(punkteSumme(s));
}

}  // namespace wl
