#include "sim/wiedergabe.h"

#include "core/game.h"
#include "game/commands.h"
#include "game/tick.h"
#include "game/windows.h"
#include "sim/runner.h"

namespace wl::sim {

WiedergabePlattform::WiedergabePlattform(const Aufzeichnung& a, std::filesystem::path ordner)
    : a_(a), ordner_(std::move(ordner)) {}

const Ereignis* WiedergabePlattform::naechstes() const {
    if (pos_ >= a_.ereignisse.size())
        return nullptr;
    return &a_.ereignisse[pos_];
}

const Ereignis* WiedergabePlattform::lesen(char art) {
    // A message box only tells; whether it comes up can depend on the player's files as they are
    // now (the autosave's note that its files were missing, made once, when they were created).
    // One the game does not show this time is passed over.
    while (naechstes() && naechstes()->art == 'm')
        ++pos_;
    const Ereignis* e = naechstes();
    if (e == nullptr || e->art != art) {
        if (!ausDemTritt) {
            ausDemTritt = true;
            fehler = "event " + std::to_string(pos_ + 1) + ": the game read '" +
                     std::string(1, art) + "' where the replay has " +
                     (e ? "'" + std::string(1, e->art) + "'" : std::string("its end"));
        }
        return nullptr;
    }
    ++pos_;
    return e;
}

double WiedergabePlattform::clockSeconds() {
    if (const Ereignis* e = lesen('c'))
        letzteZeit_ = e->sekunden;
    return letzteZeit_;
}

Date WiedergabePlattform::today() {
    const Ereignis* e = lesen('d');
    return e ? e->datum : Date{};
}

void WiedergabePlattform::offenerDialog() {
    while (spiel != nullptr && !ausDemTritt && naechstes() && naechstes()->art == 't') {
        weiter();
        tick(*spiel);
        ++ticks;
    }
}

void WiedergabePlattform::messageBox(std::string_view text) {
    messages.emplace_back(text);
    offenerDialog();
    // A box the recording does not have (see `lesen`) is closed at once.
    if (naechstes() && naechstes()->art == 'm')
        ++pos_;
}

std::optional<std::string> WiedergabePlattform::inputBox(std::string_view, std::string_view,
                                                         std::string_view defaultText) {
    offenerDialog();
    const Ereignis* e = lesen('i');
    if (e == nullptr)
        return std::string(defaultText);
    return e->text;
}

void wiedergabeBeginnen(WiedergabePlattform& p, Game& g) {
    p.spiel = &g;
    programmStart(g);
}

bool wiedergabeSchritt(WiedergabePlattform& p, Game& g,
                       const std::function<void(Game&)>& afterTick) {
    while (const Ereignis* e = p.naechstes()) {
        if (p.ausDemTritt || p.quitCalled)
            return false;
        if (e->art == 't') {
            p.weiter();
            tick(g);
            ++p.ticks;
            if (afterTick)
                afterTick(g);
            return !p.ausDemTritt;
        } else if (e->art == 'b') {
            // A command was written only once it was ready: one that is unknown or not ready now
            // means the game has gone another way than when recorded.
            const std::string name = e->text.value_or("");
            const int wert = e->wert;
            p.weiter();
            const Befehl* b = befehlNachName(name);
            if ((b == nullptr || !befehlAusfuehren(g, *b, wert)) && !p.ausDemTritt) {
                p.ausDemTritt = true;
                p.fehler = "the command " + name + " could not be carried out";
            }
        } else if (e->art == 'm') {
            p.weiter();  // a message box this replay did not show (see `lesen`)
        } else if (e->art == 'q') {
            p.weiter();
            return false;
        } else {
            // A reading the game did not take: it has gone another way than when recorded.
            p.ausDemTritt = true;
            p.fehler = "a recorded reading was not taken at this place";
        }
    }
    return false;
}

WiedergabeErgebnis wiedergeben(WiedergabePlattform& p, Game& g,
                               const std::function<void(Game&)>& afterTick) {
    WiedergabeErgebnis r;
    wiedergabeBeginnen(p, g);
    while (wiedergabeSchritt(p, g, afterTick)) {
    }
    p.spiel = nullptr;
    r.ticks = p.ticks;
    r.ok = !p.ausDemTritt;
    r.fehler = p.fehler;
    return r;
}

}  // namespace wl::sim
