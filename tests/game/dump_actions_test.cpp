/*
 * Tests how game data is written as JSON and what the player actions and the invariant check
 * return. Text escaping keeps umlauts, and colours come out as six-digit hex. The state dump
 * writes each table from index 0. The screen dump shows a notice's window, text and line colours.
 * Button and menu actions take effect only while their window is open. `invariantenPruefen`
 * reports each broken rule as one message, in a fixed order.
 */
#include <gtest/gtest.h>

#include "game/actions.h"
#include "game/dump.h"
#include "core/game.h"
#include "interlocking/invariants.h"
#include "core/json.h"
#include "game/windows.h"
#include "support/fake_platform.h"

namespace wl {
namespace {

TEST(Json, TextsAreEscapedAndUmlautsKept) {
    std::string out;
    json::text(out, "Zwötzen \"23\"\n\\");
    // Quote, backslash and newline are escaped, while the two-byte ö passes through unchanged.
    EXPECT_EQ(out, "\"Zwötzen \\\"23\\\"\\n\\\\\"");
    EXPECT_EQ(json::colour(0xFF00FF), "#FF00FF");
    // Short values are zero-padded to six digits, so 0x80 becomes "#000080".
    EXPECT_EQ(json::colour(0x80), "#000080");
}

TEST(Dump, StateByGameNamesTablesFromIndexZero) {
    State s;
    s.GleisZug[21] = 150;
    s.ZugPos[5] = 0.1f;
    s.PktErsStör = -3;
    std::string j = zustandAlsJson(s);
    // Tables start at index 0, so index 21 is preceded by 21 zeros.
    EXPECT_NE(j.find("\"GleisZug\":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,150,"),
              std::string::npos);
    // The float is written with enough digits to read back exactly, so 0.1f appears as
    // 0.100000001.
    EXPECT_NE(j.find("\"ZugPos\":[0,0,0,0,0,0.100000001,"), std::string::npos);
    EXPECT_NE(j.find("\"PktErsStör\":-3"), std::string::npos);
}

TEST(Dump, ScreenShowsNoticeTextAndColours) {
    test::FakePlatform p;
    Game g(p);
    programmStart(g);
    zeigeHinweis(g, hinweis::Klein, "Achtung");
    std::string j = screenAlsJson(g.ui);
    EXPECT_NE(j.find("\"frmHinweis\":{\"caption\":\"Hinweis\",\"visible\":true"),
              std::string::npos);
    EXPECT_NE(j.find("\"text\":\"Achtung\""), std::string::npos);
    EXPECT_NE(j.find("\"LineBü05\":{\"colour\":\"#FF0000\""), std::string::npos);
}

TEST(Actions, ButtonsCountOnlyWhileTheirWindowIsOpen) {
    test::FakePlatform p;
    Game g(p);
    programmStart(g);
    // Nothing is paused yet, so the pause window's button is not on screen and the press is
    // refused.
    EXPECT_FALSE(drueckeKnopf(g, "Weiter geht's!"));
    EXPECT_TRUE(drueckeKnopf(g, "Ein Hoch auf den Programmierer!"));
    EXPECT_EQ(g.s.Spiel, 2);
    EXPECT_TRUE(waehleMenue(g, "Pause"));
    EXPECT_TRUE(drueckeKnopf(g, "Weiter geht's!"));
    EXPECT_EQ(g.s.Pause, 0);
    EXPECT_FALSE(waehleMenue(g, "Gibt es nicht"));
    EXPECT_FALSE(klickeLabel(g, "Gleis99"));
}

TEST(Invariants, CatchTwoTrainsInOneTrackAndBadCodes) {
    State s;
    for (int z : {5, 50}) {
        s.ZugRicht[z] = 1;
        s.ZugStatus[z] = 6;
        s.ZugGleis[z] = 2;
        s.ZugPos[z] = 3.0f;
    }
    s.GleisZug[4] = 151;
    auto v = invariantenPruefen(s);
    // The bad track code is reported before the two trains that share track 2.
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NE(v[0].find("outside 0..150"), std::string::npos);
    EXPECT_NE(v[1].find("both in track 2"), std::string::npos);
    // Moving train 50 to its own track and clearing the bad code must leave no message.
    s.ZugGleis[50] = 3;
    s.GleisZug[4] = 0;
    EXPECT_TRUE(invariantenPruefen(s).empty());
}

TEST(Invariants, PointsLockedUnderARouteInUse) {
    State s;
    s.FahrStr[28] = 3;  // Zwötzen east into track 23, in use: points 24 and 26, not 25
    s.WeicheLage[24] = 22;
    s.WeicheLage[26] = 12;  // set, but not locked
    // Point 24 is locked, so only point 26 is reported.
    auto v = invariantenPruefen(s);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_NE(v[0].find("points 26"), std::string::npos);
    s.WeicheLage[26] = 52;  // failed and locked counts as locked
    EXPECT_TRUE(invariantenPruefen(s).empty());
}

}  // namespace
}  // namespace wl
