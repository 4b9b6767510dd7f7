#pragma once

#include <cstdint>
#include <string>

#include "core/table.h"

namespace wl {

// Bounds of the game's tables (the highest valid index; every table starts at 0).
inline constexpr int kSlots = 150;      // train slots 1..147, list positions 1..147
inline constexpr int kTracks = 32;      // line tracks 1..7, station tracks 11..13, 21..24, 31, 32
inline constexpr int kElements = 37;    // route elements and signals 2..37
inline constexpr int kPoints = 32;      // points 11..14, 21..26, 31, 32
inline constexpr int kQueue = 75;       // entry queues
inline constexpr int kPanelRows = 5;    // announcement panel rows
inline constexpr int kBand = 250;       // 100-m steps of the line speed band
inline constexpr int kStoer = 50;       // fault table
inline constexpr int kBueStoer = 10;    // level-crossing failures
inline constexpr int kHelfer = 10;      // helper flags
inline constexpr int kStoerListe = 10;  // restriction list rows
inline constexpr int kBest = 5;         // best-list rows
inline constexpr int kStat = 20;        // statistics cells

// Codes of `GleisZug` that are not a train.
inline constexpr int kNurMitBefehl = 148;  // enter only on a written order
inline constexpr int kGesperrt = 149;      // closed
inline constexpr int kReserviert = 150;    // reserved for a route or the line block

inline constexpr int kMessZug = 147;  // the measuring train 88996

// The whole game: tables indexed by train slot, track, route element or points number, and the
// scalars of the clock, the scores and the modes. Names are the game's own; every rule reads and
// writes these cells directly.
struct State {
    // --- program and clock ---------------------------------------------------------------
    int16_t Spiel = 0;  // 0 started, 1 running, 2 new game, 3 load, 4 restart question
    std::string Spieler;
    int16_t SpeedNeu = 0;
    int16_t SpeedAlt = 0;
    int16_t Pause = 0;
    int16_t Nothalt = 0;
    int16_t Ausfahrt = 0;
    int16_t Vormeld = 0;
    int16_t Pieps = 0;
    // The automatic dispatcher: 1 while it plays the player's part (menu "Automatik"), and
    // whether it has acted in this shift: such a shift is no dispatcher's own work.
    uint8_t Automatik = 0;
    uint8_t AutomatikBenutzt = 0;
    int32_t ZeitWert = 0;  // game seconds since the midnight before the shift
    int32_t ZeitZeit = 0;  // game minutes, floor(ZeitWert / 60)
    int32_t ZeitStd = 0;
    int32_t ZeitMin = 0;
    int32_t ZeitSek = 0;
    int32_t ZeitHilfe = 0;  // real clock of the last tick that advanced the game, whole seconds
    int32_t ZeitDiff = 0;
    int32_t ZeitPaus = 0;
    int32_t ZeitAlt = 0;
    int32_t ZeitEnde = 0;
    float Sonne1 = 0;    // sunrise, minutes since midnight
    float Sonne2 = 0;    // sunset
    uint8_t Sonne3 = 0;  // 1 while summer time is in force

    // --- scores ----------------------------------------------------------------------------
    int16_t VerspRz = 0;
    int16_t VerspGz = 0;
    int16_t PktGesamt = 0;
    int16_t PktRzVersp = 0;
    int16_t PktGzVersp = 0;
    int16_t PktBonVerfr = 0;
    int16_t PktBonLangs = 0;
    int16_t PktErsVersp = 0;
    int16_t PktErsStör = 0;
    int16_t PktErsAusf = 0;
    int16_t PktStrBü = 0;
    int16_t PktStrCheat = 0;
    int16_t PktStrGl = 0;
    int16_t PktStrPass = 0;
    int16_t PktStrAnnehm = 0;

    // --- day's counters --------------------------------------------------------------------
    int16_t ZuegeGesamt = 0;
    int16_t ZuegeFertig = 0;
    int16_t ZuegeAktiv = 0;
    int16_t GzAusfallStart = 0;
    int16_t SonderZuege = 0;
    int32_t TelZug = 0;
    std::string ZugEingabe;  // the train number as typed at the phone prompt; "0" after a refusal
    uint8_t BestList = 0;

