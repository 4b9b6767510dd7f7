#include <algorithm>
#include <cmath>
#include <string>

#include "core/game.h"
#include "core/notices.h"
#include "operations/operations.h"

namespace wl {

namespace {

constexpr int kHinweisHoehe = 2175;

// The train numbers of the area by category: a number strictly between `ueber` and `unter`
// belongs to slot number − `versatz`.
struct Nummernkreis {
    int ueber;
    int unter;
    int versatz;
};
constexpr Nummernkreis kNummernkreise[] = {
    {224, 227, 206},        // additional long-distance pair, slots 19, 20
    {760, 779, 760},        // long-distance trains 1..18
    {3050, 3071, 3030},     // RegionalExpress 21..40
    {6400, 6445, 6360},     // RegionalBahn 41..84
    {45070, 45081, 44980},  // freight 91..100
    {47180, 47187, 47040},  // freight 141..146
    {50710, 50715, 50610},  // freight 101..104
    {51670, 51681, 51560},  // freight 111..120
    {52340, 52351, 52220},  // freight 121..130
    {60880, 60891, 60750},  // freight 131..140
    {80901, 80906, 80817},  // steam specials 85..88
};
constexpr int kMesszugNummer = 88996;

bool zwischen(double x, double von, double bis) {
    return von < x && x < bis;
}

std::string_view ohneRaender(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

// "Position: km 30,4": the line km to one decimal, halves up. Counted in whole metres, so that a
// position such as 8.75 (km 30,35) rounds up as written and not down by a binary fraction.
std::string positionText(float pos) {
    const long meter = std::lround(static_cast<double>(pos) * 1000) + 21650;
    long zehntel = meter / 100;
    if (meter < 0 && meter % 100 != 0)
        --zehntel;
    std::string t = "Position: km ";
    if (zehntel < 0)
        t += "-";
    t += std::to_string(std::labs(zehntel) / 10) + "," + std::to_string(std::labs(zehntel) % 10);
    return t;
}

const char* statusText(int status) {
    switch (status) {
        case 2:
            return "Status: angenommen";
        case 3:
            return "Status: am Bahnsteig";
        case 4:
            return "Status: stehend";
        case 5:
            return "Status: beschleunigend";
        case 6:
            return "Status: fahrend";
        case 7:
            return "Status: bremsend";
        case 8:
            return "Status: Nothalt";
        case 9:
            return "Status: Sonderfall";
        default:
            return nullptr;
    }
}

const char* bemerkungText(int bem) {
    switch (bem) {
        case 0:
            return "Bemerkung: ";
        case 1:
            return "Bemerkung: langsam fahrend";
        case 2:
            return "Bemerkung: Fahrzeit kürzend";
        case 3:
            return "Bemerkung: in Problemen";
        case 4:
            return "Bemerkung: noch Nothalt";
        case 5:
            return "Bemerkung: vorziehend";
        case 6:
            return "Bemerkung: zurückdrückend";
        case 7:
            return "Bemerkung: Halt bis Widerruf";
        case 8:
            return "Bemerkung: Lokschaden";
        case 15:
            return "Bemerkung: Zugtrennung";
        default:
            return nullptr;
    }
}

// A passenger train that stands at one of these platform stops is back "am Bahnsteig" when it is
// told to run normally again.
bool anBahnsteig(double pos) {
    return zwischen(pos, 3.3, 3.7) || zwischen(pos, 7.1, 7.6) || zwischen(pos, 12.3, 12.9) ||
           zwischen(pos, 18.0, 18.4) || zwischen(pos, 20.5, 21.1);
}

// The train stands in front of a fault that only a written order gets it past.
bool vorStoerungMitBefehl(const State& s, int z) {
    const int r = s.ZugRicht[z];
    const double pos = s.ZugPos[z];
    const int gleis = static_cast<int>(s.ZugGleis[z]);
    const bool steht = s.ZugGeschw[z] == 0;
    const auto& st = s.Stoer;

    if (steht) {
        // failed exit signal of the track the train stands in, with its exit set
        for (int c = 6; c <= kTracks; ++c) {
            if (st[c] != 8 || gleis != c)
                continue;
            if (r == 1 && s.SigFahrt[c] == 5 && s.FahrStr[c + 5] == 1)
                return true;
            if (r == 2 && s.SigFahrt[c + 5] == 5 && s.FahrStr[c] == 2)
                return true;
        }
        // level crossing at Lusan: from the Röppisch border, or beyond line track 2
        if (st[1] == 11 && ((r == 1 && gleis == 0 && s.ZugStatus[z] > 1) || (r == 2 && gleis > 2)))
            return true;
        // level crossing at Wintergarten, km 31,7
        if (st[3] == 11 && ((r == 1 && pos < 10.0) || (r == 2 && pos > 10.0)))
            return true;
        // catenary damage: in front of the damaged section in either direction
        struct Fahrleitung {
            int gleis;
            double vor;     // direction 1 before this position
            double hinter;  // direction 2 beyond this one
        };
        for (const Fahrleitung& f :
             {Fahrleitung{2, 0.801, 6.499}, Fahrleitung{4, 8.001, 11.699},
              Fahrleitung{5, 13.301, 20.099}, Fahrleitung{7, 21.501, 23.999}}) {
            if (st[f.gleis] == 15 && ((r == 1 && pos < f.vor) || (r == 2 && pos > f.hinter)))
                return true;
        }
    }

    // failed track-vacancy detection: a train may be told to run on sight while it still moves
    auto imBahnhof = [&](int von, int bis) { return gleis >= von && gleis <= bis; };
    if (st[1] == 16 && r == 1 && pos < 0.8)
        return true;
    if (st[2] == 16 && r == 2 && imBahnhof(11, 13))
        return true;
    if (st[3] == 16 && r == 1 && imBahnhof(11, 13))
        return true;
    if (st[4] == 16 && r == 2 && imBahnhof(21, 24))
        return true;
    if (st[5] == 16 && r == 1 && imBahnhof(21, 24))
        return true;
    if (st[6] == 16 && r == 2 && imBahnhof(31, 32))
        return true;
    if (st[7] == 16 && r == 1 && imBahnhof(31, 32))
        return true;
    if (st[7] == 16 && r == 2 && pos > 24)
        return true;
    return false;
}

// A train the driver of which can be phoned: accepted, on the line, held in any way.
bool imBereich(const State& s, int z) {
    return s.ZugStatus[z] >= 2 && s.ZugStatus[z] <= 9;
}

void optionenLoeschen(FrmTeleFdl& w) {
    for (OptionButton& o : w.optZugAusw) {
        o.selected = false;
        o.enabled = false;
    }
}

// A number must be spoken back as it is recognised, so an order never names "0 6401 ".
std::string nummerText(std::string_view eingabe) {
    std::string_view t = ohneRaender(eingabe);
    while (t.size() > 1 && t.front() == '0')
        t.remove_prefix(1);
    return std::string(t);
}

}  // namespace

std::optional<int> zugAusNummer(std::string_view eingabe) {
    std::string_view t = ohneRaender(eingabe);
    if (t.empty() || t.size() > 9)
        return std::nullopt;
    long n = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n == kMesszugNummer)
        return kMessZug;
    for (const Nummernkreis& k : kNummernkreise) {
        if (n > k.ueber && n < k.unter)
            return static_cast<int>(n - k.versatz);
    }
    return std::nullopt;
}

bool anweisungPasst(const State& s, int z, int anweisung) {
    if (!imBereich(s, z))
        return false;
    const int bem = s.ZugBem[z];
    const int status = s.ZugStatus[z];
    // The instructions that make the train a special case need it on the line: an accepted train
    // outside would never be let in again.
    const bool aufStrecke = status >= 3;
    switch (anweisung) {
        case 0:
            return bem >= 1 && bem <= 3 && s.ZugVersp[z] < 1;
        case 1:
            return bem == 0 || bem == 2 || bem == 3;
        case 2:
            return bem == 0 || bem == 1;
        case 3:
            return z > 90 && status == 4 && bem != 5;
        case 4:
            // setting back only from a stand
            return bem == 7 && s.ZugGeschw[z] == 0;
        case 5:
            return bem != 11 && status < 8 && aufStrecke;
        case 6:
            return bem == 11 || bem == 13;
        case 7:
            return (bem == 4 || bem == 9) && s.Nothalt == 0;
        case 8:
            return s.ZugBefehl[z] == 0 && status < 9 && bem < 14 && vorStoerungMitBefehl(s, z);
        default:
            return false;
    }
}

void onTelefon(Game& g) {
    // An instruction just transmitted is still to be carried out for the train on the phone.
    // Nor does a driver answer while the announcement notice is running.
    const bool vormeldungLaeuft = g.s.Vormeld != 0 && g.s.Vormeld != 5;
    if (vormeldungLaeuft) {
        ablehnen(g, "", "Während der Vormeldung meldet sich kein Lokführer.");
        return;
    }
    if (g.ui.frmTeleFdl.tag == "1") {
        ablehnen(g, "", "Der Lokführer führt deine letzte Anweisung noch aus.");
        return;
    }
    TelefonAnruf(g);
}

void TelefonAnruf(Game& g) {
    auto antwort = g.platform.inputBox("Verbindung zum Lokführer",
                                       "Mit welchem Lokführer möchtest du verbunden werden?", "");
    if (!antwort)
        return;
    TelefonVerbinden(g, *antwort);
}

void TelefonVerbinden(Game& g, std::string_view antwort) {
    State& s = g.s;
    if (ohneRaender(antwort).empty())
        return;
    s.TelZug = 0;
    auto zug = zugAusNummer(antwort);
    if (!zug) {
        s.ZugEingabe = "0";
        zeigeHinweis(g, kHinweisHoehe,
                     "Dir muß ein Fehler in der Eingabe passiert sein, denn diese Zugnummer gibt "
                     "es in deinem Bereich nicht!");
        return;
    }
    s.ZugEingabe = nummerText(antwort);
    s.TelZug = *zug;
    TelefonPruefen(g);
}

void TelefonPruefen(Game& g) {
    State& s = g.s;
    const int z = s.TelZug;
    if (imBereich(s, z)) {
        TelefonVorbereiten(g);
        g.ui.frmTeleFdl.visible = true;
        return;
    }
    if (s.ZugStatus[z] == 13) {
        zeigeHinweis(g, kHinweisHoehe,
                     "Der Lokführer des Zuges 88996 ist zur Zeit leider nicht erreichbar, denn "
                     "der Zug befindet sich im parkenden Zustand.");
    } else {
        zeigeHinweis(g, kHinweisHoehe,
                     "Dir muß ein Fehler in der Eingabe passiert sein, denn dieser Zug befindet "
                     "sich derzeit nicht in deinem Bereich!");
    }
    s.ZugEingabe = "0";
    s.TelZug = 0;
}

void TelefonVorbereiten(Game& g) {
    Telefon_6(g);
    FrmTeleFdl& w = g.ui.frmTeleFdl;
    optionenLoeschen(w);
    for (int i = 0; i <= 8; ++i)
        w.optZugAusw[i].enabled = anweisungPasst(g.s, g.s.TelZug, i);
}

// The driver's report, refreshed on every pass for the train last phoned, shown or not.
void Telefon_6(Game& g) {
    const State& s = g.s;
    const int z = s.TelZug;
    if (z < 1 || z > kMessZug)
        return;
    FrmTeleFdl& w = g.ui.frmTeleFdl;
    w.caption = "Verbindung mit Zug " + s.ZugEingabe;
    w.lblZugInfo[1].caption = positionText(s.ZugPos[z]);
    w.lblZugInfo[2].caption =
        "Geschwindigkeit: " +
        std::to_string(static_cast<int>(std::floor(s.ZugGeschw[z] * 3.6 + 0.5))) + " km/h";
    w.lblZugInfo[3].caption = "ZugLänge: " + std::to_string(s.ZugLaenge[z]) + " m";
    w.lblZugInfo[4].caption = "ZugGewicht: " + std::to_string(s.ZugGew[z]) + " t";
    if (const char* t = statusText(s.ZugStatus[z]))
        w.lblZugInfo[5].caption = t;
    if (const char* t = bemerkungText(s.ZugBem[z]))
        w.lblZugInfo[6].caption = t;
}

// The instruction transmitted since the last pass. The window is modeless: the train may have
// moved on since the player chose, so the instruction is carried out only if it still fits.
void TelefonAusfuehren(Game& g) {
    State& s = g.s;
    FrmTeleFdl& w = g.ui.frmTeleFdl;
    if (w.tag != "1")
        return;
    w.tag = "0";
    const int z = s.TelZug;
    int gewaehlt = -1;
    for (int i = 0; i <= 8; ++i) {
        if (w.optZugAusw[i].selected)
            gewaehlt = i;
    }
    optionenLoeschen(w);
    // A train that has finished its run or was cancelled meanwhile hears nothing.
    if (z < 1 || z > kMessZug || !imBereich(s, z))
        return;

    if (gewaehlt >= 0 && anweisungPasst(s, z, gewaehlt)) {
        const int bem = s.ZugBem[z];
        // never exactly 0: 0 means "no mark", so a train at position 0 is marked 0.1
        const float merker = std::max(s.ZugPos[z], 0.1f);
        switch (gewaehlt) {
            case 0:
                if (bem >= 1 && bem <= 3) {
                    s.ZugBem[z] = 0;
                    s.ZugStatus[z] = static_cast<int16_t>(s.ZugGeschw[z] != 0 ? 6 : 4);
                    if (istReisezug(z) && s.ZugGeschw[z] == 0 && anBahnsteig(s.ZugPos[z]))
                        s.ZugStatus[z] = 3;
                }
                break;
            case 1:
                if (bem < 4) {
                    s.ZugBem[z] = 1;
                    s.ZugMerker[z] = merker;
                }
                break;
            case 2:
                if (bem < 4) {
                    s.ZugBem[z] = 3;
                    s.ZugMerker[z] = merker;
                }
                break;
            case 3:
                s.ZugBem[z] = 5;
                break;
            case 4:
                s.ZugBem[z] = 6;
                break;
            case 5:
                s.ZugBem[z] = 11;
                break;
            case 6:
                s.ZugBem[z] = 12;
                break;
            case 7:
                s.ZugBem[z] = 10;
                break;
            case 8:
                BefehlErteilen(g);
                break;
            default:
                break;
        }
    }
    // Whatever was chosen, a held train is a special case; not one still outside the line.
    if (s.ZugBem[z] >= 4 && s.ZugBem[z] <= 13 && s.ZugStatus[z] >= 3)
        s.ZugStatus[z] = 9;
}

void onTeleFdlOption(Game& g, int n) {
    FrmTeleFdl& w = g.ui.frmTeleFdl;
    if (n < 0 || n > 8 || !w.optZugAusw[n].enabled)
        return;
    for (int i = 0; i <= 8; ++i)
        w.optZugAusw[i].selected = i == n;
}

void onTeleFdlOk(Game& g) {
    g.ui.frmTeleFdl.tag = "1";
    g.ui.frmTeleFdl.visible = false;
}

void onTeleFdlAbbrechen(Game& g) {
    g.ui.frmTeleFdl.tag = "0";
    g.ui.frmTeleFdl.visible = false;
}

}  // namespace wl
