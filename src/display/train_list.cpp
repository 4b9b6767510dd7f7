#include "display/train_list.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "core/game.h"
#include "core/text.h"
#include "display/format.h"
#include "interlocking/layout.h"

namespace wl {

namespace {

constexpr Rgb Schwarz = 0x000000;
constexpr Rgb Grau = 0x808080;
constexpr Rgb Braun = 0x804000;
constexpr Rgb Rot = 0xFF0000;
constexpr Rgb Gruen = 0x008000;
constexpr Rgb Orange = 0xFF8000;
constexpr Rgb Magenta = 0xFF00FF;

bool zwischen(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}
bool istAusfall(int st) {
    return st == 11 || st == 12 || st == 14 || st == 21;
}

// The colour of a cell that no rule of its own colours: black while the train is active, grey
// before and after; brown once it is finished or leaving, black for the parked measuring train.
Rgb grundfarbe(int st) {
    if (st == 10 || st == 20 || st == 21)
        return Braun;
    if (st == 13)
        return Schwarz;
    return zwischen(st, 1, 9) ? Schwarz : Grau;
}

// Every cell of row r in both lists, for the rules that colour or empty a whole row.
template <class F>
void jedeZelle(Screen& ui, int r, F f) {
    for (ListColumn* c : {&ui.lblZugNr, &ui.lblZugWeg, &ui.lblZugRel, &ui.lblZugLänge, &ui.lblZugHG,
                          &ui.lblZugStatus, &ui.lblZugBem}) {
        f((*c)[r]);
    }
    FrmZugInfo& d = ui.frmZugInfo;
    for (ListColumn* c : {&d.lblZugNr, &d.lblZugArt, &d.lblZugGeschw, &d.lblZugHG, &d.lblZugGew,
                          &d.lblZugLänge, &d.lblZugPos, &d.lblZugRicht, &d.lblZugBf0, &d.lblZugBf1,
                          &d.lblZugBf2, &d.lblZugBf3, &d.lblZugBf4}) {
        f((*c)[r]);
    }
}

void farbenSetzen(Game& g, int r, int z) {
    const State& s = g.s;
    Screen& ui = g.ui;
    FrmZugInfo& d = ui.frmZugInfo;
    const int st = s.ZugStatus[z];
    const bool gz = istGueterzug(z);
    const int v = s.ZugVersp[z];
    const int ein = s.ZugVerspEin[z];

    // Base: active trains black, waiting and finished ones grey; leaving trains brown, the
    // parked measuring train black.
    const Rgb basis = zwischen(st, 1, 9) ? Schwarz : Grau;
    jedeZelle(ui, r, [basis](Label& l) { l.foreColour = basis; });
    ui.lblZugStatus[r].foreColour = zwischen(st, 2, 9) ? Schwarz : Grau;
    d.lblZugPos[r].foreColour = zwischen(st, 2, 9) ? Schwarz : Grau;
    if (st == 10 || st == 20 || st == 21)
        jedeZelle(ui, r, [](Label& l) { l.foreColour = Braun; });
    if (st == 13)
        jedeZelle(ui, r, [](Label& l) { l.foreColour = Schwarz; });

    // Delay cell: red while it grows, green while it shrinks; the last rule that applies wins.
    Rgb& rel = ui.lblZugRel[r].foreColour;
    if (zwischen(st, 1, 9))
        rel = Schwarz;
    if (st > 0) {
        if (v > ein && v > 0)
            rel = Rot;
        if (v < ein && ein > 0)
            rel = Gruen;
        if (v == ein)
            rel = Schwarz;
        if (gz && v < ein - 9)
            rel = Gruen;
        if (st == 11 || st == 12 || st > 13)
            rel = Grau;
        if (st == 10 || st > 19) {
            rel = Braun;
            if (gz && v < ein - 9)
                rel = Gruen;
            if (gz && s.ZugVerspAus[z] < ein - 9)
                rel = Orange;
        }
    }

    // Length: the main list warns above 645 m (too long for some station tracks), the details
    // from 650 m on. The measuring train is never overlong.
    const int laenge = s.ZugLaenge[z];
    Rgb& lh = ui.lblZugLänge[r].foreColour;
    if (laenge <= 645 || z == kMessZug) {
        lh = Grau;
        if (zwischen(st, 1, 9) || st == 13)
            lh = Schwarz;
        if (st == 10 || st > 19)
            lh = Braun;
    } else if (st < 10) {
        lh = Rot;
    }
    Rgb& ld = d.lblZugLänge[r].foreColour;
    if (laenge < 650) {
        ld = Grau;
        if (zwischen(st, 1, 9))
            ld = Schwarz;
        if (st == 10 || st == 20)
            ld = Braun;
    } else {
        ld = Rot;
    }
    if (z == kMessZug && st == 13)
        ld = Schwarz;
}

const char* laufweg(const State& s, int z) {
    const char* t = s.ZugRicht[z] == 1 ? "Röpp - Lang" : "Lang - Röpp";
    // The two trains that start or end their day in Zwötzen.
    if (z == 41)
        t = "Zwöt - Röpp";
    if (z == 42)
        t = "Zwöt - Lang";
    if (z == 83)
        t = "Lang - Zwöt";
    if (z == 84)
        t = "Röpp - Zwöt";
    return t;
}

void statusText(Label& l, int st) {
    switch (st) {
        case 0:
            l.caption = "im Zulauf";
            break;
        case 1:
            l.caption = "vorgemeldet";
            l.foreColour = Magenta;
            break;
        case 2:
            l.caption = "angenommen";
            break;
        case 3:
            l.caption = "am Bahnsteig";
            break;
        case 4:
            l.caption = "stehend";
            break;
        case 5:
            l.caption = "beschleunigend";
            break;
        case 6:
            l.caption = "fahrend";
            break;
        case 7:
            l.caption = "bremsend";
            break;
        case 8:
            l.caption = "Nothalt";
            break;
        case 9:
            l.caption = "Sonderfall";
            break;
        case 10:
        case 20:
            l.caption = "fertig";
            break;
        case 11:
        case 12:
        case 14:
        case 21:
            l.caption = "AUSFALL";
            l.foreColour = Rot;
            break;
        case 13:
            l.caption = "parkend";
            break;
        default:
            break;  // other codes keep the last text
    }
}

// The day's extra trains are pointed out until they are due.
bool zusaetzlicherZug(const State& s, int z) {
    const bool sonderzug = z == 19 || z == 20 || zwischen(z, 85, 88);
    if (!sonderzug || s.ZugBem[z] != 0 || s.ZugRicht[z] < 1 || s.ZugRicht[z] > 2)
        return false;
    const int faellig = (s.ZugRicht[z] == 1 ? s.ZugBf0[z] : s.ZugBf4[z]) + s.ZugVersp[z];
    return s.ZeitZeit < faellig;
}

void bemerkung(Game& g, Label& l, int z, bool geradeSekunde) {
    State& s = g.s;
    const int st = s.ZugStatus[z];
    const int bem = s.ZugBem[z];
    l.caption.clear();

    // Instructions given by phone: in brackets while not yet under way.
    if (zwischen(st, 2, 4)) {
        if (bem == 1)
            l.caption = "(langsam fahren)";
        if (bem == 2 || bem == 3)
            l.caption = "(Fahrzeit kürzen)";
    }
    if (zwischen(st, 5, 7)) {
        if (bem == 1)
            l.caption = "langsam fahrend";
        if (bem == 2 || bem == 3)
            l.caption = "Fahrzeit kürzend";
    }

    if (zusaetzlicherZug(s, z))
        l.caption = "zusätzlicher Zug";

    // What holds the train up.
    switch (bem) {
        case 4:
        case 9:
            l.caption = "noch Nothalt";
            break;
        case 5:
            l.caption = "vorziehend";
            break;
        case 6:
            l.caption = "zurückdrückend";
            break;
        case 7:
            l.caption = "Signal verfehlt";
            break;
        case 8:
            l.caption = "Lokschaden";
            break;
        case 11:
            l.caption = st == 13 ? "arbeitend" : "Halt bis Widerruf";
            break;
        case 13:
            l.caption = "Halt wg. Störung";
            break;
        case 15:
            l.caption = "Zugtrennung";
            break;
        default:
            break;
    }

    // Written orders blink: shown on even seconds, the previous text on odd ones.
    const int befehl = s.ZugBefehl[z];
    if (geradeSekunde && zwischen(befehl, 1, 6)) {
        l.foreColour = Gruen;
        if (befehl == 1 || befehl == 5)
            l.caption = "Befehl erhalten";
        if (befehl == 2 || befehl == 6)
            l.caption = "Befehl erledigt";
        if (befehl == 3 && s.Stoer[30] != 9)
            s.ZugBefehl[z] = 0;
    }

    // Why a train does not run.
    if (st == 11 || st == 12 || st == 14 || st == 16 || st == 21) {
        const int32_t a = s.ZugAusfall[z];
        if (a > 240)
            l.caption = "selbstverschuldet";
        if (a == 5)
            l.caption = "keine Fracht";
        if (a == 6)
            l.caption = "versp. Übergabe";
        if (a == 7)
            l.caption = "fehlende Lok";
        if (a == 8)
            l.caption = "Personalmangel";
        if (a == 9)
            l.caption = "Zuglaufstörung";
    }

    // How a finished run went.
    if (st == 10 || st == 20) {
        const int b = s.ZugBilanz[z];
        if (b < 0) {
            l.caption = std::to_string(-b) + " Min weniger";
        } else if (b == 0) {
            l.caption = "nicht zugesetzt";
        } else if (b == 2222) {
            l.caption = "planmäßig";
        } else if (b == 3333) {
            l.caption = "verfrüht";
        } else if (b == 4444) {
            l.caption.clear();
        } else {
            l.caption = std::to_string(b) + " Min dazu";
        }
    }
}

// "Gl. 03 - km 31,2"; 8 and 9 are the waiting cells in front of tracks 7 and 1. Then the state
// of a train that is not on the line replaces it.
void positionZelle(Label& pos, const State& s, int z) {
    const int g = static_cast<int>(s.ZugGleis[z]);
    const int gleis = g == 8 ? 7 : g == 9 ? 1 : g;
    const long zehntel = streckenKmZehntel(s.ZugPos[z]);
    Kurzzeile t;
    t.text("Gl. ").zahl(gleis, 2).text(" - km ");
    if (zehntel < 0)
        t.zeichen('-');
    t.zahl(std::labs(zehntel) / 10).zeichen(',').zahl(std::labs(zehntel) % 10);
    // Assigned in place: the text is longer than a short string, and the caption keeps its room.
    pos.caption.assign(t.daten(), t.laenge());

    const int st = s.ZugStatus[z];
    if (istAusfall(st)) {
        pos.caption = "AUSFALL";
        pos.foreColour = Rot;
    }
    if (st == 0)
        pos.caption = "im Zulauf";
    if (st == 1) {
        pos.caption = "vorgemeldet";
        pos.foreColour = Magenta;
    }
    if (st == 2)
        pos.caption = "angenommen";
    if (st == 9)
        pos.caption = "Sonderfall";
    if (st == 10 || st == 20)
        pos.caption = "fertig";
}

// Speed in km/h only while the train is on the line; a cancelled train shows none.
void geschwindigkeitZelle(Label& l, const State& s, int z) {
    const int st = s.ZugStatus[z];
    if (istAusfall(st)) {
        l.caption.clear();
    } else if (zwischen(st, 3, 9) || st == 13) {
        Kurzzeile t;
        t.zahl(kmh(s.ZugGeschw[z])).text(" km/h");
        l.caption.assign(t.daten(), t.laenge());
    } else {
        l.caption = "-----";
    }
}

// Planned minute and track within the station: "04:24 (2)", "04:24 (--)".
void fahrplanZelle(Label& l, int minute, int gleis, int bahnhof) {
    l.caption = fahrplanZeit(minute);
    if (minute < 1 || bahnhof == 0)
        return;
    const int imBahnhof = gleis - 10 * bahnhof;
    l.caption += gleis > 0 ? " (" + std::to_string(imBahnhof) + ")" : std::string(" (--)");
}

}  // namespace

void listenZeileLeeren(Game& g, int r) {
    jedeZelle(g.ui, r, [](Label& l) { l.caption.clear(); });
}

void listenZeileFuellen(Game& g, int r, int z, bool geradeSekunde) {
    if (z == 0) {
        listenZeileLeeren(g, r);
        return;
    }
    const State& s = g.s;
    Screen& ui = g.ui;
    FrmZugInfo& d = ui.frmZugInfo;
    const int st = s.ZugStatus[z];

    farbenSetzen(g, r, z);

    const std::string nr = std::to_string(s.ZugNr[z]);
    ui.lblZugNr[r].caption = nr;
    d.lblZugNr[r].caption = nr;
    if (const char* art = gattungNachNummer(s.ZugNr[z]))
        d.lblZugArt[r].caption = art;
    ui.lblZugWeg[r].caption = laufweg(s, z);
    ui.lblZugRel[r].caption = verspLang(s.ZugVersp[z]);
    const std::string laenge = std::to_string(s.ZugLaenge[z]) + " m";
    ui.lblZugLänge[r].caption = laenge;
    d.lblZugLänge[r].caption = laenge;
    ui.lblZugHG[r].caption = std::to_string(s.ZugHG[z]) + " km/h";
    d.lblZugHG[r].caption = std::to_string(s.ZugHG[z]);
    d.lblZugGew[r].caption = std::to_string(s.ZugGew[z]) + " t";
    if (s.ZugRicht[z] == 1)
        d.lblZugRicht[r].caption = "---->";
    if (s.ZugRicht[z] == 2)
        d.lblZugRicht[r].caption = "<----";

    geschwindigkeitZelle(d.lblZugGeschw[r], s, z);

    statusText(ui.lblZugStatus[r], st);
    bemerkung(g, ui.lblZugBem[r], z, geradeSekunde);

    positionZelle(d.lblZugPos[r], s, z);

    fahrplanZelle(d.lblZugBf0[r], s.ZugBf0[z], 0, 0);
    fahrplanZelle(d.lblZugBf1[r], s.ZugBf1[z], s.ZugGleisBf1[z], 1);
    fahrplanZelle(d.lblZugBf2[r], s.ZugBf2[z], s.ZugGleisBf2[z], 2);
    fahrplanZelle(d.lblZugBf3[r], s.ZugBf3[z], s.ZugGleisBf3[z], 3);
    fahrplanZelle(d.lblZugBf4[r], s.ZugBf4[z], 0, 0);

    // A cancelled train has no delay, length or speed to show.
    if (istAusfall(st)) {
        ui.lblZugRel[r].caption.clear();
        ui.lblZugLänge[r].caption.clear();
        ui.lblZugHG[r].caption.clear();
        d.lblZugHG[r].caption.clear();
        d.lblZugGew[r].caption.clear();
        d.lblZugLänge[r].caption.clear();
    }
}

namespace {

// The record of a row (see AnzeigeStand): which numbers each group of cells is written from.
// Status, delays and the run's fixed data colour and fill the whole row; the moving train's
// speed, its position and the remark change on their own far more often.
enum Feld : int {
    kInGebrauch,
    kSlot,
    kStatus,
    kNummer,
    kRichtung,
    kVersp,
    kVerspEin,
    kVerspAus,
    kLaenge,
    kHG,
    kGewicht,
    kBf0,
    kBf1,
    kBf2,
    kBf3,
    kBf4,
    kGleisBf1,
    kGleisBf2,
    kGleisBf3,
    kZeileEnde,
    kKmh = kZeileEnde,
    kKmhEnde,
    kGleis = kKmhEnde,
    kZehntel,
    kPositionEnde,
    kBem = kPositionEnde,
    kBefehl,
    kBlinkt,
    kStoer30,
    kZusaetzlich,
    kAusfall,
    kBilanz,
    kBemerkungEnde,
};
static_assert(kBemerkungEnde <= static_cast<int>(std::tuple_size_v<Schreibstand>));

// Marks a record cell that no state produces, so that the group is written on the next pass.
constexpr int32_t kVeraltet = INT32_MIN;

Schreibstand zeilenStand(const State& s, int z, bool geradeSekunde) {
    Schreibstand n{};
    n[kInGebrauch] = 1;
    n[kSlot] = z;
    if (z == 0)
        return n;
    n[kStatus] = s.ZugStatus[z];
    n[kNummer] = s.ZugNr[z];
    n[kRichtung] = s.ZugRicht[z];
    n[kVersp] = s.ZugVersp[z];
    n[kVerspEin] = s.ZugVerspEin[z];
    n[kVerspAus] = s.ZugVerspAus[z];
    n[kLaenge] = s.ZugLaenge[z];
    n[kHG] = s.ZugHG[z];
    n[kGewicht] = s.ZugGew[z];
    n[kBf0] = s.ZugBf0[z];
    n[kBf1] = s.ZugBf1[z];
    n[kBf2] = s.ZugBf2[z];
    n[kBf3] = s.ZugBf3[z];
    n[kBf4] = s.ZugBf4[z];
    n[kGleisBf1] = s.ZugGleisBf1[z];
    n[kGleisBf2] = s.ZugGleisBf2[z];
    n[kGleisBf3] = s.ZugGleisBf3[z];
    n[kKmh] = static_cast<int32_t>(kmh(s.ZugGeschw[z]));
    n[kGleis] = static_cast<int>(s.ZugGleis[z]);
    n[kZehntel] = static_cast<int32_t>(streckenKmZehntel(s.ZugPos[z]));
    const int befehl = s.ZugBefehl[z];
    n[kBem] = s.ZugBem[z];
    n[kBefehl] = befehl;
    // The blinking second matters only while an order is shown.
    n[kBlinkt] = geradeSekunde && zwischen(befehl, 1, 6);
    n[kStoer30] = s.Stoer[30] == 9;
    n[kZusaetzlich] = zusaetzlicherZug(s, z);
    n[kAusfall] = s.ZugAusfall[z];
    n[kBilanz] = s.ZugBilanz[z];
    return n;
}

bool gleich(const Schreibstand& a, const Schreibstand& b, int von, int bis) {
    return std::equal(a.begin() + von, a.begin() + bis, b.begin() + von);
}

// The fast fill of row r: the whole row when its train, status, delays or run data changed,
// otherwise only the cells whose numbers moved. Returns whether it changed the game state (a
// blinking order settled), which the plain fill would see on its second fill of the row.
bool zeileAuffrischen(Game& g, int r, int z, bool geradeSekunde) {
    State& s = g.s;
    const Schreibstand neu = zeilenStand(s, z, geradeSekunde);
    Schreibstand& alt = g.ui.anzeigeStand.zugliste[static_cast<size_t>(r)];
    const int befehl = s.ZugBefehl[z];
    if (!gleich(alt, neu, kInGebrauch, kZeileEnde)) {
        listenZeileFuellen(g, r, z, geradeSekunde);
    } else if (z != 0) {
        FrmZugInfo& d = g.ui.frmZugInfo;
        if (!gleich(alt, neu, kKmh, kKmhEnde))
            geschwindigkeitZelle(d.lblZugGeschw[r], s, z);
        if (!gleich(alt, neu, kGleis, kPositionEnde))
            positionZelle(d.lblZugPos[r], s, z);
        if (!gleich(alt, neu, kBem, kBemerkungEnde)) {
            Label& l = g.ui.lblZugBem[r];
            l.foreColour = grundfarbe(s.ZugStatus[z]);
            bemerkung(g, l, z, geradeSekunde);
        }
    }
    alt = neu;
    // The numbers were read before the fill settled the order; they describe the state no more.
    const bool geaendert = s.ZugBefehl[z] != befehl;
    if (geaendert)
        alt[kBefehl] = kVeraltet;
    return geaendert;
}

}  // namespace

void zuglisteFuellen(Game& g, bool geradeSekunde) {
    const State& s = g.s;
    const bool alleZellen = g.ui.anzeigeStand.alleZellen;
    int r = 0;
    int c = 0;
    int gefuellt = 0;  // how often row r has been filled with train c in a row
    for (int p = 1; p <= kMessZug; ++p) {
        // The next train that still belongs in the list takes the next row.
        const int z = s.ZugFolge[p];
        const int st = s.ZugStatus[z];
        if (!zwischen(st, 15, 19) && s.ZugRicht[z] > 0 && r < kListRows) {
            r += 1;
            c = z;
            gefuellt = 0;
        }
        // A row stays with its train over many list positions. The first fill may settle a
        // blinking order (3 becomes 0), so the second shows the settled text; further fills of
        // the same train change nothing and are left out.
        if (r >= 1 && r <= kListRows && gefuellt < 2) {
            if (alleZellen) {
                listenZeileFuellen(g, r, c, geradeSekunde);
                ++gefuellt;
            } else {
                // A fill that settled nothing leaves nothing for the second one to do.
                gefuellt = zeileAuffrischen(g, r, c, geradeSekunde) ? gefuellt + 1 : 2;
            }
        }

        // End of the day: once fewer than fifteen trains are left, the rows behind a removed
        // train empty out instead of keeping stale trains.
        const int n = s.ZugFolge[p + 1];
        const int stn = s.ZugStatus[n];
        if ((stn == 15 || stn == 16 || s.ZugRicht[n] == 0) && r > 12 &&
            s.ZuegeFertig > s.ZuegeGesamt - 15) {
            r += 1;
            c = 0;
            gefuellt = 0;
        }

        // With the last row filled for good, the rest of the order has no row left to fill.
        if (r > kListRows || (r == kListRows && gefuellt >= 2))
            break;
    }

    // Late in the day fewer trains are left than the list has rows: the rows below the last
    // train are empty, not showing trains that have long left.
    for (int leer = r + 1; leer <= kListRows; ++leer) {
        if (alleZellen)
            listenZeileFuellen(g, leer, 0, geradeSekunde);
        else
            zeileAuffrischen(g, leer, 0, geradeSekunde);
    }
}

}  // namespace wl
