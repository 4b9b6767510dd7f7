#pragma once

#include <string>
#include <vector>

#include "display/fahrtenschreiber.h"

namespace wl {

// The shift's debrief ("Schichtbericht"): where the day's delay minutes came from, per category,
// and which bookings cost the most points. Only runs whose balance has been booked count, so the
// balance column adds up to the delay totals of the statistics (VerspRz, VerspGz).
//
// A run's balance is the scoring's: max(exit delay, 0) − max(entry delay, 0). It is split into the
// minutes the train stood behind its timetable waiting for a route, the minutes faults and slow
// zones cost it, and the rest: what it lost on the way and at its stops when positive, what it
// made up when negative.
struct BerichtZeile {
    std::string gattung;  // "IC", "RE", ... or a sum row
    int zuege = 0;        // booked runs
    int einfahrt = 0;     // minutes brought in at entry
    int fahrstrasse = 0;  // added while waiting for a route
    int stoerung = 0;     // added by faults and slow zones
    int unterwegs = 0;    // added on the way and at the stops
    int abgebaut = 0;     // made up (a positive number of minutes)
    int bilanz = 0;       // fahrstrasse + stoerung + unterwegs − abgebaut

    void add(const BerichtZeile& z);
};

struct Schichtbericht {
    std::vector<BerichtZeile> gattungen;  // categories that ran, in the order of the train slots
    BerichtZeile reisezuege{"Reisezüge"};
    BerichtZeile gueterzuege{"Güterzüge"};
    BerichtZeile gesamt{"Gesamt"};
    std::vector<Buchung> teuerste;  // the costliest bookings, most points first
};

// The costliest bookings the debrief lists.
inline constexpr size_t kTeuersteBuchungen = 10;

Schichtbericht schichtberichtAufbauen(const State& s, const Fahrtenschreiber& f);

// The one split of one booked run, as the rows add it up.
BerichtZeile laufAufteilen(const Verlustzeit& v);

// "07:42 RB 6405 in Gleis 13: Reisende über Gleise, 3 Punkte"
std::string buchungsText(const State& s, const Buchung& b);

// The debrief as a JSON object, for the runner's report.
std::string schichtberichtJson(const State& s, const Schichtbericht& b);

}  // namespace wl
