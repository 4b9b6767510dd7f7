#include "sim/random_player.h"

#include <fstream>

#include "core/game.h"
#include "core/json.h"
#include "game/commands.h"
#include "game/dump.h"
#include "sim/runner.h"

namespace wl::sim {

namespace {

// What a random input leaves alone: the confirmations that end the day (quitting, the yes to the
// restart question) and the player's files (a load would make the run depend on what lies in the
// folder, so its script would not repeat it).
bool ausgelassen(const Game& g, const Befehl& b) {
    const std::string_view n = b.name;
    if (n == "frmAufhören.cmdJa" || n == "frmAufhören.chkSpeichern" || n == "mnuSpeichern" ||
        n == "mnuLaden")
        return true;
    return n == "frmFrage.cmdJa" && g.s.Spiel == 4;
}

bool telefon(const Befehl& b) {
    return b.name == "mnuTelefon" || b.name == "cmdTelefon";
}

// The script line that names the command as a player would give it.
void benennen(const Befehl& b, Action& a, int geschwindigkeit) {
    switch (b.art) {
        case Art::Menue:
            a.verb = "menu";
            a.args = std::string(b.caption);
            break;
        case Art::Knopf:
        case Art::Bildknopf:
            a.verb = "press";
            a.args = std::string(b.name);
            break;
        case Art::Option:
            a.verb = "option";
            a.args = std::to_string(b.arg) + " " + std::string(b.fenster);
            break;
        case Art::Regler:
            a.verb = "speed";
            a.args = std::to_string(geschwindigkeit);
            break;
        case Art::Haken:
            if (b.name.starts_with("chkVorm_")) {
                a.verb = "check";
                a.args = std::string(b.name.substr(8)) + " " + std::to_string(b.zeile);
                break;
            }
            [[fallthrough]];
        default:  // labels and the other check boxes
            a.verb = "click";
            a.args = steuerungsName(b);
            break;
    }
}

}  // namespace

std::optional<Action> ZufallsSpieler::spielen(Game& g) {
    auto wuerfel = [this](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); };
    // About one input every ten ticks.
    if (wuerfel(10) != 0)
        return std::nullopt;

    // Half of the inputs answer an open window, as a player would; the rest go anywhere. Every
    // row of the command table that is ready now is a candidate.
    const bool fenster = wuerfel(2) == 0;
    std::vector<const Befehl*> bereit;
    for (const Befehl& b : befehle()) {
        if (b.name.empty() || ausgelassen(g, b) || (fenster && b.fenster == "frmHaupt"))
            continue;
        if (befehlBereit(g, b, b.art == Art::Regler ? 1 : b.arg))
            bereit.push_back(&b);
    }
    if (bereit.empty())
        return std::nullopt;
    const Befehl& b = *bereit[static_cast<std::size_t>(wuerfel(static_cast<int>(bereit.size())))];

    Action a;
    a.time = g.s.ZeitWert;
    benennen(b, a, 1 + wuerfel(5));
    // The phone asks for a train number: mostly one of today's trains, now and then a slip.
    if (telefon(b)) {
        const int z = 1 + wuerfel(kMessZug);
        const char* versehen[] = {"", " ", "64O1", "-6401", "6401.5", "99999999999"};
        a.answers.push_back(wuerfel(4) != 0 ? std::to_string(g.s.ZugNr[z]) : versehen[wuerfel(6)]);
    }
    if (!perform(g, a).empty())
        return std::nullopt;
    return a;
}

std::string skriptZeile(const Action& a) {
    std::string zeile = clockText(a.time) + " " + a.verb + (a.args.empty() ? "" : " " + a.args);
    for (const std::string& t : a.answers)
        zeile += "\n" + clockText(a.time) + " type \"" + t + "\"";
    return zeile;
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
