/*
 * Keeps the running game's log and formats its entries for display. protokollieren and
 * punkteBuchen append entries stamped with the current game time g.s.ZeitWert. punkteBuchen also
 * adds the points to the State field that kontoFeld picks for the account. protokollZeile turns an
 * entry back into one text line, naming a notice's kind via artName or a booking's account via
 * kontoName.
 */
#include "core/protokoll.h"

#include "core/game.h"
#include "core/text.h"

namespace wl {

void protokollieren(Game& g, Eintragsart art, std::string text) {
    Protokolleintrag e;
    e.zeit = g.s.ZeitWert;
    e.art = art;
    e.text = std::move(text);
    // Entries are only appended, so the log keeps the order of the calls.
    g.protokoll.eintraege.push_back(std::move(e));
}

void punkteBuchen(Game& g, Konto konto, int n, int slot, std::string_view grund) {
    // A run's booking settles the run (its delay minutes are counted with it) even when it earns
    // nothing, so it is logged all the same; other bookings of nothing leave no line.
    const bool lauf = konto == Konto::RzVersp || konto == Konto::GzVersp;
    if (n == 0 && !lauf)
        return;
    int16_t& feld = kontoFeld(g.s, konto);
    // The sum is worked out in int and narrowed back into the 16-bit account field.
    feld = static_cast<int16_t>(feld + n);
    Protokolleintrag e;
    e.zeit = g.s.ZeitWert;
    e.art = Eintragsart::Punkte;
    e.konto = konto;
    e.punkte = n;
    // A slot of 0 or less records train 0, which protokollZeile then leaves out of the line.
    e.zug = slot > 0 ? g.s.ZugNr[slot] : 0;
    e.text = grund;
    g.protokoll.eintraege.push_back(std::move(e));
}

int16_t& kontoFeld(State& s, Konto konto) {
    switch (konto) {
        case Konto::RzVersp:
            return s.PktRzVersp;
        case Konto::GzVersp:
            return s.PktGzVersp;
        case Konto::StrBue:
            return s.PktStrBü;
        case Konto::StrGl:
            return s.PktStrGl;
        case Konto::StrPass:
            return s.PktStrPass;
        case Konto::StrAnnehm:
            return s.PktStrAnnehm;
        case Konto::BonVerfr:
            return s.PktBonVerfr;
        case Konto::BonLangs:
            return s.PktBonLangs;
        case Konto::ErsStoer:
            return s.PktErsStör;
        case Konto::ErsVersp:
            return s.PktErsVersp;
        case Konto::ErsAusf:
            return s.PktErsAusf;
        case Konto::StrCheat:
            return s.PktStrCheat;
    }
    // Reached only for a value outside the enumerators; it keeps every path returning a reference.
    return s.PktRzVersp;
}

std::string_view kontoName(Konto konto) {
    switch (konto) {
        case Konto::RzVersp:
            return "Punkte für Reisezüge";
        case Konto::GzVersp:
            return "Punkte für Güterzüge";
        case Konto::StrBue:
            return "Strafpunkte für lange geschlossene Schranken";
        case Konto::StrGl:
            return "Strafpunkte für unnötige Gleiswechsel";
        case Konto::StrPass:
            return "Strafpunkte für Reisezüge in Gleisen ohne Bahnsteig";
        case Konto::StrAnnehm:
            return "Strafpunkte für nicht angenommene Züge";
        case Konto::BonVerfr:
            return "Bonuspunkte für schnelleres Fahren und Verspätungsabbau";
        case Konto::BonLangs:
            return "Bonuspunkte für energiesparendes Langsamfahren";
        case Konto::ErsStoer:
            return "Ersatzpunkte für Verspätungen durch Störungen";
        case Konto::ErsVersp:
            return "Ersatzpunkte für verspätete Übergaben";
        case Konto::ErsAusf:
            return "Ersatzpunkte für ausgefallene Züge";
        case Konto::StrCheat:
            return "Strafpunkte für die Nutzung des Helferleins";
    }
    // An unknown account gets an empty name rather than a caption.
    return {};
}

std::string_view artName(Eintragsart art) {
    switch (art) {
        case Eintragsart::Hinweis:
            return "Hinweis";
        case Eintragsart::Punkte:
            return "Punkte";
        case Eintragsart::Stoerung:
            return "Störung";
        case Eintragsart::StoerungEnde:
            return "Störung beendet";
    }
    return {};
}

std::string protokollZeile(const Protokolleintrag& e) {
    // A negative time is shown as 00:00:00 rather than with negative parts.
    const int32_t t = e.zeit < 0 ? 0 : e.zeit;
    // Hours wrap at 24. For example, t = 18750 gives hour 5, minute 312 % 60 = 12 and second 30; t
    // = 90000 gives hour 25 % 24 = 1.
    std::string z = uhrText(t / 3600 % 24, t / 60 % 60, t % 60) + "  ";
    if (e.art != Eintragsart::Punkte) {
        z += artName(e.art);
        z += ": ";
        z += e.text;
        return z;
    }
    z += kontoName(e.konto);
    z += ": ";
    // Only positive amounts get an explicit "+". Negative ones keep the "-" from to_string, and
    // zero stays unsigned, as in "+1", "-2" and "0".
    z += e.punkte > 0 ? "+" : "";
    z += std::to_string(e.punkte);
    if (e.zug > 0)
        z += " (Zug " + std::to_string(e.zug) + ")";
    // An empty reason adds nothing, so no dangling dash appears.
    if (!e.text.empty())
        z += " – " + e.text;
    return z;
}

}  // namespace wl
