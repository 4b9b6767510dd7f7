#include <algorithm>
#include <cmath>
#include <string>

#include "core/files.h"
#include "core/game.h"
#include "core/spieler_datei.h"
#include "display/refresh.h"
#include "game/tick.h"
#include "interlocking/layout.h"
#include "operations/faults.h"
#include "operations/operations.h"
#include "traffic/timetable.h"
#include "traffic/vormeldung.h"

namespace wl {

namespace {

// A name that cannot be written is not worth a message; the game goes on with the name in memory.
void spielerSchreiben(Game& g, const std::filesystem::path& datei, const std::string& name) {
    dateiErsetzen(datei, spielerDateiText(name), nullptr, g.platform.writeSync());
}

// The name is stored quoted, the form the file is created with, so that a name with a comma
// comes back whole at the next start. A double quote cannot live inside the quoted form and
// becomes a single one.
void Namensabfrage(Game& g) {
    State& s = g.s;
    const std::filesystem::path datei = g.platform.dataFolder() / kSpielerDatei;
    if (!dateiVorhanden(datei))
        spielerSchreiben(g, datei, "");
    s.Spieler = spielerLesen(datei);

    std::optional<std::string> antwort = g.platform.inputBox(
        "Herzlich willkommen!",
        "Welcher Fahrdienstleiter tritt denn hier und jetzt seinen verantwortungsvollen Dienst auf "
        "dem Zentral-Stellwerk der schönen Wendlinie an?",
        s.Spieler);
    if (antwort && !antwort->empty()) {
        for (char& c : *antwort) {
            if (c == '"')
                c = '\'';
        }
        s.Spieler = *antwort;
        spielerSchreiben(g, datei, s.Spieler);
    } else {
        s.Spieler = spielerLesen(datei);
    }

    g.ui.lblName.caption = s.Spieler.empty() ? "Fahrdienstleiter: ..... (unbekannt)"
                                             : "Fahrdienstleiter: " + s.Spieler;
}

// --- the day's draws ----------------------------------------------------------------------------

bool laeuft(const State& s, int z) {
    bool sonderzug = z == 19 || z == 20 || (z >= 85 && z <= 88);
    return istBelegterSlot(z) && (!sonderzug || s.ZugRicht[z] > 0);
}

// Passenger trains are never early; freight trains may be, each category by its own bound.
int eintrittsVerspaetung(int z, int v) {
    auto ab = [](double x) { return static_cast<int>(std::floor(x)); };
    if (z <= 18)
        return std::max(ab(v / 3.0), 0);
    if (z <= 20 || z == 41 || z == 42 || (z >= 85 && z <= 90))
        return 0;
    if (z <= 40)
        return std::max(ab(v / 4.5), 0);
    if (z <= 84)
        return std::max(ab(v / 9.0), 0);
    if (z <= 100)
        return std::max(ab(v / 1.5), -60);
    if (z <= 110)
        return std::max(ab(v / 2.0), -30);
    if (z <= 140)
        return std::max(v, -45);
    return std::max(v, -60);
}

// No train is due at the border before 04:01, however early its freight crew turns up.
void nichtVor0401(State& s, int z) {
    if (z == 41 || z == 42)
        return;
    if (s.ZugRicht[z] == 1 && s.ZugBf0[z] + s.ZugVerspEin[z] < 241) {
        s.ZugVerspEin[z] = static_cast<int16_t>(241 - s.ZugBf0[z]);
    }
    if (s.ZugRicht[z] == 2 && s.ZugBf4[z] + s.ZugVerspEin[z] < 241) {
        s.ZugVerspEin[z] = static_cast<int16_t>(241 - s.ZugBf4[z]);
    }
}

void eintrittsVerspaetungen(Game& g) {
    State& s = g.s;
    s.ZugVerspEin[kMessZug] = 0;  // the measuring train keeps to its path
    for (int z = 1; z <= 146; ++z) {
        s.ZugVerspEin[z] = 0;
        int r = static_cast<int>(std::floor(60 * g.rndFromClock()));
        if (r > 40) {
            int v = static_cast<int>(std::floor(180 * g.rndFromClock() - 90));
            s.ZugVerspEin[z] = static_cast<int16_t>(eintrittsVerspaetung(z, v));
        }
        if (z > 90 && s.ZugVerspEin[z] == 0) {
            s.ZugVerspEin[z] = static_cast<int16_t>(std::floor(10 * g.rndFromClock() - 7));
        }
        nichtVor0401(s, z);
        // These trains wait for connections that would not wait longer: a long delay is replaced
        // by the connection's slot plus a little scatter.
        int basis = 0;
        if ((z == 120 || z == 129) && s.ZugVerspEin[z] > 30)
            basis = 25;
        if ((z == 100 || z == 103 || z == 139 || z == 140) && s.ZugVerspEin[z] > 60)
            basis = 55;
        if (basis > 0) {
            int streuung = static_cast<int>(std::floor(10 * g.rndFromClock() - 7));
            s.ZugVerspEin[z] = static_cast<int16_t>(basis + streuung);
            nichtVor0401(s, z);
        }
    }
}

void gueterzugAusfaelle(Game& g) {
    State& s = g.s;
    s.GzAusfallStart = 0;
    for (int z = 91; z <= 146; ++z) {
        if (z >= 105 && z <= 110)
            continue;
        int c = static_cast<int>(std::floor(99 * g.rndFromClock() + 1));
        if (c % 20 != 0)
            continue;
        int d = static_cast<int>(std::floor(99 * g.rndFromClock() + 1));
        int grund = 0;
        if ((d >= 1 && d <= 10) || (d >= 36 && d <= 45) || (d >= 56 && d <= 65) || d >= 91) {
            grund = 5;  // no freight
        } else if (d >= 11 && d <= 20) {
            grund = 6;  // late hand-over
        } else if (d >= 81 && d <= 90 && (z <= 100 || z >= 141)) {
            grund = 6;
        } else if (d >= 21 && d <= 35 && z >= 101 && z <= 140) {
            grund = 7;  // missing locomotive
        } else if (d >= 46 && d <= 55) {
            grund = 9;  // traffic disturbance
        } else if (d >= 66 && d <= 80) {
            grund = 8;  // staff shortage
        }
        if (grund == 0)
            continue;
        s.ZugAusfall[z] = grund;
        s.ZugStatus[z] = 12;
    }
    for (int z = 91; z <= 146; ++z) {
        if (z >= 105 && z <= 110)
            continue;
        if (s.ZugStatus[z] == 12 && s.ZugRicht[z] > 0)
            ++s.GzAusfallStart;
    }
}

// --- sun and summer time ------------------------------------------------------------------------

bool schaltjahr(int jahr) {
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

int tagDesJahres(int jahr, int monat, int tag) {
    static constexpr int kVorMonat[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int e = kVorMonat[std::clamp(monat, 1, 12) - 1] + tag;
    if (monat > 2 && schaltjahr(jahr))
        ++e;
    return e;
}

// 0 = Sunday ... 6 = Saturday.
int wochentag(int jahr, int monat, int tag) {
    static constexpr int kVersatz[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (monat < 3)
        --jahr;
    return (jahr + jahr / 4 - jahr / 100 + jahr / 400 + kVersatz[monat - 1] + tag) % 7;
}

// Day of the year of the last Sunday of a month with 31 days.
int letzterSonntag(int jahr, int monat) {
    return tagDesJahres(jahr, monat, 31 - wochentag(jahr, monat, 31));
}

// Summer time runs from the last Sunday of March to the last Sunday of October; the clocks change
// at night, so on both Sundays the shift already starts in the new time.
uint8_t sommerzeit(const Date& d) {
    int e = tagDesJahres(d.year, d.month, d.day);
    return e >= letzterSonntag(d.year, 3) && e < letzterSonntag(d.year, 10) ? 1 : 0;
}

// Sunrise and sunset at the line's latitude, noon at 12:00 clock time (13:00 in summer time).
void sonnenzeiten(Game& g) {
    State& s = g.s;
    const Date d = g.platform.today();
    const double e = tagDesJahres(d.year, d.month, d.day);
    s.Sonne3 = sommerzeit(d);
    const double phi = 0.8877913946241733;
    const double delta = 0.40954 * std::sin(0.0172 * (e - 79.34974));
    const double x =
        (std::sin(-0.0145) - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta));
    const double h =
        12 * (std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0)) / 3.1415926535897;
    const double u = s.Sonne3 + 12 - h;
    s.Sonne1 = static_cast<float>(std::floor(u) * 60 + std::floor((u - std::floor(u)) * 60 + 0.5));
    const double w = s.Sonne3 + 12 + h;
    s.Sonne2 = static_cast<float>(std::floor(w) * 60 + std::floor((w - std::floor(w)) * 60 + 0.5));
}

void uhrAufSchichtbeginn(State& s) {
    s.ZeitStd = 4;
    s.ZeitWert = 14400;
    s.ZeitEnde = 93600;
    s.ZeitAlt = 14400;
}

}  // namespace

void NeuesSpiel(Game& g) {
    State& s = g.s;

    // 1. The timetable files must all be there. They are read and checked before anything of the
    // game changes: a damaged file is refused whole, and a running game goes on as it was.
    if (!fahrplanDateienPruefen(g))
        return;
    Fahrplan plan;
    FahrplanFehler fehler;
    if (!fahrplanLesen(g.platform.programFolder(), plan, fehler)) {
        g.platform.messageBox(fehler.meldung());
        if (s.ZeitWert == 0)
            g.platform.quit();  // no game to go back to
        return;
    }

    // 2. The dispatcher's name, once per program run.
    if (s.Spieler.empty())
        Namensabfrage(g);

    // A new shift starts as the dispatcher's own, with an empty log.
    s.Automatik = 0;
    s.AutomatikBenutzt = 0;
    g.protokoll.eintraege.clear();

    // 3. The interlocking at rest, the line's tracks and speed band as built.
    for (int i = 1; i <= kElements; ++i) {
        s.FahrStr[i] = 0;
        s.SigFahrt[i] = 0;
    }
    for (int i = 1; i <= kStoer; ++i)
        s.Stoer[i] = 0;
    for (int t = 1; t <= kTracks; ++t) {
        s.WeicheLage[t] = 0;
        s.GleisZug[t] = 0;
        s.GleisRicht[t] = 0;
    }
    for (int i = 1; i <= kBueStoer; ++i)
        s.BueStoer[i] = 0;
    for (int i = 1; i <= kStoerListe; ++i)
        s.StoerListe[i] = 0;
    streckeEinrichten(s);

    // 4. The first two RBs stand in Zwötzen overnight.
    s.GleisZug[21] = 41;
    s.GleisZug[23] = 42;
    s.GleisRicht[21] = 2;
    s.GleisRicht[23] = 1;

    // 5. The day's construction sites and slow zones. They look at the clock, which must show the
    // new shift's start and not the old game's time.
    uhrAufSchichtbeginn(s);
    uhrAbleiten(g);
    Baustellen_1(g);
    Baustellen_2(g);
    Baustellen_3(g);
    Baustellen_5(g);

    // 6. The day's timetable.
    fahrplanUebernehmen(g, plan);
    s.SonderZuege = 0;

    // 7. Which special trains run today: a pair of steam specials, the diverted EuroCity, or none.
    for (int z : kSonderSlots)
        s.ZugRicht[z] = 0;
    int sonder = static_cast<int>(std::floor(49 * g.rndFromClock() + 1));
    int hin = 0;
    if (sonder >= 11 && sonder <= 20)
        hin = 85;
    if (sonder >= 21 && sonder <= 30)
        hin = 19;
    if (sonder >= 31 && sonder <= 40)
        hin = 87;
    if (hin > 0) {
        s.ZugRicht[hin] = 1;
        s.ZugRicht[hin + 1] = 2;
        s.SonderZuege = 2;
    }

    // 8. The list order and the waiting place of every train that runs.
    for (int p = 1; p <= kMessZug; ++p)
        s.ZugFolge[p] = 0;
    for (int z = 1; z <= kMessZug; ++z) {
        if (!laeuft(s, z))
            continue;
        s.ZugFolge[s.ZugFolgePos[z]] = static_cast<int16_t>(z);
        s.ZugGleis[z] = 0;
        s.ZugPos[z] = 0;
        if (s.ZugRicht[z] == 2) {
            s.ZugGleis[z] = 40;  // waits beyond Langenberg
            s.ZugPos[z] = 25;
        }
        bool sonderzug = z == 19 || z == 20 || (z >= 85 && z <= 88);
        if (!sonderzug)
            s.ZugLaenge[z] = laengeGefaltet(s.ZugLaenge[z]);
        s.ZugGezaehlt[z] = 0;
        s.ZugBilanz[z] = 4444;  // not yet rated
    }
    s.StatProzent.fill(0);

    // 9. Entry queues in list order: who comes in from Röppisch, who from Langenberg.
    s.EinLi.fill(0);
    s.EinRe.fill(0);
    int links = 0;
    int rechts = 0;
    for (int p = 1; p <= kMessZug; ++p) {
        int z = s.ZugFolge[p];
        if (z == 0)
            continue;
        if (s.ZugRicht[z] == 1 && s.ZugBf0[z] > 0 && links < kQueue) {
            s.EinLi[++links] = static_cast<int16_t>(z);
        }
        if (s.ZugRicht[z] == 2 && s.ZugBf4[z] > 0 && rechts < kQueue) {
            s.EinRe[++rechts] = static_cast<int16_t>(z);
        }
    }

    // 10. Empty announcement panels.
    vormeldeTafelnLeeren(g);

    // 11. Scores.
    s.VerspRz = 0;
    s.VerspGz = 0;
    s.PktErsVersp = 0;
    s.PktErsStör = 0;
    s.PktErsAusf = 0;
    s.PktBonVerfr = 0;
    s.PktBonLangs = 0;
    s.PktStrBü = 0;
    s.PktStrCheat = 0;
    s.PktStrGl = 0;
    s.PktStrPass = 0;
    s.PktStrAnnehm = 0;
    s.PktRzVersp = 0;
    s.PktGzVersp = 0;

    // 12. Every train at rest and unrated; the special trains keep their notice mark.
    for (int z = 0; z <= kSlots; ++z) {
        s.ZugGewertet[z] = 0;
        s.ZugHinwDeb[z] = 0;
        s.ZugHinwZwoe[z] = 0;
        s.ZugHinwBie[z] = 0;
        s.ZugHaltZeit[z] = 0;
        s.ZugBueZeit[z] = 0;
        s.ZugStatus[z] = 0;
        s.ZugBem[z] = 0;
        s.ZugErledigt[z] = 0;
        s.ZugBefehl[z] = 0;
        s.ZugGeschw[z] = 0;
        s.ZugAusfall[z] = 0;
        bool sonderzug = z == 19 || z == 20 || (z >= 85 && z <= 88);
        if (!sonderzug)
            s.ZugMerker[z] = 0;
    }

    // 13. RB 6401 and RB 6402 at the Zwötzen platforms, the last two RBs of the night ending there.
    s.ZugStatus[41] = 3;
    s.ZugGleis[41] = 21;
    s.ZugPos[41] = 12.41f;
    s.ZugZiel[41] = 12.4f;
    s.ZugSoll[41] = 0;
    s.ZugBeschl[41] = 0;
    s.ZugHaltZeit[41] = 15450;  // 04:17:30
    s.ZugStatus[42] = 3;
    s.ZugGleis[42] = 23;
    s.ZugPos[42] = 12.69f;
    s.ZugZiel[42] = 12.7f;
    s.ZugSoll[42] = 0;
    s.ZugBeschl[42] = 0;
    s.ZugHaltZeit[42] = 15390;  // 04:16:30
    zwoetzenerRandzeiten(s);

    // 14. How late (or early) each train reaches the border of the line today.
    eintrittsVerspaetungen(g);

    // 15. Every train starts with its entry delay and carries its category's number.
    for (int z = 1; z <= kMessZug; ++z) {
        s.ZugVersp[z] = s.ZugVerspEin[z];
        s.ZugNr[z] = zugNummer(z);
    }

    // 16. Freight trains that will not run today.
    gueterzugAusfaelle(g);

    // 17. Trains of the day. The shift ends when all of them are handled, so a regular train
    // that the timetable lets rest today (direction 0) must not be waited for.
    int regelZuege = 0;
    for (int z = 1; z <= kMessZug; ++z) {
        bool sonderzug = z == 19 || z == 20 || (z >= 85 && z <= 88);
        if (istBelegterSlot(z) && !sonderzug && s.ZugRicht[z] > 0)
            ++regelZuege;
    }
    s.ZuegeGesamt = static_cast<int16_t>(s.SonderZuege - s.GzAusfallStart + regelZuege);

    // 18. Some mixed freight trains run slowly today; their crews will say so.
    for (int z = 133; z <= 140; ++z) {
        int c = static_cast<int>(std::floor(119 * g.rndFromClock() + 1));
        int d = static_cast<int>(std::floor(39 * g.rndFromClock()));
        if (c == 40 || c == 80) {
            s.ZugHG[z] = static_cast<int16_t>(d < 20 ? 60 : 80);
            s.ZugMerker[z] = 8;
        }
    }

    // 19. Daylight of today's date.
    sonnenzeiten(g);

    // 20. The clock at 04:00:00 and the switches of a fresh shift.
    uhrAufSchichtbeginn(s);
    uhrSynchronisieren(g);
    s.ZuegeFertig = 0;
    HilfenBeenden(g);
    s.Nothalt = 0;
    s.SpeedNeu = 1;
    s.Helfer[5] = 1;  // train marking on
    // A new shift after the evaluation: its result is a new chance at the best list, and the
    // evaluation of the old shift goes away.
    s.BestList = 0;
    g.ui.frmEnde.visible = false;
    g.ui.frmHinweis.tag = "0";
    g.ui.lblSpeed.caption = "1fache Geschwindigkeit";
    g.ui.LineBü01.colour = farbe::Rot;
    g.ui.LineBü03.colour = farbe::Rot;
    g.ui.LineBü05.colour = farbe::Rot;
    uhrAbleiten(g);
    Anzeige(g);
}

}  // namespace wl
