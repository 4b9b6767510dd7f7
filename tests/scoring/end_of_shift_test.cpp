#include <gtest/gtest.h>

#include "core/text.h"
#include "game/commands.h"
#include "game/tick.h"
#include "scoring/best_list.h"
#include "scoring/end_of_shift.h"
#include "scoring/savegame_fixture.h"

namespace wl {
namespace {

constexpr const char* kManipuliertAnfang = "Die sich auf Deinem Computer befindliche Datei";

std::array<BestenEintrag, 5> liste(std::initializer_list<BestenEintrag> e) {
    std::array<BestenEintrag, 5> a;
    std::copy(e.begin(), e.end(), a.begin());
    return a;
}

// The shift is over: every train handled, the evaluation runs on every tick from now on.
struct EndFixture : test::NewGameFixture {
    void SetUp() override {
        NewGameFixture::SetUp();
        State& s = g.s;
        s.ZuegeFertig = s.ZuegeGesamt;
        s.Stoer[36] = 0;
        s.SonderZuege = 2;
        s.PktRzVersp = 0;
        s.PktGzVersp = 0;
        s.PktGesamt = 0;
    }
    // The result of this game: total points and the handled trains' points giving `schnitt`.
    void ergebnis(int pkt, int zugPunkte) {
        g.s.PktGesamt = static_cast<int16_t>(pkt);
        g.s.PktRzVersp = static_cast<int16_t>(zugPunkte);
        g.s.ZuegeFertig = 100;
    }
    std::optional<BestenDatei> gelesen() { return bestenLesen(folder.path / "ergebnis.dat", true); }
};

TEST_F(EndFixture, NumberFormats) {
    struct Case {
        float wert;
        const char* text;
    } schnitte[] = {{3.0f, "3.00"}, {3.5f, "3,50"},    {3.57f, "3,57"},
                    {0.0f, "0.00"}, {-1.25f, "-1,25"}, {12.1f, "12,10"}};
    for (const auto& c : schnitte)
        EXPECT_EQ(schnittText(c.wert), c.text) << c.wert;
    struct Prozent {
        float wert;
        const char* text;
    } prozente[] = {{90.0f, "90,0 %"},
                    {85.25f, "85,3 %"},
                    {33.333f, "33,3 %"},
                    {0, "0,0 %"},
                    {99.96f, "100,0 %"}};
    for (const auto& c : prozente)
        EXPECT_EQ(prozentText(c.wert), c.text) << c.wert;
}

TEST_F(EndFixture, SpecialTrainCompensationOnlyOnce) {
    g.s.SonderZuege = 0;
    g.s.PktGesamt = 100;
    g.s.PktErsAusf = 5;
    EndAuswertung(g);
    EXPECT_NE(g.ui.frmHinweis.lblHinweis.caption.find("zehn zusätzliche Ersatzpunkte"),
              std::string::npos);
    EndAuswertung(g);
    EndAuswertung(g);
    EXPECT_EQ(g.s.PktErsAusf, 15);
    EXPECT_EQ(g.s.PktGesamt, 110);
    EXPECT_EQ(g.s.Pause, 1) << "the clock stands";
    EXPECT_TRUE(g.ui.frmEnde.visible);
    // Row 5 divides the passenger points by 83 trains when no special trains ran.
    g.s.PktRzVersp = 166;
    EndAuswertung(g);
    EXPECT_EQ(g.ui.frmEnde.lblStatistik[5][1].caption, "2,00");
}

TEST_F(EndFixture, MissingListStartsWithThisGameFirst) {
    ergebnis(250, 300);
    EndAuswertung(g);
    // The first shift ever ended here: the list is simply begun.
    EXPECT_TRUE(platform.messages.empty());
    auto d = gelesen();
    ASSERT_TRUE(d);
    EXPECT_TRUE(pruefungStimmt(*d));
    EXPECT_EQ(d->eintraege[0].pkt, 250);
    EXPECT_EQ(d->eintraege[0].schnitt, 3.0f);
    EXPECT_EQ(d->eintraege[0].name, "Erika");
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(d->eintraege[static_cast<std::size_t>(i)].pkt, 0);
        EXPECT_EQ(d->eintraege[static_cast<std::size_t>(i)].name, "0");
    }
    EXPECT_EQ(folder.read("spieler.old"), folder.read("ergebnis.dat"));
    EXPECT_EQ(g.s.BestList, 1);
    EXPECT_EQ(g.ui.frmEnde.liste.lblBestName[1].caption, "Erika");
    EXPECT_EQ(g.ui.frmEnde.liste.lblBestSchnitt[1].caption, "3.00");
    // Entered once: the following ticks do not enter it again.
    EndAuswertung(g);
    EXPECT_EQ(gelesen()->eintraege[1].pkt, 0);
}

// A list that was there (its backup is) and went missing is reported, and begun anew.
TEST_F(EndFixture, AListThatVanishedIsReported) {
    folder.write("spieler.old", neueBestenliste());
    ergebnis(250, 300);
    EndAuswertung(g);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0],
              "Auf Deinem Computer konnte keine Bestenlisten-Datei gefunden werden! Abhilfe kann "
              "durch eine Neuinstallation erfolgen, ansonsten wird jetzt eine neue Bestenliste "
              "angelegt.");
    ASSERT_TRUE(gelesen());
    EXPECT_EQ(gelesen()->eintraege[0].pkt, 250);
}

