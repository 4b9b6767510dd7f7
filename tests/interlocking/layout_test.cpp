/*
 * Checks the static line and station tables of the layout header against each other and against
 * the functions that look them up: kilometre texts, position zones, the speed band, tracks,
 * stations, signals, throat elements, points and the drawn track diagram. Most tests walk a whole
 * table and cross-check each entry through its lookup function, so a wrong entry fails with its
 * number in the message. The diagram tests reach the controls of a freshly built Screen through
 * the tables' member pointers, so they also pin the colour each control starts with.
 */
#include "interlocking/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/state.h"

namespace wl {
namespace {

TEST(Layout, LineKmText) {
    struct Case {
        float pos;
        const char* text;
    };
    // Line km is the position plus 21.6, rounded to one tenth and written with a comma: 7.36 gives
    // 28.96, shown as "29,0", while 7.34 gives 28.94, shown as "28,9". The cases around 7.35 sit
    // on the rounding edge, and -0.04 shows that a position just before the start still reads
    // "21,6".
    const Case cases[] = {
        {0.0f, "21,6"},  {24.9f, "46,5"}, {25.0f, "46,6"},  {7.3f, "28,9"},
        {7.34f, "28,9"}, {7.36f, "29,0"}, {7.4f, "29,0"},   {12.6f, "34,2"},
        {0.25f, "21,9"}, {7.35f, "29,0"}, {20.15f, "41,8"}, {-0.04f, "21,6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(streckenKmText(c.pos), c.text) << c.pos;
    // The inverse takes a km value back to a position: 46.5 minus 21.6 is 24.9.
    EXPECT_FLOAT_EQ(positionVonStreckenKm(46.5f), 24.9f);
}

TEST(Layout, ZonesAreOpenAtBothEnds) {
    struct Case {
        float pos;
        int zone;
    };
    // Each position maps to the track whose extent holds it, with both ends of the extent
    // excluded: 0.8 gives 0 but 0.81 gives track 1, and 3.6 gives 0 but 3.61 gives track 2. Some
    // positions in stations give 10, 20 or 30 rather than a track number, and anything before 0.8
    // or from 24.0 on gives 0.
    const Case cases[] = {
        {0.0f, 0},   {0.8f, 0},   {0.81f, 1}, {3.6f, 0},  {3.61f, 2}, {6.5f, 0},
        {6.7f, 0},   {6.9f, 0},   {7.0f, 10}, {7.6f, 0},  {8.05f, 3}, {10.1f, 0},
        {11.0f, 4},  {12.5f, 20}, {13.3f, 0}, {17.2f, 0}, {18.2f, 6}, {20.3f, 0},
        {21.0f, 30}, {23.9f, 7},  {24.0f, 0}, {24.9f, 0}, {25.0f, 0}, {-1.0f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gleisZone(c.pos), c.zone) << c.pos;
}

TEST(Layout, SpeedBandAndNewGameValues) {
    // Turns a line km in tenths into an index of the speed band.
    auto idx = [](int kmZehntel) { return kmZehntel - kBandStartKmZehntel; };
    EXPECT_EQ(streckenbandVorgabe(0), 140);    // line km 22,4
    EXPECT_EQ(streckenbandVorgabe(250), 110);  // line km 47,4
    EXPECT_EQ(streckenbandVorgabe(idx(281)), 150);
    EXPECT_EQ(streckenbandVorgabe(idx(282)), 120);
    EXPECT_EQ(streckenbandVorgabe(idx(296)), 120);
    EXPECT_EQ(streckenbandVorgabe(idx(297)), 140);
    EXPECT_EQ(streckenbandVorgabe(idx(350)), 160);
    // Indices outside the band, below 0 or above 250, give 0 rather than a speed.
    EXPECT_EQ(streckenbandVorgabe(-1), 0);
    EXPECT_EQ(streckenbandVorgabe(251), 0);

    // The ranges cover the whole band without gap or overlap.
    for (int i = 0; i <= kBand; ++i) {
        // The band index is turned back into km tenths, because the ranges in kStreckenband are
        // kept in km tenths.
        const int km = i + kBandStartKmZehntel;
        EXPECT_EQ(std::count_if(kStreckenband.begin(), kStreckenband.end(),
                                [&](const BandAbschnitt& b) {
                                    return km >= b.vonKmZehntel && km <= b.bisKmZehntel;
                                }),
                  1)
            << i;
    }

    // A State that already holds values shows what streckeEinrichten overwrites and what it
    // leaves: slot 0 keeps its 77, slot 8, which is no track, is cleared, and the speed band is
    // rewritten in full, so the 50 at index 150 becomes 160.
    State s;
    s.GleisLaenge[0] = 77;
    s.GleisLaenge[8] = 5;
    s.Streckenband[150] = 50;  // a slow zone of the old game
    streckeEinrichten(s);
    EXPECT_EQ(s.GleisLaenge[0], 77);
    EXPECT_EQ(s.GleisLaenge[8], 0);
    EXPECT_EQ(s.GleisLaenge[12], 660);
    EXPECT_EQ(s.GleisLaenge[7], 4300);
    EXPECT_EQ(s.GleisHG[22], 110);
    EXPECT_EQ(s.GleisHG[11], 50);
    // Number 19 is no track, so it gets no speed.
    EXPECT_EQ(s.GleisHG[19], 0);
    EXPECT_EQ(s.Streckenband[0], 140);
    EXPECT_EQ(s.Streckenband[150], 160);
    EXPECT_EQ(s.Streckenband[250], 110);
}

TEST(Layout, TracksAndPlatforms) {
    // Only some tracks have a platform: line track 1 has one at its halt, while tracks 2, 13 and
    // 24 have none.
    EXPECT_FALSE(hatBahnsteig(13));
    EXPECT_FALSE(hatBahnsteig(24));
    EXPECT_TRUE(hatBahnsteig(23));
    EXPECT_TRUE(hatBahnsteig(1));  // halt Lusan
    EXPECT_FALSE(hatBahnsteig(2));
    // Numbers outside the track list, whether negative, zero, in the gaps between groups or far
    // beyond them, fail both checks.
    for (int nr : {-1, 0, 8, 9, 10, 14, 18, 19, 33, 150}) {
        EXPECT_FALSE(istGleis(nr)) << nr;
        EXPECT_FALSE(hatBahnsteig(nr)) << nr;
    }
    // Sixteen tracks in all; bahnhofDaten returns nullptr for numbers it does not map to a
    // station.
    EXPECT_EQ(kGleise.size(), 16u);
    for (int nr : {0, 2, 14, 19, 25, 40})
        EXPECT_EQ(bahnhofDaten(nr), nullptr) << nr;

    // Every extent lies between the Röppisch and Langenberg entry signals, in the order of the
    // line, and the line tracks follow each other or end at a station's entry signal.
    float ende = 0.8f;
    // ende carries the end of the previous line track, starting at 0.8, and each line track must
    // start at or after it; station tracks take no part in that chain.
    for (const GleisDaten& d : kGleise) {
        EXPECT_LT(d.von, d.bis) << d.nr;
        EXPECT_GE(d.von, 0.8f) << d.nr;
        EXPECT_LE(d.bis, 24.0f) << d.nr;
        EXPECT_EQ(gleisDaten(d.nr), &d);
        char label[16];
        // Labels are "Gleis " and a two-digit number, so track 3 must read "Gleis 03".
        std::snprintf(label, sizeof label, "Gleis %02d", d.nr);
        EXPECT_STREQ(d.label, label);
        if (istStreckengleis(d.nr)) {
            EXPECT_GE(d.von, ende) << d.nr;
            ende = d.bis;
            // A line track has a non-zero halt position exactly when it has a platform, and that
            // halt lies inside its own zone.
            EXPECT_EQ(d.halt != 0.0f, d.bahnsteig) << d.nr;
            if (d.halt != 0.0f) {
                EXPECT_EQ(gleisZone(d.halt), d.nr);
            }
        }
    }

    // Stations: tracks carry the station digit and lie between its exit signals; the through
    // track is the fastest one.
    for (const BahnhofDaten& b : kBahnhoefe) {
        // Looking up b.frage must yield this very station entry, compared by address.
        EXPECT_EQ(bahnhofDaten(b.frage), &b);
        // The western line track ends at the west entry signal, and the eastern one starts at the
        // east entry signal.
        EXPECT_EQ(gleisDaten(b.westGleis)->bis, b.einfahrWest) << b.name;
        EXPECT_EQ(gleisDaten(b.ostGleis)->von, b.einfahrOst) << b.name;
        // gleise is padded with zeros. Each real track spans from one exit signal to the other and
        // is no faster than the through track.
        for (int k : b.gleise) {
            if (k == 0)
                continue;
            const GleisDaten* d = gleisDaten(k);
            ASSERT_NE(d, nullptr) << k;
            EXPECT_EQ(bahnhofDaten(k), &b) << k;
            EXPECT_EQ(d->von, b.ausfahrWest) << k;
            EXPECT_EQ(d->bis, b.ausfahrOst) << k;
            EXPECT_LE(d->hg, gleisDaten(b.durchgang)->hg) << k;
        }
    }
}

TEST(Layout, SignalsElementsAndPoints) {
    EXPECT_EQ(kSignale.size(), 24u);
    for (const SignalDaten& sig : kSignale) {
        EXPECT_EQ(signalDaten(sig.nr), &sig);
        // Station numbers step by ten, so station 10 is kBahnhoefe[0] and station 20 is
        // kBahnhoefe[1].
        const BahnhofDaten& b = kBahnhoefe[static_cast<std::size_t>(sig.bahnhof / 10 - 1)];
        // ost holds for exit signals of direction 1 and for entry signals of the other direction.
        EXPECT_EQ(sig.ost,
                  sig.richtung == 1 ? sig.art == SignalArt::Ausfahr : sig.art == SignalArt::Einfahr)
            << sig.nr;
        if (sig.art == SignalArt::Einfahr) {
            // An entry signal bears its line track's number. An exit signal bears its track's
            // number in direction 1 and that number plus 5 otherwise, so the other-direction exit
            // signal of track 12 must be 17.
            EXPECT_EQ(sig.nr, sig.gleis);
            EXPECT_EQ(sig.pos, sig.ost ? b.einfahrOst : b.einfahrWest) << sig.nr;
        } else {
            EXPECT_EQ(sig.nr, sig.richtung == 1 ? sig.gleis : sig.gleis + 5);
            EXPECT_EQ(sig.pos, sig.ost ? b.ausfahrOst : b.ausfahrWest) << sig.nr;
        }
    }
    // Numbers that are no signal return nullptr.
    for (int nr : {0, 1, 8, 14, 15, 25, 38})
        EXPECT_EQ(signalDaten(nr), nullptr) << nr;

    // A throat element uses exactly the points of its throat.
    for (const ElementDaten& e : kElemente) {
        EXPECT_EQ(elementDaten(e.nr), &e);
        // Collects the points at the same station and side as a throat element; for elements of
        // any other kind the set stays empty, so their list must be empty too.
        std::set<int> weichen;
        for (const WeicheDaten& w : kWeichen) {
            if (e.art == ElementArt::Kehle && w.bahnhof == e.bahnhof && w.ost == e.ost) {
                weichen.insert(w.nr);
            }
        }
        // e.weichen is read only up to its first 0.
        EXPECT_EQ(weichen, std::set<int>(e.weichen.begin(),
                                         std::find(e.weichen.begin(), e.weichen.end(), 0)))
            << e.nr;
    }

    for (const WeicheDaten& w : kWeichen) {
        EXPECT_EQ(weicheDaten(w.nr), &w);
        // Both branches together reach every track behind the points, each exactly once.
        std::multiset<int> gleise;
        for (const WeichenZweig* z : {&w.lage1, &w.lage2}) {
            for (int k : z->gleise) {
                if (k != 0)
                    gleise.insert(k);
            }
            // Points reached through this branch must name this points as their spitzeWeiche.
            if (z->weiche != 0) {
                EXPECT_EQ(weicheDaten(z->weiche)->spitzeWeiche, w.nr) << w.nr;
            }
        }
        for (int k : gleise) {
            EXPECT_EQ(gleise.count(k), 1u) << w.nr;
            // A track number with its unit digit dropped gives its station, so track 23 must
            // belong to points of station 20.
            EXPECT_EQ(k / 10 * 10, w.bahnhof) << w.nr;
        }
        // Exactly one of spitzeGleis and spitzeWeiche is non-zero.
        EXPECT_NE(w.spitzeGleis == 0, w.spitzeWeiche == 0) << w.nr;
    }
}

// --- the track diagram ---------------------------------------------------------------------------

struct Rect {
    int x, y, w, h;
};
// Treats the rectangles as half-open ranges, so two that only share an edge, such as x 0 with
// width 10 and x 10, do not overlap.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(Layout, DiagramNamesAndPlaces) {
    // A freshly built Screen holds the starting colours checked below.
    Screen ui;
    // Every track has exactly one label, named after it; no two labels overlap.
    EXPECT_EQ(kDiagramTrackLabels.size(), kGleise.size());
    for (const DiagramTrackLabel& l : kDiagramTrackLabels) {
        ASSERT_TRUE(istGleis(l.gleis)) << l.name;
        char name[16];
        std::snprintf(name, sizeof name, "Gleis%02d", l.gleis);
        EXPECT_STREQ(l.name, name);
        // gleisLabel and signalForm must return the very member that the table's member pointer
        // names.
        EXPECT_EQ(gleisLabel(ui, l.gleis), &(ui.*l.member));
        EXPECT_EQ((ui.*l.member).caption, gleisDaten(l.gleis)->label);
        // Every pair of labels is compared, skipping a label against itself by address.
        for (const DiagramTrackLabel& m : kDiagramTrackLabels) {
            if (&l != &m) {
                EXPECT_FALSE(overlap({l.x, l.y, l.w, l.h}, {m.x, m.y, m.w, m.h}))
                    << l.name << " " << m.name;
            }
        }
    }
    // Every signal has one square, named after it, red at the start.
    EXPECT_EQ(kDiagramSignals.size(), kSignale.size());
    for (const DiagramSignal& d : kDiagramSignals) {
        EXPECT_NE(signalDaten(d.nr), nullptr) << d.name;
        char name[16];
        std::snprintf(name, sizeof name, "Sig%02d", d.nr);
        EXPECT_STREQ(d.name, name);
        EXPECT_EQ(signalForm(ui, d.nr), &(ui.*d.member));
        EXPECT_EQ((ui.*d.member).fillColour, farbe::Rot);
    }
    // Numbers that are no track or signal have no control.
    EXPECT_EQ(gleisLabel(ui, 8), nullptr);
    EXPECT_EQ(signalForm(ui, 1), nullptr);
    EXPECT_EQ(signalForm(ui, 99), nullptr);

    // Track lines: 46 distinct, all black at the start.
    std::set<std::string> namen;
    for (const DiagramLine& d : kDiagramLines) {
        // Names go into a set to catch duplicates; member pointers cannot be ordered, so they are
        // compared pair by pair instead.
        EXPECT_TRUE(namen.insert(d.name).second) << d.name;
        EXPECT_EQ((ui.*d.member).colour, farbe::Schwarz) << d.name;
        for (const DiagramLine& e : kDiagramLines) {
            if (&d != &e) {
                EXPECT_NE(d.member, e.member) << d.name << " " << e.name;
            }
        }
    }
    EXPECT_EQ(namen.size(), 46u);

    // Crossing lines are listed in the same order as kBahnuebergaenge, use the same members and
    // start red.
    ASSERT_EQ(kDiagramCrossings.size(), kBahnuebergaenge.size());
    for (std::size_t i = 0; i < kDiagramCrossings.size(); ++i) {
        EXPECT_EQ(kDiagramCrossings[i].member, kBahnuebergaenge[i].linie);
        EXPECT_EQ((ui.*kDiagramCrossings[i].member).colour, farbe::Rot);
    }
    for (const DiagramPlatform& p : kDiagramPlatforms) {
        EXPECT_EQ((ui.*p.member).fillColour, Screen::kBahnsteigBlau) << p.name;
    }

    // Reference places run along the line; their signals stand where the place says.
    for (std::size_t i = 0; i < kBezugspunkte.size(); ++i) {
        const Bezugspunkt& p = kBezugspunkte[i];
        // Positions must rise strictly from one place to the next.
        if (i > 0) {
            EXPECT_GT(p.pos, kBezugspunkte[i - 1].pos) << p.ort << " " << p.punkt;
        }
        // The signal list is padded with zeros, which are skipped.
        for (int nr : p.signale) {
            if (nr == 0)
                continue;
            ASSERT_NE(signalDaten(nr), nullptr) << nr;
            EXPECT_EQ(signalDaten(nr)->pos, p.pos) << nr;
        }
    }
}

// Finds the diagram entry for a Screen member; the member must be listed in kDiagramLines, because
// the search result is dereferenced as found.
const DiagramLine& linie(Line Screen::*member) {
    return *std::find_if(kDiagramLines.begin(), kDiagramLines.end(),
                         [&](const DiagramLine& d) { return d.member == member; });
}

// Shortest distance between an end of one line and an end of another.
int abstand(const DiagramLine& a, const DiagramLine& b) {
    // Starts far above any diagram distance and keeps the least of the four end-to-end distances,
    // cut to int: ends at (0,0) and (3,4) give 5.
    int best = 1 << 30;
    for (auto [ax, ay] : {std::pair{a.x1, a.y1}, std::pair{a.x2, a.y2}}) {
        for (auto [bx, by] : {std::pair{b.x1, b.y1}, std::pair{b.x2, b.y2}}) {
            best = std::min(best, static_cast<int>(std::hypot(ax - bx, ay - by)));
        }
    }
    return best;
}

TEST(Layout, PointsLinesBelongToTheirPoints) {
    // Every track line but the six plain ones belongs to exactly one points and carries its
    // drawing number; the two branches (and the common line) meet at the points.
    std::vector<Line Screen::*> vergeben;  // member pointers have no order
    // Gathers every line a points owns: the common line if one is set, then each branch's lines,
    // skipping the empty slots.
    for (const WeicheDaten& w : kWeichen) {
        const std::string zeichnung = std::to_string(w.zeichnung);
        std::vector<Line Screen::*> linien;
        if (w.gemeinsam)
            linien.push_back(w.gemeinsam);
        for (const WeichenZweig* z : {&w.lage1, &w.lage2}) {
            // Each branch must have at least its first line.
            ASSERT_NE(z->linien[0], nullptr) << w.nr;
            for (Line Screen::*l : z->linien) {
                if (l)
                    linien.push_back(l);
            }
        }
        for (Line Screen::*l : linien) {
            vergeben.push_back(l);
            // A line's name must contain the points' drawing number as text; a drawing number 51,
            // for example, would match Line51_13.
            EXPECT_NE(std::string(linie(l).name).find(zeichnung), std::string::npos)
                << w.nr << " " << linie(l).name;
        }
        const DiagramLine& ast1 = linie(w.lage1.linien[0]);
        const DiagramLine& ast2 = linie(w.lage2.linien[0]);
        // The first lines of the two branches, and the common line, must have ends within 40
        // diagram units of each other.
        EXPECT_LE(abstand(ast1, ast2), 40) << w.nr;
        if (w.gemeinsam) {
            EXPECT_LE(abstand(linie(w.gemeinsam), ast1), 40) << w.nr;
        }
    }
    const std::set<std::string> schwarz = {"Line00_01", "Line01_02", "Line03_04",
                                           "Line04_04", "Line05_06", "Line07_08"};
    // Every line belongs to exactly one points, except the six plain ones, which belong to none.
    for (const DiagramLine& d : kDiagramLines) {
        EXPECT_EQ(std::count(vergeben.begin(), vergeben.end(), d.member),
                  schwarz.count(d.name) ? 0 : 1)
            << d.name;
    }
}

}  // namespace
}  // namespace wl
