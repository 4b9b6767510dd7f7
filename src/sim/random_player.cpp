#include "sim/random_player.h"

#include <array>
#include <fstream>

#include "core/game.h"
#include "core/json.h"
#include "game/dump.h"
#include "interlocking/layout.h"
#include "sim/runner.h"

namespace wl::sim {

namespace {

// The menu entries a player can choose; "Neu starten" and "Beenden" only open their questions.
constexpr std::array<const char*, 5> kMenues{"Pause", "Neu starten", "Beenden",
                                             "Vormeldungs-Anzeige", "Über Wendlinie"};

struct Knopf {
    const Window* fenster;
    const Button* knopf;
};

// The dialog buttons of the windows; the player reads their captions.
std::array<Knopf, 9> knoepfe(const Screen& ui) {
    return {{{&ui.frmEinfahrt, &ui.frmEinfahrt.cmdOK},
             {&ui.frmEinfahrt, &ui.frmEinfahrt.cmdAbbruch},
             {&ui.frmVamo, &ui.frmVamo.cmdOk},
             {&ui.frmPause, &ui.frmPause.cmdWeiter},
             {&ui.frmHinweis, &ui.frmHinweis.cmdOk},
             {&ui.frmFrage, &ui.frmFrage.cmdJa},
             {&ui.frmFrage, &ui.frmFrage.cmdNein},
             {&ui.frmAufhören, &ui.frmAufhören.cmdJa},
             {&ui.frmAufhören, &ui.frmAufhören.cmdNein}}};
}

// The confirmations that would end this day: quitting, and the yes of the restart question.
bool beendetDenTag(const Game& g, const Button* knopf) {
    if (knopf == &g.ui.frmAufhören.cmdJa)
        return true;
    return knopf == &g.ui.frmFrage.cmdJa && g.s.Spiel == 4;
}

}  // namespace

std::optional<Action> ZufallsSpieler::spielen(Game& g) {
    auto wuerfel = [this](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); };
    // About one input every ten ticks.
    if (wuerfel(10) != 0)
        return std::nullopt;

    Action a;
    a.time = g.s.ZeitWert;
    // Half of the inputs answer an open window, as a player would; the rest go anywhere.
    const int art = wuerfel(2) == 0 ? 0 : 1 + wuerfel(6);
    switch (art) {
        case 0: {
            std::vector<const Button*> offen;
            for (const Knopf& k : knoepfe(g.ui)) {
                if (k.fenster->visible)
                    offen.push_back(k.knopf);
            }
            if (offen.empty())
                return std::nullopt;
            const Button* b =
                offen[static_cast<std::size_t>(wuerfel(static_cast<int>(offen.size())))];
            if (beendetDenTag(g, b))
                return std::nullopt;
            a.verb = "press";
            a.args = b->caption;
            break;
        }
        case 1: {
            const int n = static_cast<int>(kDiagramTrackLabels.size());
            const int i = wuerfel(n + 11);
            a.verb = "click";
            if (i < n) {
                a.args = kDiagramTrackLabels[static_cast<std::size_t>(i)].name;
            } else if (i < n + 10) {
                const int k = i - n;
                a.args =
                    std::string("Gleis_Vorm_") + (k < 5 ? "Li" : "Re") + std::to_string(k % 5 + 1);
            } else {
                a.args = "lblUhr";
            }
            break;
        }
        case 2:
        case 3: {
            const int k = wuerfel(10);
            a.verb = "check";
            a.args = std::string(k < 5 ? "Li " : "Re ") + std::to_string(k % 5 + 1);
            break;
        }
        case 4:
            a.verb = "option";
            a.args = std::to_string(1 + wuerfel(4));
            break;
        case 5:
            a.verb = "menu";
            a.args = kMenues[static_cast<std::size_t>(wuerfel(static_cast<int>(kMenues.size())))];
            break;
        default:
            a.verb = "speed";
            a.args = std::to_string(1 + wuerfel(5));
            break;
    }
    if (!perform(g, a).empty())
        return std::nullopt;
    return a;
}

std::string skriptZeile(const Action& a) {
    return clockText(a.time) + " " + a.verb + (a.args.empty() ? "" : " " + a.args);
}

std::vector<std::filesystem::path> fehlerAblegen(const std::filesystem::path& stem,
                                                 const Verlauf& verlauf, const Game& g,
                                                 const std::string& verstoss) {
    std::filesystem::path skript = stem;
    skript += ".txt";
    std::filesystem::path bild = stem;
    bild += ".json";
    {
        std::ofstream out(skript, std::ios::binary | std::ios::trunc);
        out << "# " << verstoss << "\n";
        out << "# repeats exactly: " << verlauf.aufruf << "\n";
        out << "# the inputs so far, to replay with --script (without --random-player):\n";
        for (const Action& a : verlauf.aktionen)
            out << skriptZeile(a) << "\n";
    }
    {
        std::string text = "{\"clock\":";
        json::text(text, clockText(g.s.ZeitWert));
        text += ",\"violation\":";
        json::text(text, verstoss);
        text += ",\"state\":" + zustandAlsJson(g.s) + ",\"screen\":" + screenAlsJson(g.ui) + "}\n";
        std::ofstream(bild, std::ios::binary | std::ios::trunc) << text;
    }
    return {skript, bild};
}

}  // namespace wl::sim