TEST_F(EndFixture, ShiftPlayedByTheAutomaticDispatcherStaysOutOfTheList) {
    const auto vorher = liste(
        {{200, 3.0f, "A"}, {150, 2.5f, "B"}, {120, 2.0f, "C"}, {100, 1.5f, "D"}, {80, 1.0f, "E"}});
    folder.write("ergebnis.dat", bestenText(vorher));
    folder.write("spieler.old", bestenText(vorher));
    g.s.AutomatikBenutzt = 1;
    ergebnis(500, 900);  // would be first
    EndAuswertung(g);
    EndAuswertung(g);
    EXPECT_EQ(folder.read("ergebnis.dat"), bestenText(vorher));
    EXPECT_EQ(folder.read("spieler.old"), bestenText(vorher));
    EXPECT_NE(g.ui.frmEnde.lblText[1].caption.find("Automatik"), std::string::npos);
    EXPECT_EQ(g.ui.frmEnde.liste.lblBestName[1].caption, "A");
    EXPECT_EQ(g.ui.frmEnde.lblStatistik[6][3].caption.empty(), false)
        << "the shift is still scored";
    EXPECT_TRUE(g.ui.frmEnde.visible);
}

TEST_F(EndFixture, NewListFileIsAllZeroAndAccepted) {
    folder.write("ergebnis.dat", neueBestenliste());
    std::string sechs;
    for (int i = 0; i < 6; ++i)
        sechs += "\"0\",\"0\",\"0\"\r\n";
    EXPECT_EQ(folder.read("ergebnis.dat"), sechs);
    auto d = gelesen();
    ASSERT_TRUE(d);
    EXPECT_TRUE(pruefungStimmt(*d));
}

TEST_F(EndFixture, PlaceInTheList) {
    const auto vorher = liste(
        {{200, 3.0f, "A"}, {150, 2.5f, "B"}, {120, 2.0f, "C"}, {100, 1.5f, "D"}, {80, 1.0f, "E"}});
    struct Case {
        const char* what;
        int pkt;
        int zugPunkte;  // of 100 trains
        int platz;      // 0: not listed
    } cases[] = {
        {"equal points, more per train: fifth", 80, 150, 5},
        {"equal points and per train: the listed one stays", 80, 100, 0},
        {"fewer points", 79, 900, 0},
        {"equal points, more per train than the second", 150, 260, 2},
        {"full tie with the second: third", 150, 250, 3},
        {"best of all", 201, 0, 1},
    };
    for (const auto& c : cases) {
        folder.write("ergebnis.dat", bestenText(vorher));
        folder.write("spieler.old", bestenText(vorher));
        g.s.BestList = 0;
        ergebnis(c.pkt, c.zugPunkte);
        EndAuswertung(g);
        auto d = gelesen();
        ASSERT_TRUE(d) << c.what;
        int platz = 0;
        for (int i = 0; i < 5; ++i) {
            if (d->eintraege[static_cast<std::size_t>(i)].name == "Erika")
                platz = i + 1;
        }
        EXPECT_EQ(platz, c.platz) << c.what;
        EXPECT_EQ(g.ui.frmEnde.lblText[1].caption.find("Damit erreichst Du") == 0, c.platz > 0)
            << c.what;
        if (c.platz == 3) {
            EXPECT_EQ(d->eintraege[1].name, "B") << c.what;
        }
    }
}

