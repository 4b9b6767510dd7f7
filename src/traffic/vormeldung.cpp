#include "traffic/vormeldung.h"

#include <string>

#include "core/game.h"
#include "core/notices.h"
#include "core/text.h"

namespace wl {

namespace {

// Everything that differs between the Röppisch side and the Langenberg side of the line.
struct Tafel {
    Table<int16_t, kPanelRows>& vorm;
    Table<int16_t, kQueue>& ein;
    Table<VormCheckBox, kPanelRows>& chk;
    Table<VormLabel, kPanelRows>& lbl;
    Table<int16_t, kSlots>& zeitAmRand;  // the train's timetable minute at this end of the line
    const char* richtung;                // direction mark on the label
    float einfahrGleis;                  // ZugGleis while the train rolls onto the first line track
    const char* rueckstau;               // warning when trains have to wait outside
};

Tafel tafel(Game& g, Seite seite) {
    if (seite == Seite::Links) {
        return {
            g.s.VormLi,
            g.s.EinLi,
            g.ui.chkVorm_Li,
            g.ui.Gleis_Vorm_Li,
            g.s.ZugBf0,
            ">",
            9.0F,
            "Falls Du nicht bald ein paar Züge von Röppisch annimmst, kommt es zum Rückstau auf "
            "der zuführenden Stecke. Also entwirre schnell den Knoten auf Deiner Strecke und "
            "sieh zu, daß Du alle Züge duchbringst!"};
    }
    return {g.s.VormRe,
            g.s.EinRe,
            g.ui.chkVorm_Re,
            g.ui.Gleis_Vorm_Re,
            g.s.ZugBf4,
            "<",
            8.0F,
            "Falls Du nicht bald ein paar Züge von Langenberg annimmst, kommt es zum Rückstau auf "
            "der zuführenden Stecke. Also entwirre schnell den Knoten auf Deiner Strecke und sieh "
            "zu, daß Du alle Züge duchbringst!"};
}

constexpr int kPersonenZeilen = 4;  // rows 1..4 take any train, row 5 passenger trains only

std::string zugNr(const State& s, int slot) {
    return std::to_string(s.ZugNr[slot]);
}

// The notices that must come one at a time wait while another one holds the notice tag.
bool hinweisFrei(const Game& g) {
    return g.ui.frmHinweis.tag < "3";
}

// Announced within the next six minutes of its (delayed) time at the border.
bool faellig(const State& s, const Tafel& t, int slot) {
    return s.ZeitZeit > t.zeitAmRand[slot] + s.ZugVersp[slot] - 6;
}

// A train lost because the dispatcher did not take it: it costs five points.
void ausfallen(Game& g, int slot) {
    State& s = g.s;
    s.ZugStatus[slot] = 11;
    s.ZugAusfall[slot] = s.ZeitZeit;
    punkteBuchen(g, Konto::StrAnnehm, 5, slot, "nicht angenommen, der Zug fällt aus");
}

void zeileLeeren(const Tafel& t, int zeile) {
    t.vorm[zeile] = 0;
    t.chk[zeile].enabled = false;
    t.lbl[zeile].enabled = false;
    t.lbl[zeile].caption.clear();
}

void verspaeten(State& s, int slot, int minuten) {
    s.ZugVersp[slot] = static_cast<int16_t>(s.ZugVersp[slot] + minuten);
}

void knotenAusfall(Game& g, int slot) {
    ausfallen(g, slot);
    g.s.Vormeld = 0;
    zeigeHinweis(g, hinweis::Mittel,
                 "Der bestehende Knoten auf Deiner Strecke hat nun dafür gesorgt, daß der "
                 "Lokführer des " +
                     zugNr(g.s, slot) +
                     " wegen Überschreitung der maximal zulässigen Arbeitszeit den Zug nicht mehr "
                     "weiterfahren konnte und dieser nun ausfällt.");
}

void anmelden(State& s, const Tafel& t, int zeile, int slot) {
    t.vorm[zeile] = static_cast<int16_t>(slot);
    s.ZugStatus[slot] = 1;
    s.Vormeld = 1;
}

// Step 1: trains due at the border are announced; with the panel full they are held back, and a
// freight train that finds no room twice is given up.
void ankuendigen(Game& g, const Tafel& t) {
    State& s = g.s;
    // Every filled queue cell: the cancellations of the day still stand in the queues, so a walk
    // bounded by the day's train count would never reach the last trains of a long queue.
    for (int a = 1; a <= kQueue; ++a) {
        const int z = t.ein[a];
        if (z == 0 || s.ZugStatus[z] != 0 || !faellig(s, t, z))
            continue;

        // The first free row among 1..4, unless the train already stands in the panel.
        bool hatZeile = false;
        for (int c = 1; c <= kPanelRows && !hatZeile; ++c) {
            if (t.vorm[c] == z) {
                hatZeile = true;
            } else if (c <= kPersonenZeilen && t.vorm[c] == 0) {
                anmelden(s, t, c, z);
                hatZeile = true;
            }
        }
        if (hatZeile)
            continue;

        // Rows 1..4 are taken and row 5 is free: it is kept for passenger trains.
        if (t.vorm[kPanelRows] == 0) {
            if (istReisezug(z)) {
                anmelden(s, t, kPanelRows, z);
            } else if (s.ZugAusfall[z] == 2) {
                knotenAusfall(g, z);
            } else if (s.ZugAusfall[z] == 0) {
                verspaeten(s, z, 60);
                s.ZugAusfall[z] = 2;
                s.Vormeld = 0;
                zeigeHinweis(g, hinweis::Mittel, t.rueckstau);
            }
            continue;
        }

        // All five rows are taken: the train waits outside.
        if (istReisezug(z) && s.ZugAusfall[z] == 2) {
            verspaeten(s, z, 15);
            s.Vormeld = 0;
            zeigeHinweis(g, hinweis::Mittel, t.rueckstau);
        } else if (!istReisezug(z) && s.ZugAusfall[z] == 2) {
            knotenAusfall(g, z);
        } else if (s.ZugAusfall[z] == 0) {
            verspaeten(s, z, istReisezug(z) ? 10 : 60);
            s.ZugAusfall[z] = 2;
            s.Vormeld = 0;
            zeigeHinweis(g, hinweis::Mittel, t.rueckstau);
        }
    }
}

std::string ablehnungsText(const State& s, int slot) {
    const std::string nr = zugNr(s, slot);
    if (slot <= 18) {
        return "Das Nichtannehmen des vorgemeldeten Intercity " + nr +
               " hat dafür gesorgt, daß dieser Zug wegen der scheinbaren Überlastung deiner "
               "Strecke nun weiträumig umgeleitet weren muß.";
    }
    if (slot <= 20) {
        return "Das Nichtannehmen des vorgemeldeten Eurocity " + nr +
               " hat dafür gesorgt, daß dieser Zug wegen der scheinbaren Überlastung deiner "
               "Strecke nun weiträumig umgeleitet weren muß.";
    }
    if (slot <= 40) {
        return "Das Nichtannehmen des vorgemeldeten RegionalExpress " + nr +
               " hat dafür gesorgt, daß dieser Zug wegen zu erwartender Probleme mit dem Lok- und "
               "Wagen-Umlauf nun ausfällt.";
    }
    return "Das Nichtannehmen der vorgemeldeten RegionalBahn " + nr +
           " hat dafür gesorgt, daß dieser Zug wegen zu erwartender Probleme mit dem Lok- und "
           "Wagen-Umlauf nun ausfällt.";
}

// Step 2: an announced train left waiting an hour beyond its delay (passenger trains) or more
// than 99 minutes (freight and the steam specials) is given up. The box keeps its tick.
void abgelehnteZuege(Game& g, const Tafel& t) {
    State& s = g.s;
    for (int c = 1; c <= kPanelRows; ++c) {
        const int z = t.vorm[c];
        if (z == 0)
            continue;
        if (z < 85 && s.ZugVersp[z] > 59 && s.ZugVerspEin[z] + 59 < s.ZugVersp[z]) {
            ausfallen(g, z);
            zeigeHinweis(g, hinweis::Klein, ablehnungsText(s, z));
            zeileLeeren(t, c);
        } else if (z > 84 && s.ZugVersp[z] > 99 && s.ZugVerspEin[z] + 99 < s.ZugVersp[z]) {
            ausfallen(g, z);
            zeigeHinweis(g, hinweis::Mittel,
                         "Das Nichtannehmen eines vorgemeldeten Zuges hat nun dafür gesorgt, daß "
                         "der Lokführer des " +
                             zugNr(s, z) +
                             " wegen Überschreitung der maximal zulässigen Arbeitszeit den Zug "
                             "nicht mehr weiterfahren konnte und dieser nun ausfällt.");
            zeileLeeren(t, c);
        }
    }
}

// Step 3: the rows show number, direction and delay; the colour warns as the train's expected
// minute comes near (magenta in the minute before and in it, red once it is overdue).
void tafelAnzeigen(Game& g, const Tafel& t) {
    State& s = g.s;
    for (int c = 1; c <= kPanelRows; ++c) {
        const int z = t.vorm[c];
        if (z == 0)
            continue;
        if (s.Vormeld == 0 && s.ZugStatus[z] == 0 && s.Pause == 0)
            s.Vormeld = 1;

        t.chk[c].enabled = true;
        t.lbl[c].enabled = true;
        t.lbl[c].caption = zugNr(s, z) + t.richtung + verspKurz(s.ZugVersp[z]);

        const int zeit = t.zeitAmRand[z];
        const int erwartet = zeit + s.ZugVerspEin[z];
        Rgb farbeNeu = farbe::Blau;
        if (erwartet - 2 < s.ZeitZeit && s.ZugStatus[z] < 10) {
            farbeNeu = farbe::Rot;
            if (s.ZeitZeit < erwartet + 1)
                farbeNeu = farbe::Magenta;
            if (s.ZugVerspEin[z] < 1 && s.ZeitZeit < zeit + 1)
                farbeNeu = farbe::Magenta;
        }
        t.lbl[c].foreColour = farbeNeu;

        // A train already rolling onto the line can no longer be refused.
        if (s.ZugGleis[z] == t.einfahrGleis) {
            t.chk[c].enabled = false;
            t.lbl[c].enabled = false;
        }
    }
}

// Step 4: the boxes decide which announced trains are accepted. During an emergency stop no
// acceptance holds.
void annehmen(Game& g, const Tafel& t) {
    State& s = g.s;
    for (int i = 1; i <= kPanelRows; ++i) {
        const int z = t.vorm[i];
        if (z == 0)
            continue;
        if (!t.chk[i].checked)
            s.ZugStatus[z] = 1;
        if (t.chk[i].checked && (s.ZugGleis[z] < 8 || s.ZugGleis[z] > 39))
            s.ZugStatus[z] = 2;
        if (s.ZugStatus[z] == 2 && s.Nothalt > 1)
            t.chk[i].checked = false;
    }
}

const char* ausfallGrund(int grund) {
    switch (grund) {
        case 5:
            return "ungenügendem Frachtaufkommen";
        case 6:
            return "stark verspäteter Übergabe vom Ausland";
        case 7:
            return "fehlendem Triebfahrzeug am Abgangsbahnhof";
        case 8:
            return "fehlendem Lokführer am letzten Knotenbahnhof";
        default:
            return "massiven Zuglaufstörungen technischer Art";
    }
}

// Step 5: the trains cancelled before the day began are announced an hour ahead, one notice at
// a time; each brings five substitute points.
void ausfaelleMelden(Game& g) {
    State& s = g.s;
    if (s.ZeitWert <= 14410)
        return;
    for (int z = 1; z <= kMessZug; ++z) {
        if (s.ZugStatus[z] != 12 || s.ZugAusfall[z] < 5 || s.ZugAusfall[z] > 9)
            continue;
        if (!hinweisFrei(g) || s.ZugRicht[z] < 1 || s.ZugRicht[z] > 2)
            continue;
        if (zeitAmEinstieg(s, z) - 61 < s.ZeitZeit) {
            g.ui.frmHinweis.tag = "5";
            zeigeHinweis(g, hinweis::Mittel,
                         "Der Zug " + zugNr(s, z) + " fällt heute wegen " +
                             ausfallGrund(s.ZugAusfall[z]) +
                             " aus. Dafür bekommst du fünf Ersatzpunkte und hast nun eine Trasse "
                             "frei, die Du nutzen solltest, um Verspätungen abzubauen.");
            punkteBuchen(g, Konto::ErsAusf, 5, z, "der Zug fällt heute aus");
            s.ZugStatus[z] = 14;
        }
    }
}

constexpr float kHinweisOffen = 8.0F;  // ZugMerker of a train whose notice is still to come

// The special pairs run only on some days; the first slot of the pair carries the notice.
bool sonderzugFaellig(const Game& g, int slot) {
    const State& s = g.s;
    return hinweisFrei(g) && s.ZugRicht[slot] > 0 && s.ZugMerker[slot] == kHinweisOffen &&
           s.ZugBf0[slot] - 61 < s.ZeitZeit;
}

void sonderHinweis(Game& g, int slot, int hoehe, std::string text) {
    g.s.ZugMerker[slot] = 0;
    g.s.ZugMerker[slot + 1] = 0;
    g.ui.frmHinweis.tag = "5";
    zeigeHinweis(g, hoehe, std::move(text));
}

std::string dampfText(const char* zuege) {
    return std::string(
               "Auf Deiner Strecke verkehrt heute ein Touristik-Sonderzug von Röppisch nach "
               "Langenberg (und zurück) als ") +
           zuege +
           ". Hierbei handelt es sich um eine Sonderfahrt mit einer Dampflok der Baureihe 86 und "
           "acht historischen Wagen der Gattung 'Bghwe' mit einer Höchstgeschwindigkeit von 80 "
           "km/h. Besondere Beachtung ist der schlechteren Beschleunigung aufgrund der "
           "Dampftraktion zu schenken!";
}

// Step 6: an hour ahead, the diverted EuroCity pair, the steam specials and the slow freight
// trains of the day are announced.
void sonderzuegeMelden(Game& g) {
    State& s = g.s;
    if (sonderzugFaellig(g, 19)) {
        sonderHinweis(g, 19, hinweis::Gross,
                      "Wegen einer Störung auf ihrer Stammstrecke werden die EuroCity 225 und 226 "
                      "heute über Zwötzen umgeleitet. Die Umleitungs-Fahrpläne für diese Züge "
                      "berücksichtigen aber nur die Reisezüge auf Deiner Strecke, so daß es in "
                      "Deinem Ermessen liegt, diese Züge trotzdem pünktlich zu übergeben.");
    }
    if (sonderzugFaellig(g, 85))
        sonderHinweis(g, 85, hinweis::Extra, dampfText("80902 und 80903"));
    if (sonderzugFaellig(g, 87))
        sonderHinweis(g, 87, hinweis::Extra, dampfText("80904 und 80905"));

    for (int z = 131; z <= 140; ++z) {
        if (!hinweisFrei(g) || s.ZugHG[z] >= 90 || s.ZugMerker[z] != kHinweisOffen)
            continue;
        if (s.ZugRicht[z] < 1 || s.ZugRicht[z] > 2)
            continue;
        if (zeitAmEinstieg(s, z) - 61 < s.ZeitZeit) {
            s.ZugMerker[z] = 0;
            g.ui.frmHinweis.tag = "5";
            zeigeHinweis(g, hinweis::Klein,
                         "Der Zug " + zugNr(s, z) +
                             " befördert heute Fahrzeuge mit niedriger Geschwindigkeit. Deshalb "
                             "verkehrt dieser Zug heute nur mit einer Höchstgeschwindigkeit von " +
                             std::to_string(s.ZugHG[z]) + " km/h!");
        }
    }
}

bool zeileGueltig(int zeile) {
    return zeile >= 1 && zeile <= kPanelRows;
}

void kastenUmschalten(Game& g, Seite seite, int zeile) {
    if (!zeileGueltig(zeile))
        return;
    CheckBox& box = tafel(g, seite).chk[zeile];
    if (box.enabled)
        box.checked = !box.checked;
}

}  // namespace

void Vormeldung(Game& g) {
    const Tafel links = tafel(g, Seite::Links);
    const Tafel rechts = tafel(g, Seite::Rechts);

    // 1. announce due trains, hold back what finds no room
    ankuendigen(g, links);
    ankuendigen(g, rechts);

    // 2. give up trains left waiting too long
    abgelehnteZuege(g, links);
    abgelehnteZuege(g, rechts);

    // 3. the panel display
    tafelAnzeigen(g, links);
    tafelAnzeigen(g, rechts);

    // 4. acceptance by the check boxes
    annehmen(g, links);
    annehmen(g, rechts);

    // 5. cancellations of the day, an hour ahead
    ausfaelleMelden(g);

    // 6. special trains and slow freight, an hour ahead
    sonderzuegeMelden(g);

    // 7. an acknowledged notice of steps 5 and 6 frees the tag for the next one
    if (g.ui.frmHinweis.tag == "6")
        g.ui.frmHinweis.tag = "0";
}

void onVormCheckClicked(Game& g, Seite seite, int zeile) {
    kastenUmschalten(g, seite, zeile);
}

void onVormLabelClicked(Game& g, Seite seite, int zeile) {
    kastenUmschalten(g, seite, zeile);
}

void onVormeldungNichtMehrClicked(Game& g) {
    CheckBox& box = g.ui.frmVormeldung.chkNichtMehr;
    box.checked = !box.checked;
}

void onVormeldungNichtMehrTextClicked(Game& g) {
    g.ui.frmVormeldung.chkNichtMehr.checked = true;
}

void onVormeldungsAnzeige(Game& g) {
    g.ui.frmVormeldung.chkNichtMehr.checked = false;
}

void vormeldeTafelnLeeren(Game& g) {
    for (Seite seite : {Seite::Links, Seite::Rechts}) {
        const Tafel t = tafel(g, seite);
        for (int c = 1; c <= kPanelRows; ++c) {
            zeileLeeren(t, c);
            t.chk[c].checked = false;
        }
    }
}

void zugVonTafelNehmen(Game& g, Seite seite, int slot) {
    const Tafel t = tafel(g, seite);
    for (int c = 1; c <= kPanelRows; ++c) {
        if (t.vorm[c] != slot)
            continue;
        zeileLeeren(t, c);
        t.chk[c].checked = false;
    }
}

}  // namespace wl
