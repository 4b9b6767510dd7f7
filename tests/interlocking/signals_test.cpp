#include "interlocking_fixture.h"

namespace wl {
namespace {

using test::Stellwerk;

TEST_F(Stellwerk, EntrySignalYellowThenGreenWithTheExitOnwards) {
    zugVonRoeppisch();
    einfahrtStellen(2, 2);  // Debschwitz track 12
    EXPECT_EQ(g.ui.Sig02.fillColour, farbe::Gelb);
    EXPECT_EQ(g.s.SigFahrt[2], 1);
    for (const Shape* s : {&g.ui.Sig16, &g.ui.Sig17, &g.ui.Sig18, &g.ui.Sig12}) {
        EXPECT_EQ(s->fillColour, farbe::Rot);
    }

    // The exit onwards may be asked for while the train is still coming in.
    onGleisClicked(g, 12);
    EXPECT_EQ(g.s.FahrStr[0], 17);
    EXPECT_EQ(g.s.Ausfahrt, 1);
    EXPECT_EQ(platform.beeps, 0);
    durchlauf();
    EXPECT_EQ(g.s.FahrStr[17], 1);
    EXPECT_EQ(g.s.FahrStr[3], 1);
    EXPECT_EQ(g.ui.Sig02.fillColour, farbe::Gruen);
    EXPECT_EQ(g.ui.Sig12.fillColour, farbe::Gruen);
    EXPECT_EQ(g.s.SigFahrt[12], 1);
    EXPECT_EQ(g.ui.Sig11.fillColour, farbe::Rot);
    EXPECT_EQ(g.s.GleisZug[3], kReserviert);
    EXPECT_EQ(g.s.GleisZug[4], kReserviert);

    // The head passes signal 2: the points lock, the signal stays green under its train.
    g.s.FahrStr[2] = 5;
    g.s.FahrStr[12] = 3;
    durchlauf();
    EXPECT_EQ(g.ui.Line02_51.colour, farbe::Rot);
    EXPECT_EQ(g.ui.Sig02.fillColour, farbe::Gruen);
    // The tail has passed it: red in the next pass although the element is still in use.
    g.s.SigFahrt[2] = 0;
    durchlauf();
    EXPECT_EQ(g.ui.Sig02.fillColour, farbe::Rot);
    EXPECT_EQ(g.s.SigFahrt[2], 0);
}

TEST_F(Stellwerk, FailedExitSignalIsDarkEvenWithItsRouteSet) {
    g.s.SigFahrt[12] = 5;
    g.s.FahrStr[3] = 1;
    g.s.FahrStr[17] = 1;
    durchlauf();
    EXPECT_EQ(g.ui.Sig12.fillColour, farbe::Schwarz);
    EXPECT_EQ(g.s.SigFahrt[12], 5);
    g.s.FahrStr[3] = 0;
    g.s.FahrStr[17] = 0;
    durchlauf();
    EXPECT_EQ(g.ui.Sig12.fillColour, farbe::Schwarz);
    EXPECT_EQ(g.s.SigFahrt[12], 5);
}

TEST_F(Stellwerk, BieblachWestWaitsForTheBarriers) {
    // Exit from track 31 towards Zwötzen.
    g.s.FahrStr[6] = 2;
    g.s.FahrStr[31] = 2;
    g.ui.LineBü05.colour = farbe::Gelb;
    durchlauf(2);
    EXPECT_EQ(g.ui.Sig36.fillColour, farbe::Rot);
    EXPECT_EQ(g.s.SigFahrt[36], 0);
    g.ui.LineBü05.colour = farbe::Gruen;
    durchlauf();
    EXPECT_EQ(g.ui.Sig36.fillColour, farbe::Gruen);
    EXPECT_EQ(g.s.SigFahrt[36], 1);

    // Entry from the west into track 32: yellow only with the crossing secured as well.
    g.s.FahrStr.fill(0);
    g.s.SigFahrt.fill(0);
    g.s.FahrStr[6] = 1;
    g.s.FahrStr[32] = 1;
    g.ui.LineBü05.colour = farbe::Gelb;
    durchlauf(2);
    EXPECT_EQ(g.ui.Line06_71.colour, farbe::Gruen);
    EXPECT_EQ(g.ui.Sig06.fillColour, farbe::Rot);
    g.ui.LineBü05.colour = farbe::Gruen;
    durchlauf();
    EXPECT_EQ(g.ui.Sig06.fillColour, farbe::Gelb);
}

// Every station end clears the right signals: entry signal, exit signal of the chosen track.
TEST_F(Stellwerk, EveryEndClearsItsOwnSignals) {
    struct Fall {
        int linie;
        int kehle;
        int wert;
        Shape Screen::*signal;
        Rgb farbe;
    } faelle[] = {
        {3, 18, 2, &Screen::Sig03, farbe::Gelb}, {2, 13, 2, &Screen::Sig18, farbe::Gruen},
        {4, 23, 1, &Screen::Sig04, farbe::Gelb}, {4, 24, 2, &Screen::Sig29, farbe::Gruen},
        {5, 26, 2, &Screen::Sig05, farbe::Gelb}, {5, 28, 1, &Screen::Sig23, farbe::Gruen},
        {7, 36, 2, &Screen::Sig07, farbe::Gelb}, {7, 37, 1, &Screen::Sig32, farbe::Gruen},
    };
    for (const Fall& f : faelle) {
        g.s.FahrStr.fill(0);
        g.s.SigFahrt.fill(0);
        durchlauf();
        g.s.FahrStr[f.linie] = static_cast<int16_t>(f.wert);
        g.s.FahrStr[f.kehle] = static_cast<int16_t>(f.wert);
        durchlauf();
        EXPECT_EQ((g.ui.*f.signal).fillColour, f.farbe) << "element " << f.kehle;
    }
}

}  // namespace
}  // namespace wl