// A list whose check line fits but whose entries are not best first (edited by hand with a right
// check line, or from an older copy) is read best first: the message and the place say the same,
// and the lowest entry is the one dropped.
TEST_F(EndFixture, ListNotBestFirstIsReadBestFirst) {
    const BestenEintrag a{500, 5.0f, "A"}, b{400, 4.0f, "B"}, c{300, 3.0f, "C"}, d{200, 2.0f, "D"},
        e{100, 1.0f, "E"};
    struct Case {
        const char* what;
        std::array<BestenEintrag, 5> datei;
        int pkt;
        int platz;  // 0: not listed
        std::array<int, 5> danach;
    } cases[] = {
        {"ascending, best of all", liste({e, d, c, b, a}), 549, 1, {549, 500, 400, 300, 200}},
        {"ascending, not listed", liste({e, d, c, b, a}), 99, 0, {500, 400, 300, 200, 100}},
        {"shuffled, fourth", liste({c, a, e, b, d}), 250, 4, {500, 400, 300, 250, 200}},
        {"best first already, fifth", liste({a, b, c, d, e}), 101, 5, {500, 400, 300, 200, 101}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        folder.write("ergebnis.dat", bestenText(k.datei));
        folder.write("spieler.old", bestenText(k.datei));
        g.s.BestList = 0;
        ergebnis(k.pkt, 100);
        EndAuswertung(g);
        EXPECT_EQ(g.ui.frmEnde.lblText[1].caption.find("Damit erreichst Du") == 0, k.platz > 0);
        auto gelesenNeu = gelesen();
        ASSERT_TRUE(gelesenNeu);
        EXPECT_TRUE(pruefungStimmt(*gelesenNeu));
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(gelesenNeu->eintraege[i].pkt, k.danach[i]) << "place " << i + 1;
            EXPECT_EQ(g.ui.frmEnde.liste.lblBestPkt[static_cast<int>(i) + 1].caption,
                      std::to_string(k.danach[i]));
        }
        if (k.platz > 0) {
            EXPECT_EQ(gelesenNeu->eintraege[static_cast<std::size_t>(k.platz - 1)].name, "Erika");
        }
        EXPECT_EQ(g.ui.frmHinweis.lblHinweis.caption.find(kManipuliertAnfang), std::string::npos);
    }
    // The menu shows such a list best first as well.
    folder.write("ergebnis.dat", bestenText(liste({e, d, c, b, a})));
    Bestenliste(g);
    EXPECT_EQ(g.ui.frmBestlist.liste.lblBestName[1].caption, "A");
    EXPECT_EQ(g.ui.frmBestlist.liste.lblBestName[5].caption, "E");
}

TEST_F(EndFixture, HandEditedListIsRestoredAndTheMenuShowsItAsIs) {
    const auto gut = liste(
        {{200, 3.0f, "A"}, {150, 2.5f, "B"}, {120, 2.0f, "C"}, {100, 1.5f, "D"}, {80, 1.0f, "E"}});
    folder.write("spieler.old", bestenText(gut));
    std::string bearbeitet = bestenText(gut);
    bearbeitet.replace(0, 3, "900");
    folder.write("ergebnis.dat", bearbeitet);

    Bestenliste(g);
    EXPECT_TRUE(g.ui.frmBestlist.visible);
    EXPECT_EQ(g.ui.frmBestlist.liste.lblBestPkt[1].caption, "900");
    EXPECT_TRUE(platform.messages.empty());

    ergebnis(130, 200);
    EndAuswertung(g);
    EXPECT_EQ(g.ui.frmHinweis.lblHinweis.caption.rfind(kManipuliertAnfang, 0), 0u);
    EXPECT_EQ(g.ui.frmHinweis.height, 2895);
    EXPECT_EQ(g.s.BestList, 0);
    EXPECT_EQ(folder.read("ergebnis.dat"), bestenText(gut));
    // The next tick enters the result into the restored list.
    EndAuswertung(g);
    EXPECT_EQ(g.s.BestList, 1);
    auto d = gelesen();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->eintraege[2].name, "Erika");
    EXPECT_EQ(d->eintraege[0].pkt, 200);
}

