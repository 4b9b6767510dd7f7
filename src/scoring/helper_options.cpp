#include "scoring/helper_options.h"

#include "core/game.h"
#include "operations/faults.h"

namespace wl {

namespace {

constexpr int kBahnhofsgleise[] = {11, 12, 13, 21, 22, 23, 24, 31, 32};
// The points that a points failure (code 5) of a station track can leave out of use.
constexpr int kStoerbareWeichen[] = {11, 14, 22, 23, 24, 25, 31, 32};

// The small fault of option 9: the exit signal of Zwötzen 23 towards Röppisch.
constexpr int kKleinGleis = 23;
constexpr int kKleinSeite = 2;

bool zwischen(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

bool zugstoerung(const State& s, int z) {
    return s.ZugStatus[z] == 9 && (s.ZugBem[z] == 8 || s.ZugBem[z] == 15);
}

// Accepted or on the line: an announced-and-accepted train up to one that is about to leave.
bool zugUnterwegs(const State& s) {
    for (int z = 1; z <= kMessZug; ++z) {
        if (zwischen(s.ZugStatus[z], 2, 9))
            return true;
    }
    return false;
}

// The counts the helper window and the statistics read, and which options have anything to do.
void zaehlen(Game& g) {
    State& s = g.s;
    int langsamStrecke = 0, stoerStrecke = 0, langsamBahnhof = 0, gesperrtBahnhof = 0, zuege = 0;
    for (int t = 1; t <= 7; ++t) {
        const int c = s.Stoer[t];
        if (zwischen(c, 12, 14))
            ++langsamStrecke;
        if (c == 11 || c == 15 || c == 16)
            ++stoerStrecke;
    }
    for (int t : kBahnhofsgleise) {
        const int c = s.Stoer[t];
        if (c == 6 || c == 7)
            ++langsamBahnhof;
        if (zwischen(c, 3, 5))
            ++gesperrtBahnhof;
    }
    for (int z = 1; z <= kMessZug; ++z) {
        if (zugstoerung(s, z))
            ++zuege;
    }
    s.Stoer[41] = static_cast<int16_t>(langsamStrecke);
    s.Stoer[42] = static_cast<int16_t>(langsamBahnhof);
    s.Stoer[43] = static_cast<int16_t>(gesperrtBahnhof);
    s.Stoer[44] = static_cast<int16_t>(stoerStrecke);
    s.Stoer[45] = static_cast<int16_t>(zuege);
    s.Stoer[50] = static_cast<int16_t>(s.Stoer[41] + s.Stoer[42] + s.Stoer[43] + s.Stoer[44] +
                                       s.Stoer[45] + s.Stoer[49]);
    for (int n = 1; n <= 5; ++n)
        g.ui.frmCheat.chkCheat[n].enabled = s.Stoer[40 + n] > 0;
}

// The time lapse ends by itself before anything happens that the player must see: an accepted
// train less than two minutes from its entry, a train at a platform after the first departures,
// or any train moving.
void zeitraffer(Game& g) {
    State& s = g.s;
    CheckBox& k = g.ui.frmCheat.chkCheat[0];
    s.Helfer[0] = k.checked ? 1 : 0;
    for (int z = 1; z <= kMessZug; ++z) {
        const int st = s.ZugStatus[z];
        const int grenze = s.ZugRicht[z] == 1 ? s.ZugBf0[z] : s.ZugBf4[z];
        const bool kurzVorEinfahrt = st == 2 && grenze + s.ZugVersp[z] - 2 < s.ZeitZeit;
        if (kurzVorEinfahrt || (st == 3 && s.ZeitZeit > 256) || zwischen(st, 5, 9)) {
            s.Helfer[0] = 0;
            k.checked = false;
            return;
        }
    }
}

// The fault notice's first five lines go with the faults the helper removes.
void meldungslisteLeeren(Game& g) {
    for (int i = 1; i <= 5; ++i)
        g.s.StoerListe[i] = 0;
    for (int i = 0; i <= 4; ++i)
        g.ui.frmStörung.lblStör[i].caption.clear();
}

template <class Lines>
void ausblenden(Lines& lines) {
    for (Line& l : lines)
        l.visible = false;
}

// A closed track is free again; a train standing in it keeps it.
void freigeben(State& s, int gleis) {
    if (s.GleisZug[gleis] == kGesperrt || s.GleisZug[gleis] == kNurMitBefehl) {
        s.GleisZug[gleis] = 0;
        s.GleisRicht[gleis] = 0;
    }
}

// A disturbance that is armed but has not struck yet leaves nothing behind but its cells; a
// signal failure has marked its track already.
void vorgemerkteFallenLassen(Game& g) {
    State& s = g.s;
    if (s.Stoer[30] == 11) {
        stoerungBeenden(g);
        return;
    }
    for (int i : {30, 37, 38, 39, 40})
        s.Stoer[i] = 0;
}

void langsamfahrstellenStrecke(Game& g) {
    State& s = g.s;
    punkteBuchen(g, Konto::StrCheat, 2, 0,
                 "Helferlein: Langsamfahrstellen auf den Streckengleisen abgeschaltet");
    meldungslisteLeeren(g);
    FrmGrafik& gr = g.ui.frmGrafik;
    ausblenden(gr.Line5);
    ausblenden(gr.Line6);
    ausblenden(gr.Line7);
    for (int t = 1; t <= 7; ++t) {
        if (zwischen(s.Stoer[t], 12, 14))
            s.Stoer[t] = 0;
    }
    StoerListeAufbauen(s);
}

void langsamfahrstellenBahnhof(Game& g) {
    State& s = g.s;
    punkteBuchen(g, Konto::StrCheat, 2, 0,
                 "Helferlein: Langsamfahrstellen in den Bahnhofsgleisen abgeschaltet");
    meldungslisteLeeren(g);
    FrmGrafik& gr = g.ui.frmGrafik;
    ausblenden(gr.Line4);
    ausblenden(gr.Line3);
    for (int t : kBahnhofsgleise) {
        if (s.Stoer[t] == 6 || s.Stoer[t] == 7)
            s.Stoer[t] = 0;
    }
    StoerListeAufbauen(s);
}

// Closed station tracks. The catenary damage of a disturbance that struck there ends as a whole,
// with its bookkeeping; one only armed is dropped. Any other disturbance is none of this option's
// business and runs its course.
void stoerungenBahnhof(Game& g) {
    State& s = g.s;
    punkteBuchen(g, Konto::StrCheat, 5, 0,
                 "Helferlein: Störungen in den Bahnhofsgleisen abgeschaltet");
    const bool platziert = s.Stoer[30] != 0 && stoerungPlatziert(s);
    for (int t : kBahnhofsgleise) {
        if (!zwischen(s.Stoer[t], 3, 5) || istStoerungsSpur(s, t))
            continue;
        s.Stoer[t] = 0;
        freigeben(s, t);
    }
    // Failed points come back into use; points that a route holds keep it.
    for (int w : kStoerbareWeichen) {
        const int lage = s.WeicheLage[w];
        if (zwischen(lage, 31, 39))
            s.WeicheLage[w] = 0;
        else if (lage > 40)
            s.WeicheLage[w] = static_cast<int16_t>(lage - 30);
    }
    if (platziert && s.Stoer[30] == 8)
        stoerungBeenden(g);
    else if (s.Stoer[30] != 0 && !platziert && s.Stoer[30] != 11)
        vorgemerkteFallenLassen(g);
    StoerListeAufbauen(s);
}

// Faults on the line: every one of them is the trace of the disturbance that struck there, which
// ends as a whole; the orders given for it are void. A failed level crossing costs extra.
void stoerungenStrecke(Game& g) {
    State& s = g.s;
    punkteBuchen(g, Konto::StrCheat, 5, 0,
                 "Helferlein: Störungen auf den Streckengleisen abgeschaltet");
    for (int t = 1; t <= 7; ++t) {
        if (s.Stoer[t] == 11)
            punkteBuchen(g, Konto::StrCheat, 5, 0, "Helferlein: dazu ein gestörter Bahnübergang");
    }
    const int art = s.Stoer[30];
    const bool streckenArt =
        art == 1 || art == 2 || art == 3 || art == 4 || art == 5 || art == 7 || art == 9;
    if (streckenArt && stoerungPlatziert(s)) {
        for (int z = 1; z <= kMessZug; ++z)
            s.ZugBefehl[z] = 0;
        stoerungBeenden(g);
    }
    // A fault code that no disturbance owns any more goes all the same.
    for (int t = 1; t <= 7; ++t) {
        const int c = s.Stoer[t];
        if (c != 11 && c != 15 && c != 16)
            continue;
        if (c == 11) {
            s.BueStoer[t] = 0;
            (t == 1 ? g.ui.LineBü01 : g.ui.LineBü03).colour = farbe::Rot;
        }
        s.Stoer[t] = 0;
        freigeben(s, t);
    }
    StoerListeAufbauen(s);
}

// Locomotive failures and train separations: the trains are ready to run, a track closed beside
// a separated train opens again.
void stoerungenZug(Game& g) {
    State& s = g.s;
    punkteBuchen(g, Konto::StrCheat, 5, 0,
                 "Helferlein: Störungen an Lokomotiven und Zügen abgeschaltet");
    if (s.Stoer[30] == 6 && stoerungPlatziert(s))
        stoerungBeenden(g);
    for (int z = 1; z <= kMessZug; ++z) {
        if (zugstoerung(s, z)) {
            s.ZugStatus[z] = 4;
            s.ZugBem[z] = 0;
        }
    }
    for (int t : {12, 23}) {
        if (s.Stoer[t] == 9) {
            s.Stoer[t] = 0;
            freigeben(s, t);
        }
    }
    StoerListeAufbauen(s);
}

// The one-shot options: cell of `Helfer`, check box, the count that says there is anything to
// remove, and what is done.
struct Einmalig {
    int zelle;
    int kasten;
    int anzahl;
    void (*ausfuehren)(Game&);
};
constexpr Einmalig kEinmalig[] = {
    {1, 1, 41, langsamfahrstellenStrecke},
    {2, 2, 42, langsamfahrstellenBahnhof},
    {3, 3, 43, stoerungenBahnhof},
    {4, 4, 44, stoerungenStrecke},
    {6, 5, 45, stoerungenZug},
};

// An option chosen in one tick is carried out in the next. What has gone away in between (a
// closure lifted by time) costs nothing.
bool einmaligeOptionen(Game& g) {
    State& s = g.s;
    bool ausgefuehrt = false;
    for (const Einmalig& e : kEinmalig) {
        uint8_t& h = s.Helfer[e.zelle];
        CheckBox& k = g.ui.frmCheat.chkCheat[e.kasten];
        if (h == 1)
            h = 2;
        if (h < 2)
            h = k.checked ? 1 : 0;
        if (h == 2) {
            if (s.Stoer[e.anzahl] > 0) {
                e.ausfuehren(g);
                ausgefuehrt = true;
            }
            h = 0;
            k.checked = false;
        }
    }
    return ausgefuehrt;
}

// Option 9 keeps a small fault in place of a large one: the failed exit signal of Zwötzen 23
// towards Röppisch takes the place of a disturbance that is armed but has not struck, and while
// it stands the generator arms nothing else. A disturbance that has struck runs its course; the
// small fault follows when it has ended. When the option is switched off, a signal failure that
// has struck stays the disturbance it is, lifted by the fault help for Zwötzen.
void kleineStoerung(Game& g) {
    State& s = g.s;
    const bool an = g.ui.frmCheat.chkCheat[9].checked;
    if (!an) {
        if (s.Helfer[10] == 1) {
            s.Helfer[10] = 0;
            if (s.Stoer[30] == 11 && !stoerungPlatziert(s) && s.Stoer[kKleinGleis] == 8)
                vorgemerkteFallenLassen(g);
        }
        return;
    }
    s.Helfer[10] = 1;
    if (s.Stoer[30] != 0 && stoerungPlatziert(s))
        return;
    if (s.Stoer[30] != 0)
        vorgemerkteFallenLassen(g);
    // A track with a restriction of its own keeps it; the small fault waits until it is lifted.
    if (stoerungScharfMachen(g, 11, kKleinGleis, kKleinSeite))
        Baustellen_4(g);
}

}  // namespace

void helferleinAnlegen(Screen& ui) {
    FrmCheat& w = ui.frmCheat;
    w.caption = "Helferlein";
    w.width = 7935;
    w.height = 3735;
    const char* texte[] = {
        "Zeitraffer (wird 1 Minute vor Einfahrt von angenommenen Zügen deaktiviert)",
        "Langsamfahrstellen auf allen Streckengleisen deaktivieren (nicht umkehrbar!)",
        "Langsamfahrstellen in den Bahnhofsgleisen deaktivieren (nicht umkehrbar!)",
        "Störungen in den Bahnhofsgleisen deaktivieren (nicht umkehrbar!)",
        "Störungen auf allen Streckengleisen deaktivieren (nicht umkehrbar!)",
        "Störungen an Lokomotiven und Zügen deaktivieren (nicht umkehrbar!)",
        "automatisches Speichern deaktivieren (Speichern nur noch manuell möglich)",
        "Zeit-Intervall automatisch erhöhen, wenn kein Zug auf einen Halt zufährt",
        "automatisches Langsamfahren von planmäßigen Reisezügen",
        "kommender großen Störung durch kleinere Störung vorbeugen",
    };
    for (int n = 0; n <= 9; ++n)
        w.chkCheat[n].caption = texte[n];
    w.cmdOK.caption = "Okay, mir wurde genug geholfen!";
}

void helferleinKaestchenSetzen(Game& g) {
    const State& s = g.s;
    FrmCheat& w = g.ui.frmCheat;
    w.chkCheat[0].checked = s.Helfer[0] == 1;
    w.chkCheat[6].checked = s.Helfer[7] == 1;
    w.chkCheat[7].checked = s.Helfer[9] == 1;
    w.chkCheat[8].checked = s.Helfer[8] == 1;
    w.chkCheat[9].checked = s.Helfer[10] == 1;
}

void onLogoClicked(Game& g) {
    FrmCheat& w = g.ui.frmCheat;
    w.chkCheat[0].checked = g.s.Helfer[0] == 1;
    w.visible = true;
}

void onCheatOk(Game& g) {
    g.ui.frmCheat.visible = false;
}

void onCheatClicked(Game& g, int n) {
    if (n < 0 || n > 9)
        return;
    CheckBox& k = g.ui.frmCheat.chkCheat[n];
    if (k.enabled)
        k.checked = !k.checked;
}

bool cheatFrei(const Game& g, int n) {
    return n >= 0 && n <= 9 && g.ui.frmCheat.chkCheat[n].enabled;
}

void Cheats(Game& g) {
    State& s = g.s;
    FrmCheat& w = g.ui.frmCheat;
    // 1. The time lapse can only begin while nothing is on its way.
    w.chkCheat[0].enabled = !zugUnterwegs(s);
    // 2. What there is to remove.
    zaehlen(g);
    // 3. The time lapse, and its end.
    zeitraffer(g);
    // 4. The one-shot options; what they removed is counted again at once.
    if (einmaligeOptionen(g))
        zaehlen(g);
    // 5. The switches that follow their boxes.
    s.Helfer[7] = w.chkCheat[6].checked ? 1 : 0;
    s.Helfer[8] = w.chkCheat[8].checked ? 1 : 0;
    s.Helfer[9] = w.chkCheat[7].checked ? 1 : 0;
    // 6., 7. The small fault in place of a large one.
    kleineStoerung(g);
}

}  // namespace wl
