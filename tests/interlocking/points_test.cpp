/*
 * Tests the points both as a state machine and through the pass that drives them from routes. The
 * first test applies each points operation directly to a bare State. The others use the Stellwerk
 * fixture: they set FahrStr, WeicheLage and GleisZug by hand as a train would, run Weichen,
 * Gleisreservierung or a whole pass, and check the points' state, the reservations and the colours
 * of the diagram lines.
 */
#include "interlocking_fixture.h"

namespace wl {
namespace {

using test::Stellwerk;

TEST(WeichenOperationen, EachOperationOnEveryState) {
    // The last digit of an operation's name is the branch passed to it.
    enum Op { Anfordern1, Anfordern2, Verschliessen1, Verschliessen2, Fahrt, Ruecknahme, Frei };
    // Each case gives one operation and the state of points 21 before and after it. A plain run
    // goes from 0 through Anfordern1 to 11, Verschliessen1 to 21 and Fahrt back to 0. An operation
    // that does not apply, such as Verschliessen1 on 0, leaves the state as it is. From 31 or 32 a
    // request gives 41 or 42, and Fahrt or Ruecknahme later returns to 31 or 32, as 42 goes back
    // to 31.
    struct Fall {
        Op op;
        int vorher;
        int nachher;
    } faelle[] = {
        {Anfordern1, 0, 11},
        {Anfordern2, 0, 12},
        {Anfordern1, 12, 12},
        {Anfordern1, 31, 42},
        {Anfordern1, 32, 41},
        {Anfordern2, 32, 41},
        {Anfordern2, 21, 21},
        {Anfordern1, 51, 51},
        {Verschliessen1, 11, 21},
        {Verschliessen2, 11, 11},
        {Verschliessen2, 12, 22},
        {Verschliessen1, 41, 51},
        {Verschliessen2, 42, 52},
        {Verschliessen1, 0, 0},
        {Verschliessen1, 32, 32},
        {Fahrt, 21, 0},
        {Fahrt, 12, 0},
        {Fahrt, 51, 32},
        {Fahrt, 52, 31},
        {Fahrt, 41, 41},
        {Fahrt, 42, 42},
        {Fahrt, 31, 31},
        {Ruecknahme, 41, 32},
        {Ruecknahme, 42, 31},
        {Ruecknahme, 22, 0},
        {Ruecknahme, 51, 51},
        {Ruecknahme, 32, 32},
        {Frei, 11, 0},
        {Frei, 22, 0},
        {Frei, 41, 41},
        {Frei, 31, 31},
    };
    for (const Fall& f : faelle) {
        // A fresh State for each case, so no case sees what the previous one wrote.
        State s;
        s.WeicheLage[21] = static_cast<int16_t>(f.vorher);
        switch (f.op) {
            case Anfordern1:
                weicheAnfordern(s, 21, 1);
                break;
            case Anfordern2:
                weicheAnfordern(s, 21, 2);
                break;
            case Verschliessen1:
                weicheVerschliessen(s, 21, 1);
                break;
            case Verschliessen2:
                weicheVerschliessen(s, 21, 2);
                break;
            case Fahrt:
                weicheFahrtAufloesen(s, 21);
                break;
            case Ruecknahme:
                weicheRuecknahmeAufloesen(s, 21);
                break;
            case Frei:
                weicheFreigeben(s, 21);
                break;
        }
        EXPECT_EQ(s.WeicheLage[21], f.nachher) << "operation " << f.op << " on " << f.vorher;
    }
}

// Each throat element asks its points for the positions that lead to its track, and frees the
// points of its throat that it does not cross.
TEST_F(Stellwerk, EveryThroatElementSetsItsPoints) {
    // Each case names a throat element, up to three points of its throat and the state each must
    // reach; a state of 0 means the points were freed.
    struct Fall {
        int element;
        int weichen[3];
        int lagen[3];
    } faelle[] = {
        {11, {11, 12, 0}, {11, 12, 0}},  {12, {11, 12, 0}, {11, 11, 0}},
        {13, {11, 12, 0}, {12, 0, 0}},   {16, {13, 14, 0}, {12, 11, 0}},
        {17, {13, 14, 0}, {11, 11, 0}},  {18, {13, 14, 0}, {0, 12, 0}},
        {21, {21, 22, 23}, {11, 12, 0}}, {22, {21, 22, 23}, {11, 11, 0}},
        {23, {21, 22, 23}, {12, 0, 12}}, {24, {21, 22, 23}, {12, 0, 11}},
        {26, {24, 25, 26}, {0, 12, 11}}, {27, {24, 25, 26}, {0, 11, 11}},
        {28, {24, 25, 26}, {12, 0, 12}}, {29, {24, 25, 26}, {11, 0, 12}},
        {31, {31, 0, 0}, {12, 0, 0}},    {32, {31, 0, 0}, {11, 0, 0}},
        {36, {32, 0, 0}, {12, 0, 0}},    {37, {32, 0, 0}, {11, 0, 0}},
    };
    for (const Fall& f : faelle) {
        // Each case starts with no routes and no points set.
        g.s.FahrStr.fill(0);
        g.s.WeicheLage.fill(0);
        // A route of the last pass over the other branch must be released first.
        for (int w : f.weichen) {
            if (w != 0)
                g.s.WeicheLage[w] = 22;
        }
        // Elements whose last digit is 1 to 4 are set in direction 1 and the rest in direction 2,
        // so element 13 gets 1 and element 16 gets 2.
        g.s.FahrStr[f.element] = static_cast<int16_t>(f.element % 10 <= 4 ? 1 : 2);
        // Only the points step runs, so the result is what one Weichen call makes of a single
        // route.
        Weichen(g);
        for (int i = 0; i < 3; ++i) {
            if (f.weichen[i] == 0)
                continue;
            EXPECT_EQ(g.s.WeicheLage[f.weichen[i]], f.lagen[i])
                << "element " << f.element << " points " << f.weichen[i];
        }
    }
}

TEST_F(Stellwerk, EntryIntoDebschwitzTrack13SetsLocksAndReleasesPoints11) {
    zugVonRoeppisch();
    g.s.WeicheLage[12] = 11;  // left over from a route over the other branch
    // Option 3 at this station picks track 13, as the check on FahrStr[13] shows.
    einfahrtStellen(2, 3);
    EXPECT_EQ(g.s.FahrStr[13], 1);
    EXPECT_EQ(g.s.FahrStr[2], 1);
    // Points 11 are requested for branch 2, giving 12, while points 12, which the route does not
    // cross, go from their leftover 11 back to 0.
    EXPECT_EQ(g.s.WeicheLage[11], 12);
    EXPECT_EQ(g.s.WeicheLage[12], 0);
    EXPECT_EQ(g.s.GleisZug[13], kReserviert);
    EXPECT_EQ(g.s.GleisRicht[13], 1);
    EXPECT_EQ(g.ui.Line02_51.colour, farbe::Gruen);
    EXPECT_EQ(g.ui.Line51_51.colour, farbe::Gruen);
    EXPECT_EQ(g.ui.Line51_13.colour, farbe::Gruen);
    EXPECT_EQ(g.ui.Line51_52.colour, farbe::Schwarz);
    EXPECT_EQ(g.ui.Line52_12.colour, farbe::Schwarz);

    // The train's head passes signal 2.
    g.s.FahrStr[13] = 3;
    g.s.FahrStr[2] = 5;
    durchlauf();
    // Verschliessen turns the request 12 into 22, and the route's lines turn red.
    EXPECT_EQ(g.s.WeicheLage[11], 22);
    EXPECT_EQ(g.ui.Line02_51.colour, farbe::Rot);
    EXPECT_EQ(g.ui.Line51_13.colour, farbe::Rot);
    durchlauf();
    EXPECT_EQ(g.s.WeicheLage[11], 22) << "stays locked while the element is in use";

    // The tail has cleared the throat.
    g.s.FahrStr[13] = 0;
    g.s.FahrStr[2] = 0;
    durchlauf();
    // With both elements idle again, Weichen frees the 22 to 0 and the lines go back to black.
    EXPECT_EQ(g.s.WeicheLage[11], 0);
    EXPECT_EQ(g.ui.Line02_51.colour, farbe::Schwarz);
    EXPECT_EQ(g.ui.Line51_13.colour, farbe::Schwarz);
}

TEST_F(Stellwerk, FailedPointsTakeTheirGoodBranchAndKeepTheMark) {
    g.s.WeicheLage[11] = 32;  // branch to track 13 out of use
    Weichen(g);
    // The failure mark shows in cyan on the points' own line even without a route.
    EXPECT_EQ(g.ui.Line51_51.colour, farbe::Cyan);
    EXPECT_EQ(g.ui.Line51_13.colour, farbe::Schwarz);
    EXPECT_EQ(g.ui.Line02_51.colour, farbe::Schwarz);

    g.s.FahrStr[12] = 1;
    g.s.FahrStr[2] = 1;
    Weichen(g);
    // A request on points in state 32 becomes 41, as in the operations table.
    EXPECT_EQ(g.s.WeicheLage[11], 41);
    EXPECT_EQ(g.ui.Line02_51.colour, farbe::Gruen);
    EXPECT_EQ(g.ui.Line51_52.colour, farbe::Gruen);
    EXPECT_EQ(g.ui.Line51_51.colour, farbe::Cyan);

    g.s.FahrStr[12] = 3;
    Weichen(g);
    // Element 12 at 3 locks the points, turning 41 into 51, and a second pass keeps 51.
    EXPECT_EQ(g.s.WeicheLage[11], 51);
    EXPECT_EQ(g.ui.Line02_51.colour, farbe::Rot);
    EXPECT_EQ(g.ui.Line51_51.colour, farbe::Cyan);
    Weichen(g);
    EXPECT_EQ(g.s.WeicheLage[11], 51);

    g.s.FahrStr[12] = 0;
    Weichen(g);
    // Once element 12 is idle, 51 goes back to 32, and the cyan mark stays.
    EXPECT_EQ(g.s.WeicheLage[11], 32);
    EXPECT_EQ(g.ui.Line51_51.colour, farbe::Cyan);
}

// Points 23 and 24 lead to track 24 in position 1: colours follow the table, not "straight".
TEST_F(Stellwerk, ZwoetzenTrack24RouteColoursThePosition1BranchOfPoints23) {
    g.s.FahrStr[24] = 1;
    Weichen(g);
    EXPECT_EQ(g.s.WeicheLage[21], 12);
    EXPECT_EQ(g.s.WeicheLage[23], 11);
    // The lit lines follow the points table for position 1 of points 23, so Line62_24 turns green
    // and Line62_23 stays black.
    EXPECT_EQ(g.ui.Line04_61.colour, farbe::Gruen);
    EXPECT_EQ(g.ui.Line61_62.colour, farbe::Gruen);
    EXPECT_EQ(g.ui.Line62_62.colour, farbe::Gruen);
    EXPECT_EQ(g.ui.Line62_24.colour, farbe::Gruen);
    EXPECT_EQ(g.ui.Line62_23.colour, farbe::Schwarz);
    EXPECT_EQ(g.ui.Line61_63.colour, farbe::Schwarz);
}

TEST_F(Stellwerk, ExitRouteReservesTheLineEveryPassEvenOverAWrittenOrderMark) {
    g.s.FahrStr[3] = 1;
    g.s.FahrStr[17] = 1;
    g.s.GleisZug[4] = kNurMitBefehl;
    for (int i = 0; i < 3; ++i) {
        // Each pass must write the reservation and direction of both line tracks again.
        durchlauf();
        EXPECT_EQ(g.s.GleisZug[3], kReserviert);
        EXPECT_EQ(g.s.GleisZug[4], kReserviert);
        EXPECT_EQ(g.s.GleisRicht[3], 1);
        EXPECT_EQ(g.s.GleisRicht[4], 1);
        g.s.GleisZug[3] = kNurMitBefehl;  // whatever else writes, the route takes it back
    }
}

TEST_F(Stellwerk, LineDirectionsClearOnlyBehindAFreeLineTrack) {
    // Element 2 idle, track 2 free, a train on track 1: track 1 keeps its direction.
    g.s.GleisZug[1] = 30;
    g.s.GleisRicht[1] = 1;
    g.s.GleisRicht[2] = 1;
    // Element 3 idle: the free track 4 loses its direction although track 3 holds a train.
    g.s.GleisZug[3] = 31;
    g.s.GleisRicht[3] = 2;
    g.s.GleisRicht[4] = 2;
    // Station tracks: empty without a route loses it, with a route set or a train keeps it.
    g.s.GleisRicht[11] = 1;
    g.s.GleisRicht[12] = 2;
    g.s.FahrStr[17] = 4;
    g.s.GleisRicht[21] = 2;
    g.s.GleisZug[21] = 41;
    // Only the reservation step runs here, with no route requests or points.
    Gleisreservierung(g);
    // Track 11 is empty and has no route, so it loses its direction; track 12 keeps its direction
    // because element 17 is in use, and track 21 keeps its direction because it holds train 41.
    EXPECT_EQ(g.s.GleisRicht[11], 0);
    EXPECT_EQ(g.s.GleisRicht[12], 2);
    EXPECT_EQ(g.s.GleisRicht[21], 2);
    EXPECT_EQ(g.s.GleisRicht[1], 1);
    // Track 2 is free behind the idle element 2 and is cleared, while track 1 keeps its direction
    // because it holds a train; track 4 clears even though train 31 stands on track 3.
    EXPECT_EQ(g.s.GleisRicht[2], 0);
    EXPECT_EQ(g.s.GleisRicht[3], 2);
    EXPECT_EQ(g.s.GleisRicht[4], 0);
}

}  // namespace
}  // namespace wl
