#include <cmath>
#include <string>

#include "core/game.h"
#include "operations/faults.h"

namespace wl {

namespace {

// The kind of major fault that b selects; 0 for none. The evening window knows fewer kinds.
int stoerungsArt(int b, bool abends) {
    if (b < 10 || b > 89)
        return 0;
    int art = b / 10;
    if (abends && art != 1 && art != 3 && art != 6 && art != 8)
        return 0;
    return art;
}

// Station track of a signal fault, chosen by the first draw.
int signalstoerungGleis(int a) {
    static constexpr int kGrenzen[] = {14, 24, 34, 44, 54, 64, 74, 84, 94};
    static constexpr int kGleise[] = {11, 12, 13, 21, 22, 23, 24, 31, 32};
    if (a < 5)
        return 0;
    for (int i = 0; i < 9; ++i) {
        if (a <= kGrenzen[i])
            return kGleise[i];
    }
    return 0;
}

bool istBahnhofsgleis(int t) {
    return (t >= 11 && t <= 13) || (t >= 21 && t <= 24) || t == 31 || t == 32;
}

// Orange while the computer clock's whole seconds are even, dark grey while they are odd.
constexpr Rgb kOrange = 0xFF8000;
constexpr Rgb kDunkelgrau = 0x404040;

void oberleitungsMeldungBahnhof(Game& g) {
    State& s = g.s;
    const int t = s.Stoer[kOberleitungsGleis];
    if (t == 0 || s.Stoer[t] != 3 || s.Stoer[39] <= 0 || s.ZeitZeit - 2 >= s.Stoer[40])
        return;
    s.Stoer[39] = 0;
    stoerungsMeldung(g, "Der letzte Zug hat einen Schaden an der Oberleitung im Gleis " +
                            std::to_string(t) +
                            " festgestellt. Um schwerwiegendere Schäden zu verhindern, muß dieses "
                            "Gleis gesperrt werden, bis die Störung behoben ist.");
}

void signalAusfallen(Game& g) {
    State& s = g.s;
    for (int c = 11; c <= 32; ++c) {
        if (!istBahnhofsgleis(c) || s.Stoer[c] != 8)
            continue;
        const int seite = s.Stoer[37];
        const int signal = seite == 1 ? c : c + 5;
        if (s.SigFahrt[signal] == 0)
            s.SigFahrt[signal] = 5;
        // A track reserved for a route is not empty: the route keeps it, and the train that
        // leaves over the failed signal leaves it kept for orders.
        const int belegt = s.GleisZug[c];
        if (belegt == 0 || belegt == kNurMitBefehl || belegt == kGesperrt)
            s.GleisZug[c] = kNurMitBefehl;
        s.Stoer[40] = static_cast<int16_t>(s.ZeitZeit);
        const char* richtung = seite == 1 ? "Langenberg" : "Röppisch";
        stoerungsMeldung(g, "Das Ausfahrsignal des Gleises " + std::to_string(c) + " in Richtung " +
                                richtung +
                                " ist gestört. Alle Züge, welche aus diesem Gleis ausfahren "
                                "sollen, benötigen einen Befehl zur Vorbeifahrt am gestörten "
                                "Signal.");
        return;
    }
}

bool steht(const State& s, int z) {
    return s.ZugGeschw[z] == 0.0f;
}

// A freight train 400..650 m long that stands in Debschwitz 13 or Zwötzen 24 beside an empty
// track: a loss of air pressure closes that neighbour track.
bool zugtrennung(Game& g, int z) {
    State& s = g.s;
    const int laenge = s.ZugLaenge[z];
    if (laenge < 400 || laenge > 650 || !(s.Stoer[40] - 5 < s.ZugHaltZeit[z]) || !steht(s, z) ||
        s.ZugBem[z] == 15) {
        return false;
    }
    int nachbar = 0;
    if (s.GleisZug[13] == z && s.GleisZug[12] == 0)
        nachbar = 12;
    else if (s.GleisZug[24] == z && s.GleisZug[23] == 0)
        nachbar = 23;
    if (nachbar == 0)
        return false;
    s.ZugStatus[z] = 9;
    s.ZugBem[z] = 15;
    s.Stoer[nachbar] = 9;
    s.GleisZug[nachbar] = kGesperrt;
    s.Stoer[38] = 1;
    s.Stoer[39] = static_cast<int16_t>(s.ZeitZeit);
    stoerungsMeldung(g, "Der Lokführer des " + std::to_string(s.ZugNr[z]) +
                            " meldet gerade ein starken Luftverlust in seinem Zug. Aus "
                            "Sicherheitsgründen muß das Nachbargleis gesperrt werden, bis "
                            "genauere Informationen über die derzeitige Lage bekannt werden.");
    return true;
}

bool lokschaden(Game& g, int z) {
    State& s = g.s;
    const int st = s.ZugStatus[z];
    if (s.ZugLaenge[z] >= 551 || !(s.Stoer[40] + 30 < s.ZeitZeit) ||
        !(s.Stoer[40] - 5 < s.ZugHaltZeit[z]) || !steht(s, z) || s.ZugSoll[z] != 0.0f || st < 3 ||
        st > 9 || s.ZugBem[z] == 8) {
        return false;
    }
    s.ZugStatus[z] = 9;
    s.ZugBem[z] = 8;
    s.Stoer[38] = 1;
    s.Stoer[39] = static_cast<int16_t>(s.ZeitZeit);
    stoerungsMeldung(g, "Der Lokführer des " + std::to_string(s.ZugNr[z]) +
                            " meldet gerade, daß er eine Störung an seinem Triebfahrzeug hat. Die "
                            "Behebung wird etwas Zeit beanspruchen, so daß Du ein eventuell "
                            "gestelltes Ausfahrsignal wieder zurücknehmen kannst.");
    return true;
}

void zugstoerung(Game& g) {
    State& s = g.s;
    // 3. No freight train stood still long enough within 45 minutes: the fault is dropped.
    if (s.Stoer[38] == 0 && s.Stoer[40] + 45 < s.ZeitZeit) {
        stoerungBeenden(g);
        return;
    }
    // 4. The first freight train that fits gets it; one train fault at a time.
    if (s.Stoer[38] != 0 || s.Stoer[39] != 0)
        return;
    for (int z = 91; z <= 146; ++z) {
        if (zugtrennung(g, z) || lokschaden(g, z))
            return;
    }
}

void bahnuebergang(Game& g, int c) {
    State& s = g.s;
    int32_t& bue = s.BueStoer[c];
    if (bue == 1 && (s.Stoer[c] != 0 || s.Stoer[c + 1] != 0)) {
        // The section already has a fault of its own: the crossing failure is called off.
        stoerungBeenden(g);
        return;
    }
    if (bue == 1)
        bue = s.ZeitZeit + 2;
    if (bue <= 2)
        return;
    s.Stoer[c] = 11;
    const auto sekunde = static_cast<long long>(std::floor(g.platform.clockSeconds()));
    Line& linie = c == 1 ? g.ui.LineBü01 : g.ui.LineBü03;
    linie.colour = sekunde % 2 == 0 ? kOrange : kDunkelgrau;
    if (s.GleisZug[c] == 0 && s.GleisZug[c + 1] == 0) {
        s.GleisZug[c] = kNurMitBefehl;
        s.GleisZug[c + 1] = kNurMitBefehl;
        s.GleisRicht[c] = 0;
        s.GleisRicht[c + 1] = 0;
    }
    if (s.ZeitZeit < bue) {
        bue -= 2;
        const char* ort = c == 1 ? "Lusan" : "Wintergarten";
        stoerungsMeldung(g, std::string("Der Bahnübergang in ") + ort +
                                " ist gestört! Der Wartungsdienst ist informiert und wird das "
                                "Problem schnellstmöglich beheben. Bis dahin mußt Du alle Züge mit "
                                "Befehlen zur Sicherung des Bahnüberganges ausstatten!");
    }
}

void oberleitungsMeldungStrecke(Game& g, int k) {
    State& s = g.s;
    if (s.Stoer[k] != 15 || s.Stoer[39] <= 0 || s.ZeitZeit - 2 >= s.Stoer[40])
        return;
    s.Stoer[39] = 0;
    stoerungsMeldung(g, "Der letzte Zug hat einen Schaden an der Oberleitung im Gleis 0" +
                            std::to_string(k) +
                            " festgestellt. Bis der Schaden behoben ist, mußt Du alle Züge mit "
                            "Befehlen zum Fahren mit gesenktem Stromabnehmer ausstatten!");
}

void gleisfreimeldungsMeldung(Game& g) {
    State& s = g.s;
    for (int c : {1, 3, 5, 7}) {
        if (s.Stoer[c] != 16 || s.Stoer[39] <= 0 || s.ZeitZeit - 2 >= s.Stoer[40])
            continue;
        s.Stoer[39] = 0;
        const std::string gleise = c == 7
                                       ? "0" + std::to_string(c)
                                       : "0" + std::to_string(c) + " und 0" + std::to_string(c + 1);
        stoerungsMeldung(g,
                         "Der letzte Zug hat eine Störung der Gleisfreimelde-Anlagen im "
                         "Gleis " +
                             gleise +
                             " verursacht. Deswegen muß der nächste Zug einen Befehl zum "
                             "Fahren auf Sicht erhalten und somit das Freisein der Gleise "
                             "erkunden.");
    }
}

// Barriers of the Bieblach crossing that stay down while no route leads over it: the crossing has
// failed, and with it the signals of the station. It takes the place of a disturbance that is
// armed but has not struck; one that has struck keeps its place until it is lifted.
void bieblachUmwandeln(Game& g) {
    State& s = g.s;
    if (s.Stoer[30] == 0 || stoerungPlatziert(s))
        return;
    if (g.ui.LineBü05.colour == farbe::Rot || s.FahrStr[6] != 0)
        return;
    s.Stoer[6] = 8;
    s.Stoer[31] = 8;
    s.Stoer[32] = 8;
    s.Stoer[30] = 11;
    s.Stoer[37] = 2;
    s.Stoer[38] = 0;
    s.Stoer[39] = static_cast<int16_t>(s.ZeitZeit);
    s.Stoer[40] = 0;
    s.Stoer[49] = 1;
}

}  // namespace

bool stoerungPlatziert(const State& s) {
    if (s.Stoer[30] == 6)
        return s.Stoer[38] != 0;
    return s.Stoer[40] != 0;
}

bool stoerungScharfMachen(Game& g, int art, int gleis, int seite) {
    State& s = g.s;
    if (s.Stoer[30] != 0)
        return false;
    if (art == 11) {
        // A track closed or slowed by other damage keeps it: a signal failure over it would hide
        // the damage and leave its closure without a code when it ends.
        if (!istBahnhofsgleis(gleis) || (seite != 1 && seite != 2) || s.Stoer[gleis] != 0)
            return false;
        s.Stoer[gleis] = 8;
        s.Stoer[39] = static_cast<int16_t>(s.ZeitZeit);
        s.Stoer[37] = static_cast<int16_t>(seite);
    } else if (!(art >= 1 && art <= 9)) {
        return false;
    }
    s.Stoer[30] = static_cast<int16_t>(art);
    // A train fault waits for a freight train standing still; its 45 minutes count from here.
    if (art == 6)
        s.Stoer[40] = static_cast<int16_t>(s.ZeitZeit);
    return true;
}

void Baustellen_4(Game& g) {
    State& s = g.s;
    // 1. catenary damage in a station track, announced within two minutes
    if (s.Stoer[30] == 8)
        oberleitungsMeldungBahnhof(g);
    // 2. signal failure: the exit signal fails by itself, the first track only
    if (s.Stoer[30] == 11 && s.Stoer[40] == 0)
        signalAusfallen(g);
    // 3., 4. train fault: dropped, or placed on a standing freight train
    if (s.Stoer[30] == 6)
        zugstoerung(g);
    // 5. level crossings
    for (int c : {1, 3}) {
        if (s.Stoer[30] == c)
            bahnuebergang(g, c);
    }
    // 6. catenary damage on the line
    for (int k : {2, 4, 5, 7}) {
        if (s.Stoer[30] == k)
            oberleitungsMeldungStrecke(g, k);
    }
    // 7. vacancy detection
    if (s.Stoer[30] == 9)
        gleisfreimeldungsMeldung(g);
    StoerListeAufbauen(s);
}

void GrosseStoerungen(Game& g) {
    State& s = g.s;
    if (s.Stoer[30] != 0) {
        Baustellen_4(g);
        bieblachUmwandeln(g);
        return;
    }
    int a = static_cast<int>(99 * g.rndFromClock()) + 1;
    int b = static_cast<int>(109 * g.rndFromClock()) + 1;
    int c = static_cast<int>(79 * g.rndFromClock()) + 1;
    int d = static_cast<int>(59 * g.rndFromClock()) + 1;
    if (a % 20 != 0 || c % 15 != 0)
        return;

    const int zeit = s.ZeitZeit;
    auto setze = [&](int art, int flagge) {
        if (art != 0 && stoerungScharfMachen(g, art))
            s.Stoer[flagge] = 1;
    };
    if (s.Stoer[46] == 0 && 600 + d < zeit && zeit < 780)
        setze(stoerungsArt(b, false), 46);
    if (s.Stoer[47] == 0 && 960 + d < zeit && zeit < 1140)
        setze(stoerungsArt(b, false), 47);
    if (s.Stoer[48] == 0 && 1320 + d < zeit && zeit < 1500)
        setze(stoerungsArt(b, true), 48);
    if (s.Stoer[49] == 0 && b >= 90 && b <= 94)
        setze(9, 49);
    if (s.Stoer[49] == 0 && b >= 95 && b <= 99) {
        if (stoerungScharfMachen(g, 11, signalstoerungGleis(a), c < 40 ? 1 : 2))
            s.Stoer[49] = 1;
    }
}

}  // namespace wl