    // --- per train (index = slot) ----------------------------------------------------------
    Table<int32_t, kSlots> ZugNr;
    Table<int16_t, kSlots> ZugFolgePos;
    Table<int16_t, kSlots> ZugFolge;  // indexed by list position
    Table<int16_t, kSlots> ZugRicht;
    Table<int16_t, kSlots> ZugHG;
    Table<int16_t, kSlots> ZugLaenge;
    Table<int16_t, kSlots> ZugGew;
    Table<int16_t, kSlots> ZugAchsen;
    Table<int16_t, kSlots> ZugBf0;  // Röppisch
    Table<int16_t, kSlots> ZugBf1;  // Debschwitz
    Table<int16_t, kSlots> ZugBf2;  // Zwötzen
    Table<int16_t, kSlots> ZugBf3;  // Bieblach
    Table<int16_t, kSlots> ZugBf4;  // Langenberg
    Table<int16_t, kSlots> ZugGleisBf1;
    Table<int16_t, kSlots> ZugGleisBf2;
    Table<int16_t, kSlots> ZugGleisBf3;
    Table<int16_t, kSlots> ZugStatus;
    Table<int16_t, kSlots> ZugBem;
    Table<float, kSlots> ZugGleis;
    Table<float, kSlots> ZugPos;
    Table<float, kSlots> ZugZiel;
    Table<float, kSlots> ZugSoll;
    Table<float, kSlots> ZugGeschw;
    Table<float, kSlots> ZugBeschl;
    Table<float, kSlots> ZugNeigung;
    Table<int16_t, kSlots> ZugVersp;
    Table<int16_t, kSlots> ZugVerspEin;
    Table<int16_t, kSlots> ZugVerspAus;
    Table<int16_t, kSlots> ZugBilanz;
    Table<int32_t, kSlots> ZugAusfall;
    Table<int32_t, kSlots> ZugHaltZeit;
    Table<int32_t, kSlots> ZugBueZeit;
    Table<float, kSlots> ZugMerker;
    Table<int16_t, kSlots> ZugBefehl;
    Table<int16_t, kSlots> ZugErledigt;
    Table<int16_t, kSlots> ZugGezaehlt;
    Table<uint8_t, kSlots> ZugGewertet;
    Table<uint8_t, kSlots> ZugHinwDeb;
    Table<uint8_t, kSlots> ZugHinwZwoe;
    Table<uint8_t, kSlots> ZugHinwBie;

    // --- per track (index = track number) ---------------------------------------------------
    Table<int16_t, kTracks> GleisZug;
    Table<int16_t, kTracks> GleisRicht;
    Table<int32_t, kTracks> GleisZugNr;
    Table<int16_t, kTracks> GleisLaenge;
    Table<int16_t, kTracks> GleisHG;
    Table<int16_t, kPoints> WeicheLage;  // indexed by points number

    // --- per route element and signal ------------------------------------------------------
    Table<int16_t, kElements> FahrStr;  // cells 0, 10, 20, 30: requests and questions
    Table<int16_t, kElements> SigFahrt;
    Table<uint8_t, kElements> HilfeZahl;

    // --- other tables ------------------------------------------------------------------------
    Table<int16_t, kStoer> Stoer;
    Table<int16_t, kStoerListe> StoerListe;
    Table<int32_t, kBueStoer> BueStoer;
    Table<int16_t, kBand> Streckenband;
    Table<int16_t, kQueue> EinLi;
    Table<int16_t, kQueue> EinRe;
    Table<int16_t, kPanelRows> VormLi;
    Table<int16_t, kPanelRows> VormRe;
    Table<uint8_t, kHelfer> Helfer;
    Table<float, kStat> StatProzent;
    Table<std::string, kBest> BestName;
    Table<int16_t, kBest> BestPkt;
    Table<float, kBest> BestSchnitt;

    bool operator==(const State&) const = default;
};

// Slot ranges that the rules test over and over.
inline bool istZug(int gleisZug) {
    return gleisZug >= 1 && gleisZug <= kMessZug;
}
inline bool istReisezug(int slot) {
    return slot >= 1 && slot <= 90;
}
inline bool istGueterzug(int slot) {
    return slot >= 91 && slot <= 146;
}
// Slots 89, 90 and 105..110 never carry a train.
inline bool istBelegterSlot(int slot) {
    return slot >= 1 && slot <= kMessZug && slot != 89 && slot != 90 &&
           !(slot >= 105 && slot <= 110);
}

// The train's timetable minute at the end of the line where it enters (Röppisch for direction 1,
// Langenberg for direction 2), 0 for a train that has no direction today.
inline int zeitAmEinstieg(const State& s, int slot) {
    if (s.ZugRicht[slot] == 1)
        return s.ZugBf0[slot];
    if (s.ZugRicht[slot] == 2)
        return s.ZugBf4[slot];
    return 0;
}

}  // namespace wl
