/*
 * Holds the fixed layout of the line as compile-time tables (tracks, the speed band, stations,
 * signals, points, route elements, level crossings and reference places) and the look-ups and
 * conversions that the rest of the game reads them through. The tables stay private; other files
 * see them only as read-only spans and through the `…Daten(nr)` functions. Those functions do not
 * search: each uses an index array, built at compile time from its table, that maps a number to
 * its row. `streckeEinrichten` is the one function that writes game state, copying track lengths,
 * track speeds and the speed band into a `State`.
 */
#include "interlocking/layout.h"

#include <cmath>
#include <cstdlib>

#include "core/state.h"

namespace wl {
namespace {

// --- tracks, in the order of the line -----------------------------------------------------------

constexpr GleisDaten kGleisTabelle[] = {
    {1, "Gleis 01", "Strecke RÖPPISCH-DEBSCHWITZ mit Haltepunkt LUSAN", 0.8f, 3.6f, 2800, 140, true,
     3.5f, "+2,3 Promille"},
    {2, "Gleis 02", "Strecke RÖPPISCH-DEBSCHWITZ", 3.6f, 6.5f, 2900, 150, false, 0.0f,
     "+3,4 Promille"},
    {11, "Gleis 11", "Bahnhof DEBSCHWITZ Gleis 1 mit Bahnsteig", 6.9f, 7.6f, 660, 50, true, 0.0f,
     "eben"},
    {12, "Gleis 12", "Bahnhof DEBSCHWITZ Gleis 2 mit Bahnsteig", 6.9f, 7.6f, 660, 120, true, 0.0f,
     "eben"},
    {13, "Gleis 13", "Bahnhof DEBSCHWITZ Gleis 3 ohne Bahnsteig", 6.9f, 7.6f, 700, 60, false, 0.0f,
     "eben"},
    {3, "Gleis 03", "Strecke DEBSCHWITZ-ZWÖTZEN", 8.0f, 10.1f, 2100, 140, false, 0.0f,
     "-9,5 Promille"},
    {4, "Gleis 04", "Strecke DEBSCHWITZ-ZWÖTZEN", 10.1f, 11.7f, 1600, 140, false, 0.0f,
     "-9,5 Promille"},
    {21, "Gleis 21", "Bahnhof ZWÖTZEN Gleis 1 mit Bahnsteig", 12.2f, 12.9f, 580, 60, true, 0.0f,
     "eben"},
    {22, "Gleis 22", "Bahnhof ZWÖTZEN Gleis 2 mit Bahnsteig", 12.2f, 12.9f, 580, 110, true, 0.0f,
     "eben"},
    {23, "Gleis 23", "Bahnhof ZWÖTZEN Gleis 3 mit Bahnsteig", 12.2f, 12.9f, 690, 40, true, 0.0f,
     "eben"},
    {24, "Gleis 24", "Bahnhof ZWÖTZEN Gleis 4 ohne Bahnsteig", 12.2f, 12.9f, 690, 40, false, 0.0f,
     "eben"},
    {5, "Gleis 05", "Strecke ZWÖTZEN-BIEBLACH", 13.3f, 17.2f, 3900, 160, false, 0.0f,
     "+2,1 Promille"},
    {6, "Gleis 06", "Strecke ZWÖTZEN-BIEBLACH mit Haltepunkt LEUMNITZ", 17.2f, 20.1f, 2900, 160,
     true, 18.2f, "+2,8 Promille"},
    {31, "Gleis 31", "Bahnhof BIEBLACH Gleis 1 mit Bahnsteig", 20.5f, 21.2f, 710, 60, true, 0.0f,
     "eben"},
    {32, "Gleis 32", "Bahnhof BIEBLACH Gleis 2 mit Bahnsteig", 20.5f, 21.2f, 710, 120, true, 0.0f,
     "eben"},
    // Track 7 keeps its 4300 m although it spans 2.5 km; no rule uses a line track's length.
    {7, "Gleis 07", "Strecke BIEBLACH-LANGENBERG", 21.5f, 24.0f, 4300, 110, false, 0.0f,
     "+5,8 Promille"},
};

// --- line speed band: inside a station it carries the speed of the through track ----------------

constexpr BandAbschnitt kBandTabelle[] = {
    {224, 252, 140},  // Röppisch entry signal to the Lusan crossing
    {253, 281, 150},  // to the Debschwitz entry signal
    {282, 296, 120},  // Debschwitz
    {297, 333, 140},  // to the Zwötzen entry signal
    {334, 349, 110},  // Zwötzen
    {350, 417, 160},  // to the Bieblach entry signal
    {418, 431, 120},  // Bieblach
    {432, 474, 110},  // to Langenberg and beyond
};

// --- stations -----------------------------------------------------------------------------------

constexpr BahnhofDaten kBahnhofTabelle[] = {
    {"Debschwitz",
     10,
     2,
     3,
     6.5f,
     6.9f,
     7.3f,
     7.6f,
     8.0f,
     {11, 12, 13, 0},
     12,
     {11, 12, 0},
     {13, 14, 0}},
    {"Zwötzen",
     20,
     4,
     5,
     11.7f,
     12.2f,
     12.6f,
     12.9f,
     13.3f,
     {21, 22, 23, 24},
     22,
     {21, 22, 23},
     {24, 25, 26}},
    {"Bieblach",
     30,
     6,
     7,
     20.1f,
     20.5f,
     20.8f,
     21.2f,
     21.5f,
     {31, 32, 0, 0},
     32,
     {31, 0, 0},
     {32, 0, 0}},
};

// --- signals: entry signals take the number of the line track in front, exit signals their
// track's number (direction 1) or that number plus 5 (direction 2) -------------------------------

constexpr auto E = SignalArt::Einfahr;
constexpr auto A = SignalArt::Ausfahr;

// Looked up by `signalDaten` through `kSignalZeile`, so every signal number must be unique and
// within 0..kElements; a duplicate number would leave only its later row reachable.
constexpr SignalDaten kSignalTabelle[] = {
    {2, E, 1, 6.5f, 10, false, 2},    {3, E, 2, 8.0f, 10, true, 3},
    {4, E, 1, 11.7f, 20, false, 4},   {5, E, 2, 13.3f, 20, true, 5},
    {6, E, 1, 20.1f, 30, false, 6},   {7, E, 2, 21.5f, 30, true, 7},
    {11, A, 1, 7.6f, 10, true, 11},   {12, A, 1, 7.6f, 10, true, 12},
    {13, A, 1, 7.6f, 10, true, 13},   {16, A, 2, 6.9f, 10, false, 11},
    {17, A, 2, 6.9f, 10, false, 12},  {18, A, 2, 6.9f, 10, false, 13},
    {21, A, 1, 12.9f, 20, true, 21},  {22, A, 1, 12.9f, 20, true, 22},
    {23, A, 1, 12.9f, 20, true, 23},  {24, A, 1, 12.9f, 20, true, 24},
    {26, A, 2, 12.2f, 20, false, 21}, {27, A, 2, 12.2f, 20, false, 22},
    {28, A, 2, 12.2f, 20, false, 23}, {29, A, 2, 12.2f, 20, false, 24},
    {31, A, 1, 21.2f, 30, true, 31},  {32, A, 1, 21.2f, 30, true, 32},
    {36, A, 2, 20.5f, 30, false, 31}, {37, A, 2, 20.5f, 30, false, 32},
};

// --- points: what each position leads to, seen from the common end, and how it is drawn ---------

constexpr WeicheDaten kWeichenTabelle[] = {
    // Debschwitz west
    {11,
     51,
     10,
     false,
     2,
     0,
     &Screen::Line02_51,
     {12, {11, 12}, {&Screen::Line51_52, nullptr}},
     {0, {13, 0}, {&Screen::Line51_51, &Screen::Line51_13}}},
    {12,
     52,
     10,
     false,
     0,
     11,
     nullptr,
     {0, {12, 0}, {&Screen::Line52_12, nullptr}},
     {0, {11, 0}, {&Screen::Line52_52, &Screen::Line52_11}}},
    // Debschwitz east
    {13,
     53,
     10,
     true,
     0,
     14,
     nullptr,
     {0, {12, 0}, {&Screen::Line53_12, nullptr}},
     {0, {11, 0}, {&Screen::Line53_53, &Screen::Line53_11}}},
    {14,
     54,
     10,
     true,
     3,
     0,
     &Screen::Line03_54,
     {13, {11, 12}, {&Screen::Line54_53, nullptr}},
     {0, {13, 0}, {&Screen::Line54_54, &Screen::Line54_13}}},
    // Zwötzen west
    {21,
     61,
     20,
     false,
     4,
     0,
     &Screen::Line04_61,
     {22, {21, 22}, {&Screen::Line61_63, nullptr}},
     {23, {23, 24}, {&Screen::Line61_62, nullptr}}},
    {22,
     63,
     20,
     false,
     0,
     21,
     nullptr,
     {0, {22, 0}, {&Screen::Line63_22, nullptr}},
     {0, {21, 0}, {&Screen::Line63_63, &Screen::Line63_21}}},
    {23,
     62,
     20,
     false,
     0,
     21,
     nullptr,
     {0, {24, 0}, {&Screen::Line62_62, &Screen::Line62_24}},
     {0, {23, 0}, {&Screen::Line62_23, nullptr}}},
    // Zwötzen east
    {24,
     65,
     20,
     true,
     0,
     26,
     nullptr,
     {0, {24, 0}, {&Screen::Line65_65, &Screen::Line65_24}},
     {0, {23, 0}, {&Screen::Line65_23, nullptr}}},
    {25,
     64,
     20,
     true,
     0,
     26,
     nullptr,
     {0, {22, 0}, {&Screen::Line64_22, nullptr}},
     {0, {21, 0}, {&Screen::Line64_64, &Screen::Line64_21}}},
    {26,
     66,
     20,
     true,
     5,
     0,
     &Screen::Line05_66,
     {25, {21, 22}, {&Screen::Line64_66, nullptr}},
     {24, {23, 24}, {&Screen::Line65_66, nullptr}}},
    // Bieblach
    {31,
     71,
     30,
     false,
     6,
     0,
     &Screen::Line06_71,
     {0, {32, 0}, {&Screen::Line71_32, nullptr}},
     {0, {31, 0}, {&Screen::Line71_71, &Screen::Line71_31}}},
    {32,
     72,
     30,
     true,
     7,
     0,
     &Screen::Line07_72,
     {0, {32, 0}, {&Screen::Line72_32, nullptr}},
     {0, {31, 0}, {&Screen::Line72_72, &Screen::Line72_31}}},
};

// --- route elements ------------------------------------------------------------------------------

constexpr auto G = ElementArt::Grenze;
constexpr auto S = ElementArt::Strecke;
constexpr auto K = ElementArt::Kehle;

// Elements 1 and 8 are the two boundary elements at the ends of the line. The last field lists a
// throat's points, padded with 0; `invariantenPruefen` walks it and asks `kehleBefaehrtWeiche`
// which of those points a route actually crosses.
constexpr ElementDaten kElementTabelle[] = {
    // Track 1 has no element of its own: element 2 covers tracks 1 and 2 together.
    {1, G, 0, false, 1, {}},
    {2, S, 10, false, 2, {}},
    {3, S, 10, true, 3, {}},
    {4, S, 20, false, 4, {}},
    {5, S, 20, true, 5, {}},
    {6, S, 30, false, 6, {}},
    {7, S, 30, true, 7, {}},
    {8, G, 0, true, 7, {}},
    // A throat element carries the number of the exit signal at the far end of its track.
    {11, K, 10, false, 11, {11, 12, 0}},
    {12, K, 10, false, 12, {11, 12, 0}},
    {13, K, 10, false, 13, {11, 12, 0}},
    {16, K, 10, true, 11, {13, 14, 0}},
    {17, K, 10, true, 12, {13, 14, 0}},
    {18, K, 10, true, 13, {13, 14, 0}},
    {21, K, 20, false, 21, {21, 22, 23}},
    {22, K, 20, false, 22, {21, 22, 23}},
    {23, K, 20, false, 23, {21, 22, 23}},
    {24, K, 20, false, 24, {21, 22, 23}},
    {26, K, 20, true, 21, {24, 25, 26}},
    {27, K, 20, true, 22, {24, 25, 26}},
    {28, K, 20, true, 23, {24, 25, 26}},
    {29, K, 20, true, 24, {24, 25, 26}},
    {31, K, 30, false, 31, {31, 0, 0}},
    {32, K, 30, false, 32, {31, 0, 0}},
    {36, K, 30, true, 31, {32, 0, 0}},
    {37, K, 30, true, 32, {32, 0, 0}},
};

// --- level crossings and reference places --------------------------------------------------------

constexpr BahnuebergangDaten kBueTabelle[] = {
    {"Lusan", 3.6f, 1, 2, &Screen::LineBü01},
    {"Wintergarten", 10.1f, 3, 4, &Screen::LineBü03},
    // Inside Bieblach station, between signal 6 and points 31.
    {"Bieblach", 20.2f, 0, 0, &Screen::LineBü05},
};

// Rows run in order of rising position. The braces list the signals that stand at each place and
// are empty where none of this line's signals do.
constexpr Bezugspunkt kBezugTabelle[] = {
    {0.0f, "Röppisch", "Bahnhofsmitte", {}, 520},
    {0.3f, "Röppisch", "Ausfahrsignal", {}, 520},
    {0.8f, "Röppisch", "Einfahrsignal", {}, 520},
    {3.5f, "Lusan", "Haltepunkt", {}, 525},
    {3.6f, "Lusan", "Bahnübergang", {}, 525},
    {6.5f, "Debschwitz", "Einfahrsignal", {2}, 535},
    {6.9f, "Debschwitz", "Ausfahrsignal", {16, 17, 18}, 535},
    {7.3f, "Debschwitz", "Bahnhofsmitte", {}, 535},
    {7.6f, "Debschwitz", "Ausfahrsignal", {11, 12, 13}, 535},
    {8.0f, "Debschwitz", "Einfahrsignal", {3}, 535},
    {10.1f, "Wintergarten", "Bahnübergang", {}, 515},
    {11.7f, "Zwötzen", "Einfahrsignal", {4}, 500},
    {12.2f, "Zwötzen", "Ausfahrsignal", {26, 27, 28, 29}, 500},
    {12.6f, "Zwötzen", "Bahnhofsmitte", {}, 500},
    {12.9f, "Zwötzen", "Ausfahrsignal", {21, 22, 23, 24}, 500},
    {13.3f, "Zwötzen", "Einfahrsignal", {5}, 500},
    {18.2f, "Leumnitz", "Haltepunkt", {}, 510},
    {20.1f, "Bieblach", "Einfahrsignal", {6}, 515},
    {20.2f, "Bieblach", "Bahnübergang", {}, 515},
    {20.5f, "Bieblach", "Ausfahrsignal", {36, 37}, 515},
    {20.8f, "Bieblach", "Bahnhofsmitte", {}, 515},
    {21.2f, "Bieblach", "Ausfahrsignal", {31, 32}, 515},
    {21.5f, "Bieblach", "Einfahrsignal", {7}, 515},
    {24.0f, "Langenberg", "Einfahrsignal", {}, 540},
    {24.5f, "Langenberg", "Ausfahrsignal", {}, 540},
    {24.9f, "Langenberg", "Bahnhofsmitte", {}, 540},
};

// Row of each number in a table (-1 where the number has no row), so that a look-up by number
// is one index instead of a search.
template <class Row, std::size_t N>
constexpr std::array<int8_t, kElements + 1> zeilenNachNr(const Row (&rows)[N]) {
    // Value-initialised and then filled with -1, so every number without a row reads as "no row".
    // The int8_t cells limit a table to 127 rows; the largest table here, the route elements, has
    // 26.
    std::array<int8_t, kElements + 1> zeile{};
    zeile.fill(-1);
    // If two rows share a number, the later row overwrites the earlier one's index, and the
    // earlier row can no longer be found by number.
    for (std::size_t i = 0; i < N; ++i)
        zeile[static_cast<std::size_t>(rows[i].nr)] = static_cast<int8_t>(i);
    return zeile;
}

// All four index arrays are constexpr, so they are built at compile time and cost nothing when the
// program starts.
constexpr auto kGleisZeile = zeilenNachNr(kGleisTabelle);
constexpr auto kSignalZeile = zeilenNachNr(kSignalTabelle);
constexpr auto kWeichenZeile = zeilenNachNr(kWeichenTabelle);
constexpr auto kElementZeile = zeilenNachNr(kElementTabelle);

template <class Row, std::size_t N>
const Row* zeile(const Row (&rows)[N], const std::array<int8_t, kElements + 1>& index, int nr) {
    // A number outside 0..kElements would index past the array, so it returns nullptr here before
    // the array is read.
    if (nr < 0 || nr > kElements)
        return nullptr;
    const int i = index[static_cast<std::size_t>(nr)];
    return i < 0 ? nullptr : &rows[i];
}

}  // namespace

// Spans over the private tables let other files iterate them without copying and without being
// able to change them.
const std::span<const GleisDaten> kGleise{kGleisTabelle};
const std::span<const BandAbschnitt> kStreckenband{kBandTabelle};
const std::span<const BahnhofDaten> kBahnhoefe{kBahnhofTabelle};
const std::span<const SignalDaten> kSignale{kSignalTabelle};
const std::span<const WeicheDaten> kWeichen{kWeichenTabelle};
const std::span<const ElementDaten> kElemente{kElementTabelle};
const std::span<const BahnuebergangDaten> kBahnuebergaenge{kBueTabelle};
const std::span<const Bezugspunkt> kBezugspunkte{kBezugTabelle};

// Example: pos 0.8 (the Röppisch entry signal) gives 8 + 216 = 224 tenths, that is 22,4 km. This
// is the first value of `kBandTabelle`, whose ranges are counted in the same tenths.
long streckenKmZehntel(float pos) {
    // Worked out in single precision like the position itself, so that 20.15 reads as the
    // 41,75 it stands for and not as the 41,7499... it is stored as. A half tenth rounds away
    // from zero, as a printed figure does.
    return std::lround(pos * 10.0f + 216.0f);
}

// Works on the magnitude and puts the sign in front, so -5 tenths prints as "-0,5" rather than
// with a negative digit. The remainder 0..9 always gives exactly one decimal digit.
std::string streckenKmText(float pos) {
    const long zehntel = streckenKmZehntel(pos);
    const long betrag = std::labs(zehntel);
    std::string text = zehntel < 0 ? "-" : "";
    text += std::to_string(betrag / 10);
    text += ',';
    text += static_cast<char>('0' + betrag % 10);
    return text;
}

float positionVonStreckenKm(float streckenKm) {
    return streckenKm - kStreckenKmVersatz;
}

const GleisDaten* gleisDaten(int nr) {
    return zeile(kGleisTabelle, kGleisZeile, nr);
}
// True only for the numbers that have a row in the track table: 1..7, 11..13, 21..24, 31 and 32.
bool istGleis(int nr) {
    return gleisDaten(nr) != nullptr;
}
bool istStreckengleis(int nr) {
    return nr >= 1 && nr <= 7;
}
// The test nr > 10 leaves out the line tracks 1..7. Numbers such as 14 or 25 still fail, because
// they have no row.
bool istBahnhofsgleis(int nr) {
    return nr > 10 && istGleis(nr);
}

// An unknown number counts as having no platform instead of failing.
bool hatBahnsteig(int nr) {
    const GleisDaten* d = gleisDaten(nr);
    return d != nullptr && d->bahnsteig;
}

// Both bounds are strict, so a position exactly on a boundary (3.6 between tracks 1 and 2) or in a
// gap between rows (6.5..6.9 at Debschwitz) gives 0. Station tracks share one range and all give
// their station: 12.5 matches track 21, and 21 / 10 * 10 gives 20. A line track gives its own
// number: 15.0 matches track 5 and gives 5.
int gleisZone(float pos) {
    for (const GleisDaten& d : kGleisTabelle) {
        if (pos > d.von && pos < d.bis)
            return d.nr > 10 ? d.nr / 10 * 10 : d.nr;
    }
    return 0;
}

// Converts the array index to tenths of line-km by adding the band's start. The sections are
// inclusive and follow each other without gaps from 224 to 474, so a value outside that span gets
// speed 0.
int16_t streckenbandVorgabe(int index) {
    const int kmZehntel = index + kBandStartKmZehntel;
    for (const BandAbschnitt& b : kBandTabelle) {
        if (kmZehntel >= b.vonKmZehntel && kmZehntel <= b.bisKmZehntel)
            return b.kmh;
    }
    return 0;
}

// Numbers 1..kTracks that have no track row (8 to 10, 14 to 20 and so on) get length and speed 0.
// Without this they would keep whatever the state held before.
void streckeEinrichten(State& s) {
    for (int t = 1; t <= kTracks; ++t) {
        const GleisDaten* d = gleisDaten(t);
        s.GleisLaenge[t] = d ? d->laenge : int16_t{0};
        s.GleisHG[t] = d ? d->hg : int16_t{0};
    }
    // The loop runs to kBand inclusive, so `Streckenband` must hold kBand + 1 entries.
    for (int i = 0; i <= kBand; ++i)
        s.Streckenband[i] = streckenbandVorgabe(i);
}

// Accepts a station number (10, 20, 30) or any of that station's tracks and turns either into a
// row with nr / 10 - 1. For example, 22 gives row 1, Zwötzen. This depends on the table listing
// Debschwitz, Zwötzen and Bieblach in that order.
const BahnhofDaten* bahnhofDaten(int nr) {
    if (nr != 10 && nr != 20 && nr != 30 && !istBahnhofsgleis(nr))
        return nullptr;
    // Safe to index only because the test above lets through just the numbers 10..32 that belong
    // to one of the three stations.
    return &kBahnhofTabelle[nr / 10 - 1];
}

// A number without a signal, such as 14 or 25, gives nullptr, and so does a number outside the
// index range.
const SignalDaten* signalDaten(int nr) {
    return zeile(kSignalTabelle, kSignalZeile, nr);
}
const WeicheDaten* weicheDaten(int nr) {
    return zeile(kWeichenTabelle, kWeichenZeile, nr);
}
const ElementDaten* elementDaten(int nr) {
    return zeile(kElementTabelle, kElementZeile, nr);
}

}  // namespace wl
