#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "game/tick.h"
#include "game/windows.h"
#include "interlocking/interlocking.h"
#include "interlocking/layout.h"
#include "support/fake_platform.h"

namespace wl {
namespace {

// Whole ticks of a running game on an empty line: every step of the pass takes part.
struct Fahrt : ::testing::Test {
    test::FakePlatform platform;
    Game g{platform};
    State& s = g.s;

    void SetUp() override {
        programmStart(g);
        g.s.Spiel = 1;
        g.s.Pause = 0;
        g.s.SpeedNeu = 1;
        g.ui.frmVamo.visible = false;
        streckeEinrichten(s);
        s.Sonne1 = 300;
        s.Sonne2 = 1260;
        s.ZuegeGesamt = 100;  // the day is far from over
        s.ZeitWert = 9 * 3600 + 55 * 60;
        uhrAbleiten(g);
        s.ZeitAlt = s.ZeitWert;
        platform.advance(1.0);
        tick(g);  // the first tick starts the real-time count
    }
    void sekunde() {
        platform.advance(1.0);
        tick(g);
    }
    template <class F>
    bool bis(F bedingung, int max = 3600) {
        for (int n = 0; n < max; ++n) {
            if (bedingung())
                return true;
            sekunde();
        }
        return bedingung();
    }
    // RE 3025 from Röppisch at 10:00, due in Debschwitz at 10:07, accepted in the first row.
    void re(int z) {
        s.ZugNr[z] = 3025;
        s.ZugRicht[z] = 1;
        s.ZugHG[z] = 140;
        s.ZugLaenge[z] = 150;
        s.ZugGew[z] = 250;
        s.ZugBf0[z] = 600;
        s.ZugBf1[z] = 607;
        s.ZugBf2[z] = 615;
        s.ZugBf3[z] = 625;
        s.ZugBf4[z] = 632;
        s.ZugStatus[z] = 2;
        s.EinLi[1] = static_cast<int16_t>(z);
        s.VormLi[1] = static_cast<int16_t>(z);
        g.ui.chkVorm_Li[1].enabled = true;
        g.ui.chkVorm_Li[1].checked = true;
    }
};

TEST_F(Fahrt, ReThroughDebschwitzSetsAndReleasesItsRoutes) {
    const int z = 25;
    re(z);

    ASSERT_TRUE(bis([&] { return s.ZugGleis[z] == 1; }));
    EXPECT_GE(s.ZeitZeit, 600);
    EXPECT_EQ(s.GleisZug[2], kReserviert);

    // The entry into track 12 ("Gleis 2" of Debschwitz).
    onGleisClicked(g, 2);
    onEinfahrtOption(g, 2);
    onEinfahrtStellen(g);

    struct Moment {
        const char* name;
        std::function<bool()> gilt;
        int zeit = -1;
    };
    std::vector<Moment> momente = {
        {"entry set, points asked, signal 2 clear",
         [&] {
             return s.FahrStr[2] == 1 && s.FahrStr[12] == 1 && s.SigFahrt[2] == 1 &&
                    s.WeicheLage[11] % 10 == 1 && s.WeicheLage[12] % 10 == 1;
         }},
        {"entry in use, points locked",
         [&] {
             return s.FahrStr[12] == 3 && s.FahrStr[2] == 5 && s.WeicheLage[11] == 21 &&
                    s.WeicheLage[12] == 21 && s.GleisZug[12] == z;
         }},
        {"signal 2 back at stop behind the train", [&] { return s.SigFahrt[2] == 0; }},
        {"entry released, points free",
         [&] {
             return s.FahrStr[2] == 0 && s.FahrStr[12] == 0 && s.WeicheLage[11] == 0 &&
                    s.WeicheLage[12] == 0 && s.GleisZug[1] == 0 && s.GleisZug[2] == 0;
         }},
        {"at the platform", [&] { return s.ZugStatus[z] == 3; }},
    };
    // Each moment counts only once the one before it has come: a moment out of order never comes
    // and the run times out.
    auto beobachten = [&] {
        for (Moment& m : momente) {
            if (m.zeit < 0 && !m.gilt())
                return false;
            if (m.zeit < 0)
                m.zeit = s.ZeitWert;
        }
        return true;
    };
    auto bericht = [&] {
        std::string r;
        for (const Moment& m : momente)
            r += std::string(m.name) + ": " + std::to_string(m.zeit) + "\n";
        return r;
    };
    ASSERT_TRUE(bis(beobachten)) << bericht();
    EXPECT_LT(momente[0].zeit, momente[1].zeit);

    // The exit onto track 3 once it stands at the platform.
    onGleisClicked(g, 12);
    momente = {
        {"exit set, signal 12 clear",
         [&] { return s.FahrStr[17] == 1 && s.FahrStr[3] == 1 && s.SigFahrt[12] == 1; }},
        {"leaves the platform not before its minute",
         [&] { return s.ZugStatus[z] >= 4 && s.ZeitZeit >= 607; }},
        {"exit in use, points locked",
         [&] {
             return s.FahrStr[17] == 3 && s.FahrStr[3] == 5 && s.WeicheLage[13] == 21 &&
                    s.WeicheLage[14] == 21;
         }},
        {"track 12 free, signal 12 at stop",
         [&] { return s.GleisZug[12] == 0 && s.SigFahrt[12] == 0; }},
        {"exit released, points free",
         [&] {
             return s.FahrStr[17] == 0 && s.FahrStr[3] == 0 && s.WeicheLage[13] == 0 &&
                    s.WeicheLage[14] == 0 && s.GleisZug[3] == z;
         }},
    };
    ASSERT_TRUE(bis(beobachten)) << bericht();
    EXPECT_EQ(s.ZugGleis[z], 3);
    EXPECT_FALSE(g.ui.frmHinweis.visible) << g.ui.frmHinweis.lblHinweis.caption;
}

TEST_F(Fahrt, ReRunsTheWholeLineAndIsHandled) {
    // The player sets each entry into the middle track ("Gleis 2") as the train approaches on the
    // line track in front, and the exit at once.
    const int z = 25;
    re(z);
    struct Bahnhof {
        int linie, gleis;
    } bahnhoefe[] = {{2, 12}, {4, 22}, {6, 32}};
    int naechster = 0;
    auto fahrt = [&] {
        if (naechster < 3) {
            const Bahnhof& b = bahnhoefe[naechster];
            if (s.ZugGleis[z] == b.linie - 1 || s.ZugGleis[z] == b.linie) {
                onGleisClicked(g, b.linie);
                onEinfahrtOption(g, 2);
                onEinfahrtStellen(g);
                sekunde();
                onGleisClicked(g, b.gleis);
                ++naechster;
            }
        }
        return s.ZugStatus[z] >= 10;
    };
    ASSERT_TRUE(bis(fahrt, 2400)) << "at " << s.ZugPos[z] << " status " << s.ZugStatus[z];
    sekunde();  // the next pass settles the finished run
    EXPECT_EQ(s.ZugErledigt[z], 1);
    EXPECT_EQ(s.ZugGleis[z], 10);
    for (int e = 1; e <= kElements; ++e)
        EXPECT_EQ(s.FahrStr[e], 0) << "element " << e;
    for (int t : {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 21, 22, 23, 24, 31, 32}) {
        EXPECT_EQ(s.GleisZug[t], 0) << "track " << t;
    }
    EXPECT_EQ(g.ui.LineBü01.colour, farbe::Rot);
    EXPECT_EQ(g.ui.LineBü03.colour, farbe::Rot);
    EXPECT_EQ(g.ui.LineBü05.colour, farbe::Rot);
    EXPECT_EQ(platform.beeps, 0);
    // nine minutes after its delayed arrival it leaves the list
    ASSERT_TRUE(bis([&] { return s.ZugStatus[z] == 15; }, 1200));
    EXPECT_GT(s.ZeitZeit, s.ZugBf4[z] + s.ZugVersp[z] + 9 - 1);
}

}  // namespace
}  // namespace wl
