/*
 * Builds the shift debrief from the per-run loss times and bookings a Fahrtenschreiber holds, and
 * turns it into text and JSON. laufAufteilen splits one booked run into the report's columns.
 * schichtberichtAufbauen adds each split into its category row, its passenger or freight row and
 * the total, then keeps the costliest bookings. buchungsText renders one booking, and
 * schichtberichtJson writes every row and every booking text into one object.
 */
#include "display/schichtbericht.h"

#include <algorithm>
#include <cmath>

#include "core/json.h"
#include "core/text.h"
#include "traffic/timetable.h"

namespace wl {

namespace {

const char* buchungsArtText(BuchungsArt a) {
    switch (a) {
        case BuchungsArt::Verspaetung:
            return "Verspätung";
        case BuchungsArt::Gleiswahl:
            return "vermeidbare Gleisbelegung";
        case BuchungsArt::Reisende:
            return "Reisende über Gleise";
        case BuchungsArt::Bahnuebergang:
            return "Bahnübergang zu früh geschlossen";
        case BuchungsArt::Ablehnung:
            return "Zug abgelehnt";
        case BuchungsArt::Hilfen:
            return "Hilfen benutzt";
    }
    // Reached only for a value outside the listed kinds; the booking text then shows an empty
    // kind.
    return "";
}

void zeileJson(std::string& out, const BerichtZeile& z) {
    bool f = true;
    out += '{';
    json::member(out, f, "category", z.gattung);
    json::member(out, f, "runs", z.zuege);
    json::member(out, f, "at_entry", z.einfahrt);
    json::member(out, f, "waiting_for_route", z.fahrstrasse);
    json::member(out, f, "faults_and_slow_zones", z.stoerung);
    json::member(out, f, "on_the_way", z.unterwegs);
    json::member(out, f, "made_up", z.abgebaut);
    json::member(out, f, "balance", z.bilanz);
    out += '}';
}

}  // namespace

void BerichtZeile::add(const BerichtZeile& z) {
    zuege += z.zuege;
    einfahrt += z.einfahrt;
    fahrstrasse += z.fahrstrasse;
    stoerung += z.stoerung;
    unterwegs += z.unterwegs;
    abgebaut += z.abgebaut;
    bilanz += z.bilanz;
}

BerichtZeile laufAufteilen(const Verlustzeit& v) {
    BerichtZeile z;
    // An unbooked run yields an all-zero row with zuege 0, so adding it changes nothing.
    if (!v.gebucht)
        return z;
    z.zuege = 1;
    z.einfahrt = v.einfahrt;
    z.bilanz = v.bilanz;
    // Whole minutes, as the balance is kept in whole minutes; the rest takes what rounding leaves.
    z.fahrstrasse = static_cast<int>(std::lround(v.fahrstrasse / 60.0));
    z.stoerung = static_cast<int>(std::lround(v.stoerung / 60.0));
    // Example: 150 s waiting for a route rounds 2.5 away from zero to 3, and 80 s of faults rounds
    // to 1; with a balance of 2 the rest is 2 − 3 − 1 = −2, booked as 2 minutes made up and 0 on
    // the way.
    int rest = v.bilanz - z.fahrstrasse - z.stoerung;
    z.unterwegs = std::max(rest, 0);
    z.abgebaut = std::max(-rest, 0);
    return z;
}

Schichtbericht schichtberichtAufbauen(const State&, const Fahrtenschreiber& f) {
    Schichtbericht b;
    for (int z = 1; z <= kMessZug; ++z) {
        const Verlustzeit& v = f.verlust(z);
        if (!istBelegterSlot(z) || !v.gebucht)
            continue;
        BerichtZeile lauf = laufAufteilen(v);
        std::string g = gattung(z);
        // A linear search by name; a category not yet seen is appended, so the rows follow the
        // first slot in which each category appears.
        auto it = std::find_if(b.gattungen.begin(), b.gattungen.end(),
                               [&](const BerichtZeile& r) { return r.gattung == g; });
        if (it == b.gattungen.end()) {
            b.gattungen.push_back(BerichtZeile{g});
            it = b.gattungen.end() - 1;
        }
        // The run goes into its category row, then into the passenger row for slots up to 90 or
        // else the freight row, and into the total.
        it->add(lauf);
        (z <= 90 ? b.reisezuege : b.gueterzuege).add(lauf);
        b.gesamt.add(lauf);
    }
    b.teuerste = f.buchungen();
    // stable_sort keeps bookings of equal cost in the order the recorder returned them, so the cut
    // to kTeuersteBuchungen below picks the same entries every time.
    std::stable_sort(b.teuerste.begin(), b.teuerste.end(),
                     [](const Buchung& x, const Buchung& y) { return x.kosten > y.kosten; });
    if (b.teuerste.size() > kTeuersteBuchungen)
        b.teuerste.resize(kTeuersteBuchungen);
    return b;
}

std::string buchungsText(const State& s, const Buchung& b) {
    // b.zeit is in seconds and the hour wraps at 24: 27720 s gives 7 h and 462 min, and 462 % 60 =
    // 42, so "07:42".
    std::string t = b.vorLaden
                        ? std::string("vor dem Laden")
                        : zweistellig(b.zeit / 3600 % 24) + ":" + zweistellig(b.zeit / 60 % 60);
    // Train and track are added only for a booking tied to a train; a track given without a train
    // is not shown.
    if (b.zug > 0) {
        t += std::string(" ") + gattung(b.zug) + " " + std::to_string(s.ZugNr[b.zug]);
        if (b.gleis > 0)
            t += " in Gleis " + zweistellig(b.gleis);
    }
    t += std::string(": ") + buchungsArtText(b.art) + ", " + std::to_string(b.kosten) +
         (b.kosten == 1 ? " Punkt" : " Punkte");
    return t;
}

std::string schichtberichtJson(const State& s, const Schichtbericht& b) {
    std::string out = "{\"categories\":[";
    for (size_t i = 0; i < b.gattungen.size(); ++i) {
        if (i)
            out += ',';
        zeileJson(out, b.gattungen[i]);
    }
    out += "],\"passenger\":";
    zeileJson(out, b.reisezuege);
    out += ",\"freight\":";
    zeileJson(out, b.gueterzuege);
    out += ",\"total\":";
    zeileJson(out, b.gesamt);
    out += ",\"costliest_bookings\":[";
    for (size_t i = 0; i < b.teuerste.size(); ++i) {
        if (i)
            out += ',';
        json::text(out, buchungsText(s, b.teuerste[i]));
    }
    out += "]}";
    return out;
}

}  // namespace wl