TEST_F(EndFixture, BrokenListsNeverCrashAndEndReadable) {
    const std::string gut = bestenText(liste({{200, 3.0f, "A"}, {150, 2.5f, "B"}}));
    struct Case {
        const char* what;
        std::string ergebnis;
        std::string sicherung;  // empty: missing
        int ersterPkt;          // of the list after the result has been entered
    } cases[] = {
        {"truncated", gut.substr(0, 30), gut, 200},
        {"text in a number", "zwei,3.0,\"A\"\r\n" + gut.substr(gut.find('\n') + 1), gut, 200},
        {"check line missing", gut.substr(0, gut.rfind("\r\n", gut.size() - 3) + 2), gut, 200},
        {"both broken", "Unsinn\r\n", "auch Unsinn\r\n", 130},
        {"list broken, backup missing", "1,2\r\n", "", 130},
        {"empty file", "", gut, 200},
    };
    for (const auto& c : cases) {
        folder.write("ergebnis.dat", c.ergebnis);
        std::error_code ec;
        std::filesystem::remove(folder.path / "spieler.old", ec);
        if (!c.sicherung.empty())
            folder.write("spieler.old", c.sicherung);
        g.s.BestList = 0;
        ergebnis(130, 200);
        for (int tick = 0; tick < 3 && g.s.BestList == 0; ++tick)
            EndAuswertung(g);
        EXPECT_EQ(g.s.BestList, 1) << c.what;
        auto d = gelesen();
        ASSERT_TRUE(d) << c.what;
        EXPECT_TRUE(pruefungStimmt(*d)) << c.what;
        EXPECT_EQ(d->eintraege[0].pkt, c.ersterPkt) << c.what;
        Bestenliste(g);
        EXPECT_TRUE(g.ui.frmBestlist.visible) << c.what;
    }
}

