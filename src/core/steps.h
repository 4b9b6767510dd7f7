#pragma once

// The steps of the rules that the tick and the pass call, by subsystem. Each is a free function
// over the game, named as the game names it; the subsystem folder in the comment holds its rules.
// Rules of one subsystem call another's steps through this header where the game's rules meet.

namespace wl {

struct Game;
struct State;

// game: the restriction list `StoerListe` rebuilt from the fault codes, as every pass begins
void StoerListeAufbauen(State& s);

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

// operations: the tick's fault steps, in the order the tick runs them. `b` is the tick's draw
// 1..60 that both line faults and train faults wait on.
void BahnhofsgleiseFreigeben(Game& g);         // station-track restrictions end by time
void StreckengleiseFreigeben(Game& g, int b);  // line-track disturbances end by time
void ZugstoerungenBeheben(Game& g, int b);     // train faults end by time
void MesszugAuswerten(Game& g);                // the measuring train's findings
void GrosseStoerungen(Game& g);                // Baustellen_4, or the generator arms one

// operations: the major disturbance that is armed strikes where a passing train finds it. The
// occupancy walk calls these at their places; `d` is the train's fault draw of this pass (a
// multiple of 10 lets the disturbance strike; 0 where no draw is tested).
void AuslöserBahnübergang(Game& g, int zug, int bahnübergang, int d);  // 1 Lusan, 3 Wintergarten
void AuslöserOberleitung(Game& g, int zug, int gleis, int d);          // line track 2, 4, 5, 7
// The vacancy detection of line tracks `gleis` and `gleis2` (0: track 7 alone); the points are
// the substitute points at night, in twilight and by day; at the two line ends an order that is
// settled becomes 3.
void AuslöserGleisfreimeldung(Game& g, int zug, int gleis, int gleis2, int pktNacht,
                              int pktDämmerung, int pktTag, bool streckenende, int d);
void AuslöserBahnhofsgleis(Game& g, int gleis);  // station track 12, 13, 22, 24, 32 released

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
