/*
 * Holds the drawing tables of the main-window track diagram and looks up a track's label or a
 * signal's square by number. Captions, track labels, signal squares, platforms, track lines and
 * level-crossing strokes are fixed constexpr arrays, published through the spans declared in the
 * layout header. Two lookup tables are built from the label and signal arrays at compile time,
 * each mapping a number to its row index. gleisLabel and signalForm read those tables and turn the
 * row's pointer-to-member into the actual control of a given Screen.
 */
#include <cstddef>

#include "core/state.h"
#include "interlocking/layout.h"

// The track diagram of the main window, in twips. Top row: Röppisch, Lusan, Debschwitz up to the
// Wintergarten crossing; bottom row: track 4, Zwötzen, Leumnitz, Bieblach and on to Langenberg.
// A signal for direction 1 is drawn below its track, one for direction 2 above it.

namespace wl {
namespace {

// Each x, y is the top-left corner of the caption text, in twips; all captions share the dark red
// of the header.
constexpr DiagramCaption kBeschriftung[] = {
    {"von RÖPPISCH", 240, 780, kDunkelrot}, {"LUSAN", 2160, 900, kDunkelrot},
    {"DEBSCHWITZ", 5640, 1920, kDunkelrot}, {"WINTERGARTEN", 8640, 1560, kDunkelrot},
    {"ZWÖTZEN", 2760, 1980, kDunkelrot},    {"LEUMNITZ", 6360, 2700, kDunkelrot},
    {"BIEBLACH", 8640, 2700, kDunkelrot},   {"von LANGENBERG", 11760, 2100, kDunkelrot},
};

// Shared by every track label in kLabels.
constexpr int kLabelW = 1095;
constexpr int kLabelH = 255;
// Shared by every signal square; small enough to sit at the end of a 1095-wide label.
constexpr int kSignalW = 150;
constexpr int kSignalH = 165;
// 855 is the label width less 240, so a platform placed 120 in from a label's left edge (for
// example x 2040 under Gleis01 at 1920) ends 120 short of its right edge.
constexpr int kBahnsteigW = 855;
constexpr int kBahnsteigH = 75;

// Labels of one station stack 360 apart (Debschwitz at y 840, 1200, 1560), matching the track
// lines drawn 120 lower (960, 1320, 1680). The gleis field must lie in 0..kElements, because it
// indexes kLabelZeile below.
constexpr DiagramTrackLabel kLabels[] = {
    {"Gleis01", 1, &Screen::Gleis01, 1920, 1200, kLabelW, kLabelH},
    {"Gleis02", 2, &Screen::Gleis02, 3480, 1200, kLabelW, kLabelH},
    {"Gleis13", 13, &Screen::Gleis13, 5760, 840, kLabelW, kLabelH},
    {"Gleis12", 12, &Screen::Gleis12, 5760, 1200, kLabelW, kLabelH},
    {"Gleis11", 11, &Screen::Gleis11, 5760, 1560, kLabelW, kLabelH},
    {"Gleis03", 3, &Screen::Gleis03, 8040, 1200, kLabelW, kLabelH},
    {"Gleis04", 4, &Screen::Gleis04, 480, 3000, kLabelW, kLabelH},
    {"Gleis24", 24, &Screen::Gleis24, 2760, 2280, kLabelW, kLabelH},
    {"Gleis23", 23, &Screen::Gleis23, 2760, 2640, kLabelW, kLabelH},
    {"Gleis22", 22, &Screen::Gleis22, 2760, 3000, kLabelW, kLabelH},
    {"Gleis21", 21, &Screen::Gleis21, 2760, 3360, kLabelW, kLabelH},
    {"Gleis05", 5, &Screen::Gleis05, 5040, 3000, kLabelW, kLabelH},
    {"Gleis06", 6, &Screen::Gleis06, 6360, 3000, kLabelW, kLabelH},
    {"Gleis32", 32, &Screen::Gleis32, 8520, 3000, kLabelW, kLabelH},
    {"Gleis31", 31, &Screen::Gleis31, 8520, 3360, kLabelW, kLabelH},
    {"Gleis07", 7, &Screen::Gleis07, 10440, 3000, kLabelW, kLabelH},
};

// A station track k has its exit signal k to the right of its label and k + 5 to its left. For
// Debschwitz track 12 (label at x 5760, y 1200), Sig12 sits at x 6840, y 1440, and Sig17 sits at x
// 5640, y 1080. Every nr must lie in 0..kElements.
constexpr DiagramSignal kSignalFormen[] = {
    {"Sig02", 2, &Screen::Sig02, 4560, 1440, kSignalW, kSignalH},
    {"Sig18", 18, &Screen::Sig18, 5640, 720, kSignalW, kSignalH},
    {"Sig17", 17, &Screen::Sig17, 5640, 1080, kSignalW, kSignalH},
    {"Sig16", 16, &Screen::Sig16, 5640, 1440, kSignalW, kSignalH},
    {"Sig13", 13, &Screen::Sig13, 6840, 1080, kSignalW, kSignalH},
    {"Sig12", 12, &Screen::Sig12, 6840, 1440, kSignalW, kSignalH},
    {"Sig11", 11, &Screen::Sig11, 6840, 1800, kSignalW, kSignalH},
    {"Sig03", 3, &Screen::Sig03, 7920, 1080, kSignalW, kSignalH},
    {"Sig04", 4, &Screen::Sig04, 1560, 3240, kSignalW, kSignalH},
    {"Sig29", 29, &Screen::Sig29, 2640, 2160, kSignalW, kSignalH},
    {"Sig28", 28, &Screen::Sig28, 2640, 2520, kSignalW, kSignalH},
    {"Sig27", 27, &Screen::Sig27, 2640, 2880, kSignalW, kSignalH},
    {"Sig26", 26, &Screen::Sig26, 2640, 3240, kSignalW, kSignalH},
    {"Sig24", 24, &Screen::Sig24, 3840, 2520, kSignalW, kSignalH},
    {"Sig23", 23, &Screen::Sig23, 3840, 2880, kSignalW, kSignalH},
    {"Sig22", 22, &Screen::Sig22, 3840, 3240, kSignalW, kSignalH},
    {"Sig21", 21, &Screen::Sig21, 3840, 3600, kSignalW, kSignalH},
    {"Sig05", 5, &Screen::Sig05, 4920, 2880, kSignalW, kSignalH},
    {"Sig06", 6, &Screen::Sig06, 7440, 3240, kSignalW, kSignalH},
    {"Sig37", 37, &Screen::Sig37, 8400, 2880, kSignalW, kSignalH},
    {"Sig36", 36, &Screen::Sig36, 8400, 3240, kSignalW, kSignalH},
    {"Sig32", 32, &Screen::Sig32, 9600, 3240, kSignalW, kSignalH},
    {"Sig31", 31, &Screen::Sig31, 9600, 3600, kSignalW, kSignalH},
    {"Sig07", 7, &Screen::Sig07, 10320, 2880, kSignalW, kSignalH},
};

// Each platform lies 270 below its label's top (Gleis12 at y 1200 gives 1470), so it is drawn just
// under the track line at y 1320.
constexpr DiagramPlatform kBahnsteige[] = {
    {"shpBstg01", &Screen::shpBstg01, 2040, 1470, kBahnsteigW, kBahnsteigH},
    {"shpBstg12", &Screen::shpBstg12, 5880, 1470, kBahnsteigW, kBahnsteigH},
    {"shpBstg11", &Screen::shpBstg11, 5880, 1830, kBahnsteigW, kBahnsteigH},
    // Between tracks 23 and 22, serving both.
    {"shpBstg22", &Screen::shpBstg22, 2880, 2910, kBahnsteigW, kBahnsteigH},
    {"shpBstg21", &Screen::shpBstg21, 2880, 3630, kBahnsteigW, kBahnsteigH},
    {"shpBstg06", &Screen::shpBstg06, 6480, 3270, kBahnsteigW, kBahnsteigH},
    {"shpBstg32", &Screen::shpBstg32, 8640, 2910, kBahnsteigW, kBahnsteigH},
    {"shpBstg31", &Screen::shpBstg31, 8640, 3630, kBahnsteigW, kBahnsteigH},
};

// Named after the elements at their two ends: two-digit track numbers, the drawing numbers of the
// points, 00 for Röppisch and 08 for Langenberg. A name that repeats one number is the diagonal
// branch of that points.
constexpr DiagramLine kLinien[] = {
    {"Line00_01", &Screen::Line00_01, 1680, 1320, 1920, 1320, 3},
    {"Line01_02", &Screen::Line01_02, 3000, 1320, 3480, 1320, 3},
    {"Line02_51", &Screen::Line02_51, 4560, 1320, 4815, 1320, 3},
    {"Line51_52", &Screen::Line51_52, 4830, 1320, 5155, 1320, 3},
    {"Line51_51", &Screen::Line51_51, 4830, 1290, 5160, 960, 3},
    {"Line51_13", &Screen::Line51_13, 5160, 960, 5745, 960, 3},
    {"Line52_12", &Screen::Line52_12, 5170, 1320, 5745, 1320, 3},
    {"Line52_52", &Screen::Line52_52, 5170, 1350, 5520, 1680, 3},
    {"Line52_11", &Screen::Line52_11, 5520, 1680, 5745, 1680, 3},
    {"Line53_11", &Screen::Line53_11, 6840, 1680, 7080, 1680, 3},
    {"Line53_53", &Screen::Line53_53, 7080, 1680, 7410, 1350, 3},
    {"Line53_12", &Screen::Line53_12, 6840, 1320, 7410, 1320, 3},
    {"Line54_13", &Screen::Line54_13, 6840, 960, 7440, 960, 3},
    {"Line54_54", &Screen::Line54_54, 7440, 960, 7770, 1290, 3},
    {"Line54_53", &Screen::Line54_53, 7425, 1320, 7770, 1320, 3},
    {"Line03_54", &Screen::Line03_54, 7785, 1320, 8055, 1320, 3},
    {"Line03_04", &Screen::Line03_04, 9120, 1320, 9600, 1320, 3},
    {"Line05_06", &Screen::Line05_06, 6120, 3120, 6360, 3120, 3},
    {"Line06_71", &Screen::Line06_71, 7440, 3120, 7950, 3120, 3},
    {"Line71_32", &Screen::Line71_32, 7965, 3120, 8520, 3120, 3},
    {"Line71_71", &Screen::Line71_71, 7965, 3150, 8280, 3480, 3},
    {"Line71_31", &Screen::Line71_31, 8280, 3480, 8520, 3480, 3},
    {"Line07_08", &Screen::Line07_08, 11520, 3120, 11760, 3120, 3},
    {"Line04_04", &Screen::Line04_04, 240, 3120, 480, 3120, 3},
    {"Line04_61", &Screen::Line04_61, 1560, 3120, 1815, 3120, 3},
    {"Line61_63", &Screen::Line61_63, 1830, 3120, 2175, 3120, 3},
    {"Line61_62", &Screen::Line61_62, 1830, 3090, 2175, 2760, 3},
    {"Line62_23", &Screen::Line62_23, 2190, 2760, 2760, 2760, 3},
    {"Line62_62", &Screen::Line62_62, 2190, 2730, 2520, 2400, 3},
    {"Line62_24", &Screen::Line62_24, 2520, 2400, 2760, 2400, 3},
    {"Line63_22", &Screen::Line63_22, 2190, 3120, 2760, 3120, 3},
    {"Line63_63", &Screen::Line63_63, 2190, 3150, 2520, 3480, 3},
    {"Line63_21", &Screen::Line63_21, 2520, 3480, 2760, 3480, 3},
    {"Line65_24", &Screen::Line65_24, 3840, 2400, 4080, 2400, 3},
    {"Line65_65", &Screen::Line65_65, 4080, 2400, 4410, 2730, 3},
    {"Line65_23", &Screen::Line65_23, 3840, 2760, 4410, 2760, 3},
    {"Line65_66", &Screen::Line65_66, 4425, 2760, 4770, 3090, 3},
    {"Line64_22", &Screen::Line64_22, 3840, 3120, 4425, 3120, 3},
    {"Line64_21", &Screen::Line64_21, 3840, 3480, 4080, 3480, 3},
    {"Line64_64", &Screen::Line64_64, 4080, 3480, 4425, 3150, 3},
    {"Line64_66", &Screen::Line64_66, 4440, 3120, 4785, 3120, 3},
    {"Line05_66", &Screen::Line05_66, 4800, 3120, 5055, 3120, 3},
    {"Line72_32", &Screen::Line72_32, 9600, 3120, 10170, 3120, 3},
    {"Line72_72", &Screen::Line72_72, 9840, 3480, 10170, 3150, 3},
    {"Line72_31", &Screen::Line72_31, 9600, 3480, 9840, 3480, 3},
    {"Line07_72", &Screen::Line07_72, 10185, 3120, 10440, 3120, 3},
};

// Short vertical strokes, 240 long, drawn across a horizontal track line. LineBü01 at x 3240 spans
// y 1200..1440 and crosses Line01_02 (x 3000..3480 at y 1320); LineBü05 crosses Line06_71 at x
// 7680.
constexpr DiagramLine kBue[] = {
    {"LineBü01", &Screen::LineBü01, 3240, 1200, 3240, 1440, 7},
    {"LineBü03", &Screen::LineBü03, 9360, 1200, 9360, 1440, 7},
    {"LineBü05", &Screen::LineBü05, 7680, 3000, 7680, 3240, 6},
};

// Builds, at compile time, a table from a row's number (read through the member pointer `nr`) to
// that row's index in `rows`. Every number must lie in 0..kElements, and N must fit in int8_t.
template <class Row, std::size_t N>
constexpr std::array<int8_t, kElements + 1> zeilenNachNr(const Row (&rows)[N], int Row::*nr) {
    std::array<int8_t, kElements + 1> zeile{};
    // -1 marks "no row", because 0 is a real row index (Gleis01 is row 0).
    zeile.fill(-1);
    // If two rows share a number, the later one wins.
    for (std::size_t i = 0; i < N; ++i)
        zeile[static_cast<std::size_t>(rows[i].*nr)] = static_cast<int8_t>(i);
    return zeile;
}

// For example, kLabelZeile[13] is 2 (Gleis13 is the third row), and kLabelZeile[8] stays -1, since
// track 8 has no label.
constexpr auto kLabelZeile = zeilenNachNr(kLabels, &DiagramTrackLabel::gleis);
// For example, kSignalZeile[18] is 1, and kSignalZeile[1] is -1, since signal 1 has no square.
constexpr auto kSignalZeile = zeilenNachNr(kSignalFormen, &DiagramSignal::nr);

}  // namespace

// The std::span constructor is constexpr, so these spans are constant-initialized and cover their
// whole arrays before any dynamic initialization runs.
const std::span<const DiagramCaption> kDiagramCaptions{kBeschriftung};
const std::span<const DiagramTrackLabel> kDiagramTrackLabels{kLabels};
const std::span<const DiagramSignal> kDiagramSignals{kSignalFormen};
const std::span<const DiagramPlatform> kDiagramPlatforms{kBahnsteige};
const std::span<const DiagramLine> kDiagramLines{kLinien};
const std::span<const DiagramLine> kDiagramCrossings{kBue};

// The result points into `ui` and lives as long as that Screen does.
Label* gleisLabel(Screen& ui, int nr) {
    // Guards the table index: a negative or too large number answers nullptr instead of reading
    // outside kLabelZeile.
    if (nr < 0 || nr > kElements)
        return nullptr;
    const int i = kLabelZeile[static_cast<std::size_t>(nr)];
    // Applies the row's pointer-to-member to this Screen, so the same table serves any Screen
    // instance.
    return i < 0 ? nullptr : &(ui.*kLabels[i].member);
}

Shape* signalForm(Screen& ui, int nr) {
    // The same range guard as gleisLabel, over kSignalZeile.
    if (nr < 0 || nr > kElements)
        return nullptr;
    // Numbers between squares, such as 8 or 19, give -1, so the caller gets nullptr.
    const int i = kSignalZeile[static_cast<std::size_t>(nr)];
    return i < 0 ? nullptr : &(ui.*kSignalFormen[i].member);
}

}  // namespace wl