// A list the disk will not take is no forgery: the evaluation ends once, with this game entered
// in the window, a message that says the list was not saved, and no word of manipulation.
TEST_F(EndFixture, ListThatCannotBeWrittenEndsTheEvaluationOnce) {
    const std::string gut = bestenText(liste({{200, 3.0f, "A"}, {150, 2.5f, "B"}}));
    struct Case {
        const char* what;
        const char* ordnerStatt;  // a folder in place of this file
        std::string ergebnis;     // empty: missing
        std::string sicherung;    // empty: missing
        bool ohneDatenordner;     // the data folder itself is gone
        int platz;                // of this game in the window's list
    } cases[] = {
        {"a folder in place of the list, first shift", "ergebnis.dat", "", "", false, 1},
        {"a folder in place of the list, backup good", "ergebnis.dat", "", gut, false, 3},
        {"hand-edited list, a folder in place of the backup", "spieler.old", "9" + gut, "", false,
         1},
        {"the data folder is gone", nullptr, "", "", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder ordner;
        platform.dataDir = c.ohneDatenordner ? ordner.path / "fehlt" : ordner.path;
        if (!c.ergebnis.empty())
            ordner.write("ergebnis.dat", c.ergebnis);
        if (!c.sicherung.empty())
            ordner.write("spieler.old", c.sicherung);
        if (c.ordnerStatt)
            std::filesystem::create_directories(ordner.path / c.ordnerStatt / "inhalt");
        platform.messages.clear();
        g.ui.frmHinweis.lblHinweis.caption.clear();
        g.s.BestList = 0;
        ergebnis(130, 200);
        for (int tick = 0; tick < 5; ++tick)
            EndAuswertung(g);

        int nichtGespeichert = 0;
        for (const auto& m : platform.messages) {
            if (m.find("Die Bestenliste konnte nicht gespeichert werden.") == 0)
                ++nichtGespeichert;
        }
        EXPECT_EQ(nichtGespeichert, 1);
        EXPECT_EQ(g.ui.frmHinweis.lblHinweis.caption.find(kManipuliertAnfang), std::string::npos);
        EXPECT_EQ(g.s.BestList, 1);
        EXPECT_TRUE(g.ui.frmEnde.visible);
        EXPECT_EQ(g.ui.frmEnde.liste.lblBestName[c.platz].caption, "Erika");
        EXPECT_EQ(g.ui.frmEnde.liste.lblBestPkt[c.platz].caption, "130");
        EXPECT_EQ(g.s.BestPkt[c.platz], 130);
    }
}

TEST_F(EndFixture, NamesCannotBreakTheFile) {
    g.s.Spieler = "Eri\"ka, die \"Große\"";
    ergebnis(130, 200);
    EndAuswertung(g);
    auto d = gelesen();
    ASSERT_TRUE(d);
    EXPECT_TRUE(pruefungStimmt(*d));
    EXPECT_EQ(d->eintraege[0].name, "Eri'ka, die 'Große'");
    EXPECT_EQ(d->eintraege[0].pkt, 130);
}

TEST_F(EndFixture, NoTrainsLeftToRateShowsZero) {
    g.s.ZuegeFertig = 4;
    g.s.Stoer[36] = 4;  // every handled train cancelled by the player
    g.s.PktRzVersp = 0;
    g.s.PktGesamt = -20;
    EndAuswertung(g);
    EXPECT_EQ(g.ui.frmEnde.lblStatistik[5][3].caption, "0,00");
    EXPECT_EQ(g.s.BestSchnitt[0], 0.0f);
}

TEST_F(EndFixture, AccountsAndGrid) {
    State& s = g.s;
    s.PktRzVersp = 120;
    s.PktGzVersp = 30;
    s.PktStrCheat = 7;
    s.PktGesamt = 143;
    s.StatProzent[2] = 80;
    s.StatProzent[12] = 61;
    EndAuswertung(g);
    const FrmEnde& w = g.ui.frmEnde;
    EXPECT_EQ(w.lblAuswert6[0].caption, "150");
    EXPECT_EQ(w.lblAuswert6[9].caption, "143");
    EXPECT_EQ(w.lblAuswert6[11].caption, "7");
    EXPECT_EQ(w.lblStatistik[1][1].caption, "80,0 %");
    EXPECT_EQ(w.lblStatistik[1][2].caption, "61,0 %");
    EXPECT_EQ(w.lblStatistik[1][3].caption, "70,5 %");
    EXPECT_EQ(w.lblStatistik[6][3].caption, "150");
    EXPECT_EQ(w.lblAuswertText[9].caption, "Summe der Punktzahl in der Endabrechnung:");
}

// The ways out of the evaluation and into the best list, as the player reaches them: the menu
// entry, the buttons, and a new shift after the evaluation.
TEST_F(EndFixture, MenuButtonsAndNewShift) {
    ergebnis(130, 200);
    EndAuswertung(g);
    ASSERT_EQ(g.s.BestList, 1);
    ASSERT_TRUE(g.ui.frmEnde.visible);

    // Ctrl+B shows the list the evaluation has just written; its button hides it again.
    EXPECT_TRUE(bedienen(g, "mnuBestenliste"));
    EXPECT_TRUE(g.ui.frmBestlist.visible);
    EXPECT_EQ(g.ui.frmBestlist.liste.lblBestName[1].caption, "Erika");
    EXPECT_EQ(g.ui.frmBestlist.liste.lblBestPkt[1].caption, "130");
    EXPECT_TRUE(bedienen(g, "frmBestlist.cmdOK"));
    EXPECT_FALSE(g.ui.frmBestlist.visible);

    // A new shift: the evaluation goes away and the next result may enter the list again.
    NeuesSpiel(g);
    EXPECT_FALSE(g.ui.frmEnde.visible);
    EXPECT_EQ(g.s.BestList, 0);

    // "Danke und Tschüß!" ends the program.
    g.ui.frmEnde.visible = true;
    EXPECT_FALSE(platform.quitCalled);
    EXPECT_TRUE(bedienen(g, "frmEnde.cmdOK"));
    EXPECT_TRUE(platform.quitCalled);
}

// The window shows its captions from the program's start on, before any shift has ended.
TEST(EndWindowSetup, CaptionsFromTheStart) {
    test::FakePlatform platform;
    Game g{platform};
    programmStart(g);
    EXPECT_EQ(g.ui.frmEnde.caption, "Feierabend!");
    EXPECT_EQ(g.ui.frmEnde.cmdOK.caption, "Danke und Tschüß!");
    EXPECT_EQ(g.ui.frmBestlist.cmdOK.caption, "Das kann ich aber noch viel besser!");
    EXPECT_FALSE(g.ui.frmEnde.visible);
    EXPECT_FALSE(g.ui.frmBestlist.visible);
}

}  // namespace
}  // namespace wl
