#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "operations/faults.h"
#include "support/fake_platform.h"

namespace wl {
namespace {

// Major disturbances on a game at rest: the cells each test arranges, the steps called directly.
struct StoerungFixture : ::testing::Test {
    test::FakePlatform platform;
    Game g{platform};
    State& s = g.s;
    FrmStoerung& w = g.ui.frmStörung;

    void SetUp() override {
        s.Spiel = 1;
        s.Sonne1 = 300;   // 05:00
        s.Sonne2 = 1260;  // 21:00
        uhr(12, 0);
    }
    void uhr(int h, int m) {
        s.ZeitZeit = h * 60 + m;
        s.ZeitWert = s.ZeitZeit * 60;
    }
    void minuten(int n) { uhr(0, s.ZeitZeit + n); }
    void nichtsMehr() {
        for (int i : {30, 37, 38, 39, 40})
            EXPECT_EQ(s.Stoer[i], 0) << "Stoer(" << i << ")";
    }
    const std::string& meldung() const { return w.lblStör[0].caption; }
};

TEST_F(StoerungFixture, ArmingAsTheGenerator) {
    EXPECT_TRUE(stoerungScharfMachen(g, 6));
    EXPECT_EQ(s.Stoer[30], 6);
    EXPECT_EQ(s.Stoer[40], 720);               // the train fault's 45 minutes count from its arming
    EXPECT_FALSE(stoerungScharfMachen(g, 2));  // one at a time
    s.Stoer[30] = s.Stoer[40] = 0;
    s.Stoer[21] = 6;
    EXPECT_FALSE(stoerungScharfMachen(g, 11, 21, 1));  // a slowed track keeps its restriction
    EXPECT_FALSE(stoerungScharfMachen(g, 11, 5, 1));   // station tracks only
    EXPECT_FALSE(stoerungScharfMachen(g, 10));
    EXPECT_TRUE(stoerungScharfMachen(g, 11, 23, 2));
    EXPECT_EQ(s.Stoer[23], 8);
    EXPECT_EQ(s.Stoer[37], 2);
    EXPECT_EQ(s.Stoer[39], 720);
    EXPECT_EQ(s.Stoer[40], 0);
}

TEST_F(StoerungFixture, SignalFailureBothSides) {
    struct Fall {
        int gleis, seite, signal;
        int16_t belegt, danach;
        const char* richtung;
    } faelle[] = {
        {12, 1, 12, 0, kNurMitBefehl, "Langenberg"},
        {31, 2, 36, 0, kNurMitBefehl, "Röppisch"},
        {21, 1, 21, 41, 41, "Langenberg"},                  // a train stands in it
        {23, 2, 28, kReserviert, kReserviert, "Röppisch"},  // a route has reserved it
    };
    for (const Fall& f : faelle) {
        s = State{};
        uhr(12, 0);
        s.GleisZug[f.gleis] = f.belegt;
        ASSERT_TRUE(stoerungScharfMachen(g, 11, f.gleis, f.seite));
        Baustellen_4(g);
        EXPECT_EQ(s.SigFahrt[f.signal], 5);
        EXPECT_EQ(s.GleisZug[f.gleis], f.danach);
        EXPECT_EQ(s.Stoer[40], 720);
        EXPECT_EQ(meldung(), "Das Ausfahrsignal des Gleises " + std::to_string(f.gleis) +
                                 " in Richtung " + f.richtung +
                                 " ist gestört. Alle Züge, welche aus diesem Gleis ausfahren "
                                 "sollen, benötigen einen Befehl zur Vorbeifahrt am gestörten "
                                 "Signal.");
        // Signal failures wait for the fault help: time alone does not end them.
        minuten(300);
        BahnhofsgleiseFreigeben(g);
        StreckengleiseFreigeben(g, 60);
        ZugstoerungenBeheben(g, 60);
        EXPECT_EQ(s.Stoer[30], 11);
        EXPECT_EQ(s.Stoer[f.gleis], 8);
        stoerungBeenden(g);
        EXPECT_EQ(s.SigFahrt[f.signal], 0);
        EXPECT_EQ(s.Stoer[f.gleis], 0);
        EXPECT_EQ(s.GleisZug[f.gleis], f.belegt);
        nichtsMehr();
    }
}

TEST_F(StoerungFixture, LevelCrossingFailsBlinksAndIsLiftedByTime) {
    ASSERT_TRUE(stoerungScharfMachen(g, 1));
    AuslöserBahnübergang(g, 5, 3, 0);  // the wrong crossing
    EXPECT_EQ(s.Stoer[40], 0);
    AuslöserBahnübergang(g, 5, 1, 0);
    EXPECT_EQ(s.BueStoer[1], 1);
    EXPECT_EQ(s.Stoer[39], 720);
    EXPECT_EQ(s.Stoer[40], 720);

    platform.clock = 36000.0;  // an even second
    Baustellen_4(g);
    EXPECT_EQ(s.Stoer[1], 11);
    EXPECT_EQ(s.BueStoer[1], 720);
    EXPECT_EQ(s.GleisZug[1], kNurMitBefehl);
    EXPECT_EQ(s.GleisZug[2], kNurMitBefehl);
    EXPECT_EQ(g.ui.LineBü01.colour, 0xFF8000u);
    EXPECT_EQ(meldung(),
              "Der Bahnübergang in Lusan ist gestört! Der Wartungsdienst ist "
              "informiert und wird das Problem schnellstmöglich beheben. Bis dahin "
              "mußt Du alle Züge mit Befehlen zur Sicherung des Bahnüberganges "
              "ausstatten!");
    platform.clock = 36001.0;
    w.visible = false;
    Baustellen_4(g);
    EXPECT_EQ(g.ui.LineBü01.colour, 0x404040u);
    EXPECT_FALSE(w.visible);  // announced once

    s.ZugBefehl[7] = 1;
    uhr(12, 0 + 90 + 20);
    StreckengleiseFreigeben(g, 20);  // 90 + b minutes are not yet over
    EXPECT_EQ(s.Stoer[1], 11);
    minuten(1);
    s.GleisZug[2] = 7;  // a train with its order is in the section: it waits
    StreckengleiseFreigeben(g, 20);
    EXPECT_EQ(s.Stoer[1], 11);
    s.GleisZug[2] = kNurMitBefehl;
    StreckengleiseFreigeben(g, 20);
    EXPECT_EQ(s.Stoer[1], 0);
    EXPECT_EQ(s.GleisZug[1], 0);
    EXPECT_EQ(s.GleisZug[2], 0);
    EXPECT_EQ(s.BueStoer[1], 0);
    EXPECT_EQ(s.ZugBefehl[7], 0);
    EXPECT_EQ(g.ui.LineBü01.colour, farbe::Rot);
    EXPECT_NE(g.ui.frmHinweis.lblHinweis.caption.find("im Gleis 01 ist soeben aufgehoben"),
              std::string::npos);
    nichtsMehr();
}

TEST_F(StoerungFixture, CrossingFailureCalledOffOnACodedSectionLeavesNothing) {
    s.Stoer[2] = 13;  // a slow zone in the section
    ASSERT_TRUE(stoerungScharfMachen(g, 1));
    AuslöserBahnübergang(g, 5, 1, 0);
    Baustellen_4(g);
    EXPECT_EQ(s.BueStoer[1], 0);
    EXPECT_EQ(s.Stoer[1], 0);
    EXPECT_EQ(s.Stoer[2], 13);
    nichtsMehr();
    // The day goes on: a later signal failure strikes and blocks its track.
    ASSERT_TRUE(stoerungScharfMachen(g, 11, 12, 1));
    Baustellen_4(g);
    EXPECT_EQ(s.SigFahrt[12], 5);
    EXPECT_EQ(s.GleisZug[12], kNurMitBefehl);
}

TEST_F(StoerungFixture, CatenaryDamageOnTheLine) {
    struct Fall {
        int art, partner;
    } faelle[] = {{2, 1}, {4, 3}, {5, 6}, {7, 0}};
    for (const Fall& f : faelle) {
        s = State{};
        uhr(12, 0);
        ASSERT_TRUE(stoerungScharfMachen(g, f.art));
        AuslöserOberleitung(g, 30, f.art, 7);  // towards Röppisch, a draw that misses
        EXPECT_EQ(s.Stoer[40], 0);
        AuslöserOberleitung(g, 30, f.art, 40);
        EXPECT_EQ(s.Stoer[f.art], 15);
        EXPECT_EQ(s.Stoer[40], 720);
        // the block behind the train is kept for orders by the walk
        s.GleisZug[f.art] = kNurMitBefehl;
        if (f.partner)
            s.GleisZug[f.partner] = kNurMitBefehl;
        minuten(1);
        Baustellen_4(g);
        EXPECT_EQ(meldung(), "Der letzte Zug hat einen Schaden an der Oberleitung im Gleis 0" +
                                 std::to_string(f.art) +
                                 " festgestellt. Bis der Schaden behoben ist, mußt Du alle Züge "
                                 "mit Befehlen zum Fahren mit gesenktem Stromabnehmer "
                                 "ausstatten!");
        EXPECT_EQ(s.Stoer[39], 0);
        // A train with its order leaves the section: the order is used up, no draw needed.
        s.ZugBefehl[30] = 1;
        AuslöserOberleitung(g, 30, f.art, 3);
        EXPECT_EQ(s.ZugBefehl[30], 0);
        minuten(149);
        StreckengleiseFreigeben(g, 60);
        EXPECT_EQ(s.Stoer[f.art], 15);
        minuten(1);
        StreckengleiseFreigeben(g, 60);
        EXPECT_EQ(s.Stoer[f.art], 0) << "kind " << f.art;
        EXPECT_EQ(s.GleisZug[f.art], 0);
        if (f.partner) {
            EXPECT_EQ(s.GleisZug[f.partner], 0);
        }
        nichtsMehr();
    }
}

TEST_F(StoerungFixture, VacancyDetectionStrikesAndAnOrderEndsItByDaylight) {
    struct Fall {
        int h, m;
        int gleis, gleis2, nacht, daemmerung, tag;
        bool ende;
        int punkte, befehl;
    } faelle[] = {
        {12, 0, 3, 4, 7, 5, 3, false, 3, 0},  // summer noon
        {2, 0, 3, 4, 7, 5, 3, false, 7, 0},   // two in the night
        {5, 10, 1, 2, 9, 6, 3, true, 6, 3},   // ten minutes after sunrise, leaving the area
        {20, 50, 7, 0, 7, 5, 3, true, 5, 3},  // ten minutes before sunset
    };
    for (const Fall& f : faelle) {
        s = State{};
        s.Sonne1 = 300;
        s.Sonne2 = 1260;
        uhr(f.h == 2 ? 26 : f.h, f.m);
        ASSERT_TRUE(stoerungScharfMachen(g, 9));
        s.ZugBefehl[40] = 1;  // a train with an order strikes nothing
        AuslöserGleisfreimeldung(g, 40, f.gleis, f.gleis2, f.nacht, f.daemmerung, f.tag, f.ende, 0);
        EXPECT_EQ(s.Stoer[40], 0);
        s.ZugBefehl[41] = 0;
        AuslöserGleisfreimeldung(g, 41, f.gleis, f.gleis2, f.nacht, f.daemmerung, f.tag, f.ende, 0);
        EXPECT_EQ(s.Stoer[f.gleis], 16);
        if (f.gleis2) {
            EXPECT_EQ(s.Stoer[f.gleis2], 16);
        }
        Baustellen_4(g);
        const std::string gleise =
            f.gleis2 ? "0" + std::to_string(f.gleis) + " und 0" + std::to_string(f.gleis2)
                     : "0" + std::to_string(f.gleis);
        EXPECT_EQ(meldung(),
                  "Der letzte Zug hat eine Störung der Gleisfreimelde-Anlagen im "
                  "Gleis " +
                      gleise +
                      " verursacht. Deswegen muß der nächste Zug einen Befehl zum "
                      "Fahren auf Sicht erhalten und somit das Freisein der Gleise "
                      "erkunden.");
        // A train with an order in another section explores nothing.
        const int andere = f.gleis == 3 ? 5 : 3;
        AuslöserGleisfreimeldung(g, 40, andere, andere + 1, 9, 6, 3, false, 0);
        EXPECT_EQ(s.Stoer[30], 9);
        EXPECT_EQ(s.ZugBefehl[40], 1);
        AuslöserGleisfreimeldung(g, 40, f.gleis, f.gleis2, f.nacht, f.daemmerung, f.tag, f.ende,
                                 55);  // no draw for the end
        EXPECT_EQ(s.Stoer[f.gleis], 0);
        EXPECT_EQ(s.PktErsStör, f.punkte) << f.h << ":" << f.m;
        EXPECT_EQ(s.ZugBefehl[40], f.befehl);
        nichtsMehr();
    }
}

TEST_F(StoerungFixture, CatenaryDamageInAStationTrack) {
    s.Stoer[22] = 3;  // closed since the night: not the disturbance's
    s.GleisZug[22] = kGesperrt;
    ASSERT_TRUE(stoerungScharfMachen(g, 8));
    AuslöserBahnhofsgleis(g, 21);  // no catenary section of its own
    EXPECT_EQ(s.Stoer[40], 0);
    AuslöserBahnhofsgleis(g, 13);
    EXPECT_EQ(s.Stoer[13], 3);
    EXPECT_EQ(s.GleisZug[13], kGesperrt);
    EXPECT_EQ(s.Stoer[kOberleitungsGleis], 13);
    Baustellen_4(g);
    EXPECT_EQ(meldung(),
              "Der letzte Zug hat einen Schaden an der Oberleitung im Gleis 13 "
              "festgestellt. Um schwerwiegendere Schäden zu verhindern, muß dieses "
              "Gleis gesperrt werden, bis die Störung behoben ist.");
    // Lifted with the station faults in the evening window, and the disturbance ends with it.
    uhr(18, 11);
    BahnhofsgleiseFreigeben(g);
    EXPECT_EQ(s.Stoer[13], 0);
    EXPECT_EQ(s.GleisZug[13], 0);
    EXPECT_EQ(s.Stoer[22], 0);
    nichtsMehr();
    EXPECT_TRUE(stoerungScharfMachen(g, 2));
}

TEST_F(StoerungFixture, OnlyTheStruckTrackIsAnnounced) {
    // A code 3 from the measuring train on track 22 while another kind strikes.
    s.Stoer[22] = 3;
    s.GleisZug[22] = kGesperrt;
    ASSERT_TRUE(stoerungScharfMachen(g, 2));
    AuslöserOberleitung(g, 30, 2, 0);
    Baustellen_4(g);
    EXPECT_EQ(meldung().find("Gleis 22"), std::string::npos);
    EXPECT_NE(meldung().find("im Gleis 02"), std::string::npos);
}

TEST_F(StoerungFixture, CatenaryDamageAfterTenPastSixIsLiftedBeforeItsNotice) {
    uhr(22, 30);
    s.Stoer[48] = s.Stoer[49] = 1;  // the generator has had its evening
    ASSERT_TRUE(stoerungScharfMachen(g, 8));
    AuslöserBahnhofsgleis(g, 22);
    minuten(1);
    // the next tick: the station faults first, then the disturbance step
    BahnhofsgleiseFreigeben(g);
    GrosseStoerungen(g);
    EXPECT_FALSE(w.visible);
    EXPECT_NE(g.ui.frmHinweis.lblHinweis.caption.find("im Gleis 22 ist soeben aufgehoben"),
              std::string::npos);
    nichtsMehr();
}

TEST_F(StoerungFixture, CatenaryDamageOnBieblach32WaitsForTheFaultHelp) {
    ASSERT_TRUE(stoerungScharfMachen(g, 8));
    AuslöserBahnhofsgleis(g, 32);
    uhr(23, 0);
    BahnhofsgleiseFreigeben(g);
    EXPECT_EQ(s.Stoer[32], 3);
    stoerungBeenden(g);
    EXPECT_EQ(s.Stoer[32], 0);
    EXPECT_EQ(s.GleisZug[32], 0);
    nichtsMehr();
}

// A freight train standing still in Debschwitz 13 beside an empty track 12.
struct ZugstoerungFixture : StoerungFixture {
    void zug(int slot, int gleis, int laenge) {
        s.ZugRicht[slot] = 1;
        s.ZugNr[slot] = 45000 + slot;
        s.ZugStatus[slot] = 4;
        s.ZugLaenge[slot] = static_cast<int16_t>(laenge);
        s.ZugHaltZeit[slot] = s.ZeitZeit;
        s.GleisZug[gleis] = static_cast<int16_t>(slot);
    }
};

TEST_F(ZugstoerungFixture, KindSixWaitsFortyFiveMinutesThenIsDropped) {
    ASSERT_TRUE(stoerungScharfMachen(g, 6));
    minuten(45);
    Baustellen_4(g);
    EXPECT_EQ(s.Stoer[30], 6);
    minuten(1);
    Baustellen_4(g);
    nichtsMehr();
}

TEST_F(ZugstoerungFixture, TrainSeparationClosesTheNeighbourUntilLifted) {
    ASSERT_TRUE(stoerungScharfMachen(g, 6));
    zug(120, 13, 640);
    minuten(1);
    Baustellen_4(g);
    EXPECT_EQ(s.ZugStatus[120], 9);
    EXPECT_EQ(s.ZugBem[120], 15);
    EXPECT_EQ(s.Stoer[12], 9);
    EXPECT_EQ(s.GleisZug[12], kGesperrt);
    EXPECT_EQ(s.Stoer[38], 1);
    EXPECT_EQ(meldung(),
              "Der Lokführer des 45120 meldet gerade ein starken Luftverlust in "
              "seinem Zug. Aus Sicherheitsgründen muß das Nachbargleis gesperrt "
              "werden, bis genauere Informationen über die derzeitige Lage bekannt "
              "werden.");
    minuten(16);
    ZugstoerungenBeheben(g, 1);
    EXPECT_EQ(s.GleisZug[12], kGesperrt);  // 15 + b minutes are not over yet
    minuten(1);
    ZugstoerungenBeheben(g, 1);
    EXPECT_EQ(s.GleisZug[12], 0);
    EXPECT_EQ(s.Stoer[12], 0);
    EXPECT_EQ(s.ZugStatus[120], 9);
    minuten(30);
    ZugstoerungenBeheben(g, 1);
    EXPECT_EQ(s.ZugStatus[120], 4);
    EXPECT_EQ(s.ZugBem[120], 0);
    EXPECT_NE(g.ui.frmHinweis.lblHinweis.caption.find("die Zugtrennung nun erfolgreich beseitigt"),
              std::string::npos);
    nichtsMehr();
}

TEST_F(ZugstoerungFixture, LocomotiveFailureAfterHalfAnHour) {
    ASSERT_TRUE(stoerungScharfMachen(g, 6));
    zug(100, 22, 500);
    s.ZugVersp[100] = 6;
    minuten(30);
    Baustellen_4(g);
    EXPECT_EQ(s.ZugBem[100], 0);  // not yet half an hour after the arming
    minuten(1);
    Baustellen_4(g);
    EXPECT_EQ(s.ZugStatus[100], 9);
    EXPECT_EQ(s.ZugBem[100], 8);
    minuten(17);
    ZugstoerungenBeheben(g, 1);
    EXPECT_EQ(s.ZugStatus[100], 4);
    EXPECT_EQ(s.PktErsStör, 2);  // the delay it caused is made up
    nichtsMehr();
}

TEST_F(StoerungFixture, BieblachCrossingTakesThePlaceOfAnArmedDisturbanceOnly) {
    g.ui.LineBü05.colour = farbe::Gruen;
    ASSERT_TRUE(stoerungScharfMachen(g, 2));
    GrosseStoerungen(g);
    EXPECT_EQ(s.Stoer[30], 11);
    EXPECT_EQ(s.Stoer[6], 8);
    EXPECT_EQ(s.Stoer[31], 8);
    EXPECT_EQ(s.Stoer[32], 8);
    EXPECT_EQ(s.Stoer[37], 2);
    EXPECT_EQ(s.Stoer[49], 1);
    GrosseStoerungen(g);
    EXPECT_EQ(s.SigFahrt[36], 5);
    EXPECT_NE(meldung().find("des Gleises 31 in Richtung Röppisch"), std::string::npos);
    stoerungBeenden(g);
    for (int t : {6, 31, 32})
        EXPECT_EQ(s.Stoer[t], 0) << t;
    EXPECT_EQ(s.SigFahrt[36], 0);
    nichtsMehr();

    // A disturbance that has struck stays what it is.
    ASSERT_TRUE(stoerungScharfMachen(g, 2));
    AuslöserOberleitung(g, 30, 2, 0);
    GrosseStoerungen(g);
    EXPECT_EQ(s.Stoer[30], 2);
    EXPECT_EQ(s.Stoer[31], 0);
}

}  // namespace
}  // namespace wl
