#pragma once

// The steps that the tick and the pass call, by subsystem. Each is a free function over the
// game, named as the game names it; the subsystem folder in the comment holds its rules.

namespace wl {

struct Game;

// core: the pass and the new game
void Programm(Game& g);
void NeuesSpiel(Game& g);

// traffic: announcements and acceptance
void Vormeldung(Game& g);

// interlocking: route requests (ends with the track reservation), points, signals
void Fahrstrassenanforderung(Game& g);
void Gleisreservierung(Game& g);
void Weichen(Game& g);
void Signale(Game& g);

// movement: target speed (both directions), dynamics with run completion, occupancy
void Sollgeschwindigkeit(Game& g);
void Fahrdynamik(Game& g);
void Belegung(Game& g);

// operations: faults and disturbances, fault help, driver phone
void Baustellen_1(Game& g);
void Baustellen_2(Game& g);
void Baustellen_3(Game& g);
void Baustellen_4(Game& g);
void Baustellen_5(Game& g);
void Baustellen_6(Game& g);
void StoerHilfe(Game& g);
void Telefon_6(Game& g);
void TelefonAusfuehren(Game& g);

// scoring: delays and points, helper options, save and load, end of shift
void ZugBewertung(Game& g);
void Cheats(Game& g);
void SpielSpeichern(Game& g);
void SpielLaden(Game& g);
void EndAuswertung(Game& g);

// display: refresh of the main window, which ends with the statistics
void Anzeige(Game& g);
void Statistik(Game& g);

}  // namespace wl
