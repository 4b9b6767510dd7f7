#pragma once

#include <cstdint>

namespace wl {

// The small integer codes the rules compare, by name. The numbers stay in the comments and in the
// names' values: players and the rules speak of "status 9" or "points 31", and the save game
// writes them as they are.

// What a train is doing (`ZugStatus`).
namespace status {
inline constexpr int16_t ImZulauf = 0;          // not yet announced, in the approach
inline constexpr int16_t Vorgemeldet = 1;       // announced to the player
inline constexpr int16_t Angenommen = 2;        // accepted by the player
inline constexpr int16_t AmBahnsteig = 3;       // standing at a platform (dwell)
inline constexpr int16_t Stehend = 4;           // standing, ready to depart
inline constexpr int16_t Beschleunigend = 5;    // accelerating
inline constexpr int16_t Fahrend = 6;           // running
inline constexpr int16_t Bremsend = 7;          // braking
inline constexpr int16_t Nothalt = 8;           // stopped by an emergency stop
inline constexpr int16_t Sonderfall = 9;        // a special move, an overrun, held by a fault
inline constexpr int16_t Fertig = 10;           // run finished: the train has left the line
inline constexpr int16_t Abgelehnt = 11;        // cancelled by a refusal or a backlog
inline constexpr int16_t AusfallStart = 12;     // freight train cancelled at the start of the day
inline constexpr int16_t Abgestellt = 13;       // service train parked
inline constexpr int16_t AusfallGemeldet = 14;  // cancellation notice shown
inline constexpr int16_t FertigGewertet = 15;   // finished and settled
inline constexpr int16_t AusfallGewertet = 16;  // cancelled and settled
inline constexpr int16_t FertigNachts = 20;     // finished, after midnight
inline constexpr int16_t AusfallNachts = 21;    // cancelled, after midnight
}  // namespace status

// The driver's remark (`ZugBem`): what he was told or what happened to his train.
namespace bem {
inline constexpr int16_t Keine = 0;
inline constexpr int16_t Langsamfahrt = 1;        // slow running, saves energy
inline constexpr int16_t Verkuerzen = 2;          // shorten the running time
inline constexpr int16_t VerkuerzenStoerung = 3;  // the same, for a train held up by a fault
inline constexpr int16_t NothaltBefohlen = 4;     // emergency stop ordered
inline constexpr int16_t Vorziehen = 5;           // draw forward to the signal
inline constexpr int16_t Zurueckdruecken = 6;     // push back behind the signal
inline constexpr int16_t Ueberfahren = 7;         // signal overrun
inline constexpr int16_t Lokschaden = 8;          // locomotive failure
inline constexpr int16_t NochNothalt = 9;         // standing in an emergency stop
inline constexpr int16_t NachNothalt = 10;        // continue after an emergency stop
inline constexpr int16_t HaltBisWiderruf = 11;    // stop until revoked (service train: working)
inline constexpr int16_t WeiterNachHalt = 12;     // continue after a stop order
inline constexpr int16_t HaltWegenStoerung = 13;  // stop because of a fault
inline constexpr int16_t Zugtrennung = 15;        // train separation
}  // namespace bem

// Route element states (`FahrStr`): set (1, 2) by the route request, in use (3..6) behind a train.
namespace fahrstr {
inline constexpr int16_t Frei = 0;
inline constexpr int16_t GestelltRichtung1 = 1;
inline constexpr int16_t GestelltRichtung2 = 2;
inline constexpr int16_t BefahrenRichtung1 = 3;  // throat: passed the signal at its start
inline constexpr int16_t BefahrenRichtung2 = 4;
inline constexpr int16_t DurchfahrtRichtung1 = 5;  // line element: passing this end
inline constexpr int16_t DurchfahrtRichtung2 = 6;
inline constexpr bool gestellt(int16_t v) {
    return v == 1 || v == 2;
}
inline constexpr bool befahren(int16_t v) {
    return v >= 3;
}
}  // namespace fahrstr

// Points states (`WeicheLage`): units digit the position, tens digit what holds it.
namespace weiche {
inline constexpr int16_t Frei = 0;
inline constexpr int16_t Gestellt = 10;      // 11, 12: set by a route not yet in use
inline constexpr int16_t Verschlossen = 20;  // 21, 22: locked under a route in use
inline constexpr int16_t Gestoert = 30;      // 31, 32: a branch out of use, no route
inline constexpr int16_t GestoertGestellt = 40;
inline constexpr int16_t GestoertVerschlossen = 50;
inline constexpr bool gestoert(int16_t v) {
    return v >= Gestoert;
}
inline constexpr int16_t lage(int16_t v) {
    return static_cast<int16_t>(v % 10);
}
}  // namespace weiche

// The tag of the notice window (`frmHinweis.tag`), which its button moves on when the player
// acknowledges: a notice shown while the window was free "0" → "1" (the tick returns it to "0"),
// the suspension "3" → "4" (the program ends), the announcement notices "5" → "6", the steam
// special's notice "7" → "8".
namespace hinweisTag {
inline constexpr const char* Frei = "0";
inline constexpr const char* Quittiert = "1";
inline constexpr const char* Suspendierung = "3";
inline constexpr const char* SuspendierungQuittiert = "4";
inline constexpr const char* Vormeldung = "5";
inline constexpr const char* VormeldungQuittiert = "6";
inline constexpr const char* Dampfzug = "7";
inline constexpr const char* DampfzugQuittiert = "8";
}  // namespace hinweisTag

// The tag of the question window's yes-button (`frmFrage.cmdJa.tag`): the restart and load
// questions ask with "3" and read "4" (yes) or "5" (no); the others ask with anything else and
// read "1" (yes) or "2" (no).
namespace frageTag {
inline constexpr const char* Ja = "1";
inline constexpr const char* Nein = "2";
inline constexpr const char* SpielFrage = "3";
inline constexpr const char* SpielFrageJa = "4";
inline constexpr const char* SpielFrageNein = "5";
}  // namespace frageTag

}  // namespace wl
