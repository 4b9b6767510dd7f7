#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "scoring/savegame.h"
#include "scoring/savegame_fixture.h"
#include "traffic/vormeldung.h"

namespace wl {
namespace {

using test::NewGameFixture;

// Line numbers of the save file, counted from the record layout: 3 colours, Pause and Nothalt,
// then the eight clock values, ...
constexpr int kNothaltZeile = 5;
constexpr int kZeitWertZeile = 7;
constexpr int kZeitSekZeile = 13;
constexpr int kZuegeGesamtZeile = 29;
constexpr int kErsteGleisZeile = 107;      // track 1's WeicheLage; six values per track
constexpr int kErsteSchlangenZeile = 410;  // EinLi(1); EinLi and EinRe alternate, 67 rows
constexpr int kErsteZugZeile = 594;        // slot 1's ZugGewertet; 38 values per train

int gleisZugZeile(int gleis) {
    return kErsteGleisZeile + (gleis - 1) * 6 + 1;
}
int zugZeile(int slot, int feld) {  // feld 0 = ZugGewertet
    return kErsteZugZeile + (slot - 1) * 38 + feld;
}

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t a = 0;
    while (a < text.size()) {
        std::size_t e = text.find("\r\n", a);
        if (e == std::string::npos)
            break;
        z.push_back(text.substr(a, e - a));
        a = e + 2;
    }
    return z;
}

std::string zeilenText(const std::vector<std::string>& z) {
    std::string t;
    for (const auto& l : z)
        t += l + "\r\n";
    return t;
}

struct SaveFixture : NewGameFixture {
    void laden() {
        g.s.Spiel = 3;
        g.ui.frmFrage.cmdJa.tag = "4";
        SpielLaden(g);
    }
};

TEST_F(SaveFixture, FileHasTheLayoutsLinesAndValueForms) {
    g.s.ZugPos[41] = 12.41f;
    g.s.ZugZiel[41] = 24.5f;
    g.s.ZugGeschw[41] = -1.25f;
    g.s.ZeitWert = 36000;
    const std::string text = spielstandText(g);
    auto z = zeilen(text);
    ASSERT_EQ(z.size(), kSpielstandZeilen);
    EXPECT_EQ(zeilenText(z), text) << "every line ends with CR LF";
    EXPECT_EQ(z[0], "255") << "Lusan's crossing line, red in the game's numbers";
    EXPECT_EQ(z[kZeitWertZeile - 1], "36000");
    EXPECT_EQ(z[zugZeile(41, 18) - 1], "12.41") << "ZugPos";
    EXPECT_EQ(z[zugZeile(41, 17) - 1], "24.5") << "ZugZiel";
    EXPECT_EQ(z[zugZeile(41, 20) - 1], "-1.25") << "ZugGeschw";
    EXPECT_EQ(z[zugZeile(41, 4) - 1], std::to_string(g.s.ZugNr[41]));
    EXPECT_EQ(z[gleisZugZeile(21) - 1], "41") << "RB 6401 stands in Zwötzen 21";
}

// The crossing lines' colours are written in the game's numbers (red 255, yellow 65535, green
// 65280) and read back from them; a save written with red in the high byte (16711680, 16776960)
// still loads with the crossings red and yellow, not blue.
TEST_F(SaveFixture, CrossingColoursInTheGamesNumbers) {
    struct Fall {
        Rgb bild;
        const char* datei;
        const char* alteDatei;  // as saves of the game before wrote it
    };
    const Fall faelle[] = {
        {farbe::Rot, "255", "16711680"},
        {farbe::Gelb, "65535", "16776960"},
        {farbe::Gruen, "65280", "65280"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        g.ui.LineBü01.colour = farbe::Rot;
        g.ui.LineBü03.colour = f.bild;
        g.ui.LineBü05.colour = farbe::Gruen;
        auto z = zeilen(spielstandText(g));
        EXPECT_EQ(z[1], f.datei);
        for (const char* wert : {f.datei, f.alteDatei}) {
            z[1] = wert;
            g.ui.LineBü03.colour = farbe::Blau;
            Ladefehler fehler;
            ASSERT_TRUE(spielstandUebernehmen(g, zeilenText(z), fehler)) << fehler.grund;
            EXPECT_EQ(g.ui.LineBü03.colour, f.bild) << wert;
            EXPECT_EQ(g.ui.LineBü01.colour, farbe::Rot);
            EXPECT_EQ(g.ui.LineBü05.colour, farbe::Gruen);
        }
    }
}

// With the disk sync or without it (a headless run), the same files in the same steps.
struct SaveRotation : SaveFixture, ::testing::WithParamInterface<Sync> {};
INSTANTIATE_TEST_SUITE_P(WithAndWithoutSync, SaveRotation, ::testing::Values(Sync::An, Sync::Aus),
                         [](const auto& info) {
                             return info.param == Sync::An ? "Sync" : "NoSync";
                         });

TEST_P(SaveRotation, FirstSaveCreatesTheMissingFilesAndRotates) {
    platform.sync = GetParam();
    g.s.ZeitWert = 36000 + 20 * 60 + 6;  // 10:20:06
    SpielSpeichern(g);
    // A first start: no file was ever there, so none went missing.
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(folder.read("savegame.old"), "\"\"\r\n");
    EXPECT_EQ(folder.read("savegame.olt"), "\"\"\r\n");
    const std::string erste = folder.read("savegame.dat");
    EXPECT_EQ(erste, spielstandText(g));

    // All three present now: no message, and each save moves the others one step back.
    g.s.PktStrGl = 7;
    SpielSpeichern(g);
    const std::string zweite = folder.read("savegame.dat");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(folder.read("savegame.old"), erste);
    EXPECT_EQ(folder.read("savegame.olt"), "\"\"\r\n");
    g.s.PktStrGl = 8;
    SpielSpeichern(g);
    EXPECT_EQ(folder.read("savegame.old"), zweite);
    EXPECT_EQ(folder.read("savegame.olt"), erste);
    for (const auto& f : std::filesystem::directory_iterator(folder.path))
        EXPECT_NE(f.path().extension(), ".tmp") << "no temporary file left behind";
    // The backups move by name; once a save is done each name is a file of its own, so an edit of
    // savegame.dat in place never reaches a backup.
    for (const char* name : {"savegame.dat", "savegame.old", "savegame.olt"})
        EXPECT_EQ(std::filesystem::hard_link_count(folder.path / name), 1u) << name;
}

// A save file that was there and went missing is reported and made anew; the others are kept.
TEST_F(SaveFixture, AFileThatVanishedIsReported) {
    for (const char* weg : {"savegame.dat", "savegame.old", "savegame.olt"}) {
        for (const char* name : {"savegame.dat", "savegame.old", "savegame.olt"})
            folder.write(name, "\"\"\r\n");
        std::filesystem::remove(folder.path / weg);
        platform.messages.clear();
        SpielAutomatischSpeichern(g);
        ASSERT_EQ(platform.messages.size(), 1u) << weg;
        EXPECT_EQ(platform.messages[0],
                  "Auf Deinem Computer konnte eine der Spielstand-Dateien nicht gefunden werden! "
                  "Abhilfe kann durch eine Neuinstallation erfolgen, ansonsten wird die fehlende "
                  "Datei jetzt neu angelegt.")
            << weg;
        EXPECT_EQ(folder.read("savegame.dat"), spielstandText(g)) << weg;
    }
}

TEST_F(SaveFixture, SuccessNoticeOutsideTheAutosaveWindow) {
    struct Case {
        int zeitWert;
        bool notice;
    } cases[] = {
        {10 * 3600 + 20 * 60 + 3, false},  // 10:20:03 lies in the first six seconds of a mark
        {10 * 3600 + 20 * 60 + 5, false},
        {10 * 3600 + 20 * 60 + 6, true},
        {10 * 3600 + 25 * 60, true},
    };
    for (const auto& c : cases) {
        g.ui.frmHinweis.visible = false;
        g.ui.frmHinweis.lblHinweis.caption.clear();
        g.s.ZeitWert = c.zeitWert;
        SpielSpeichern(g);
        EXPECT_EQ(g.ui.frmHinweis.visible, c.notice) << c.zeitWert;
        if (c.notice) {
            EXPECT_EQ(g.ui.frmHinweis.lblHinweis.caption,
                      "Der aktuelle Spielstand wurde soeben erfolgreich gespeichert, so daß du "
                      "diesen jederzeit wieder laden kannst.");
        }
    }
    // The automatic save is silent whatever the second (the time lapse keeps any second).
    g.ui.frmHinweis.visible = false;
    g.s.ZeitWert = 10 * 3600 + 20 * 60 + 37;
    SpielAutomatischSpeichern(g);
    EXPECT_FALSE(g.ui.frmHinweis.visible);
    EXPECT_EQ(folder.read("savegame.dat"), spielstandText(g));
}

TEST_F(SaveFixture, SaveThatCannotBeWrittenSaysSoAndKeepsTheLastSave) {
    SpielSpeichern(g);
    const std::string gut = folder.read("savegame.dat");
    g.s.PktStrGl = 9;
    // A folder that is not there stands for one that cannot be written (tests may run as root).
    platform.dataDir = folder.path / "fehlt";
    g.ui.frmHinweis.visible = false;
    SpielSpeichern(g);
    EXPECT_TRUE(g.ui.frmHinweis.visible);
    EXPECT_NE(g.ui.frmHinweis.lblHinweis.caption.find("konnte nicht gespeichert werden"),
              std::string::npos);
    EXPECT_EQ(g.s.Spiel, 1) << "the game goes on";
    EXPECT_EQ(folder.read("savegame.dat"), gut);
}

TEST_F(SaveFixture, NoSaveBeforeAGameExists) {
    test::FakePlatform p2;
    p2.dataDir = folder.path;
    Game leer{p2};
    programmStart(leer);
    onSpielSpeichern(leer);
    EXPECT_TRUE(leer.ui.frmHinweis.visible);
    EXPECT_NE(leer.ui.frmHinweis.lblHinweis.caption.find("noch kein Spiel"), std::string::npos);
    EXPECT_FALSE(folder.has("savegame.dat"));
    EXPECT_TRUE(p2.messages.empty());
}

TEST_F(SaveFixture, LoadAsksAndNoKeepsTheGame) {
    SpielSpeichern(g);
    const std::string vorher = spielstandText(g);
    onSpielLaden(g);
    tickAfter(1.0);
    EXPECT_TRUE(g.ui.frmFrage.visible);
    EXPECT_EQ(g.ui.frmFrage.lblFrage.caption,
              "Bist du dir sicher, daß du ein älteres Spiel laden möchtest, auch wenn der "
              "aktuelle Spielstand dabei verloren geht?");
    EXPECT_EQ(g.ui.frmFrage.height, 2055);
    EXPECT_EQ(g.ui.frmFrage.cmdJa.top, 840);
    EXPECT_EQ(g.s.Spiel, 3);
    onQuestionNo(g);
    tickAfter(1.0);
    EXPECT_EQ(g.s.Spiel, 1);
}

TEST_F(SaveFixture, LoadWithoutFileTellsAndGoesOn) {
    onSpielLaden(g);
    tickAfter(1.0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find("keine Spielstand-Datei gefunden"), std::string::npos);
    EXPECT_EQ(g.s.Spiel, 1);
}

TEST_F(SaveFixture, LoadRepairsWhatCannotResume) {
    // A train rolling onto the Röppisch approach, one onto the Langenberg approach.
    const int roe = g.s.EinLi[1];
    const int lan = g.s.EinRe[1];
    g.s.ZugStatus[roe] = 5;
    g.s.ZugGleis[roe] = 9;
    g.s.ZugPos[roe] = -0.4f;
    g.s.ZugGeschw[roe] = 20;
    g.s.GleisZug[9] = static_cast<int16_t>(roe);
    g.s.ZugStatus[lan] = 5;
    g.s.ZugGleis[lan] = 8;
    g.s.ZugPos[lan] = 25.2f;
    g.s.GleisZug[8] = static_cast<int16_t>(lan);
    g.s.ZugHinwDeb[kMessZug] = 1;
    g.s.ZugHinwBie[kMessZug] = 1;
    g.s.Nothalt = 1;
    g.s.BestList = 1;
    g.s.ZeitWert = 10 * 3600 + 20 * 60 + 58;
    uhrAbleiten(g);
    const int32_t zeitWert = g.s.ZeitWert;
    SpielSpeichern(g);

    onSpeedChanged(g, 3);
    // The running game's fault notice, open with a fault the saved day does not have.
    g.ui.frmStörung.lblStör[0].caption = "Das Gleis 13 ist wegen einer Weichenstörung gesperrt.";
    g.ui.frmStörung.lblStör[0].visible = true;
    g.ui.frmStörung.visible = true;
    laden();
    const State& s = g.s;
    for (const Label& l : g.ui.frmStörung.lblStör)
        EXPECT_EQ(l.caption, "");
    EXPECT_FALSE(g.ui.frmStörung.visible);
    EXPECT_EQ(s.Spiel, 1);
    EXPECT_EQ(s.ZeitWert, zeitWert + 5);
    EXPECT_EQ(s.ZeitSek, 58 + 5) << "raised as read; the next tick derives the clock again";
    EXPECT_EQ(s.SpeedNeu, 1);
    EXPECT_EQ(s.SpeedAlt, 1);
    EXPECT_EQ(g.ui.hscSpeed.value, 1);
    EXPECT_EQ(g.ui.lblSpeed.caption, "1fache Geschwindigkeit");
    // Back behind the border, accepted again in a panel row of its side: it had been accepted,
    // and its row was emptied when it rolled in.
    EXPECT_EQ(s.ZugStatus[roe], 2);
    EXPECT_EQ(s.ZugGleis[roe], 0.0f);
    EXPECT_EQ(s.ZugPos[roe], 0.0f);
    EXPECT_EQ(s.ZugGeschw[roe], 0.0f);
    EXPECT_EQ(s.VormLi[1], roe);
    EXPECT_TRUE(g.ui.chkVorm_Li[1].checked);
    EXPECT_EQ(s.ZugStatus[lan], 2);
    EXPECT_EQ(s.VormRe[1], lan);
    EXPECT_TRUE(g.ui.chkVorm_Re[1].checked);
    EXPECT_EQ(s.ZugGleis[lan], 40.0f);
    EXPECT_EQ(s.ZugZiel[lan], 24.5f);
    EXPECT_EQ(s.ZugPos[lan], 25.0f);
    EXPECT_EQ(s.GleisZug[8], 0);
    EXPECT_EQ(s.GleisZug[9], 0);
    EXPECT_EQ(s.ZugHinwDeb[kMessZug], 0);
    EXPECT_EQ(s.ZugHinwBie[kMessZug], 0);
    EXPECT_EQ(s.Nothalt, 0) << "no emergency stop waiting for the next yes";
    EXPECT_EQ(s.BestList, 0) << "a finished loaded game enters the best list";
    EXPECT_EQ(g.ui.frmHinweis.tag, "0");
}

// A train that rolled onto the approach when the game was saved enters the line again after the
// load, and goes on to its first line track: the day can end.
TEST_F(SaveFixture, TrainSavedOnTheApproachEntersAgainAfterTheLoad) {
    const int z = g.s.EinLi[1];
    g.s.ZeitWert = (g.s.ZugBf0[z] + g.s.ZugVersp[z] + 1) * 60;
    uhrAbleiten(g);
    g.s.VormLi[1] = static_cast<int16_t>(z);
    g.s.ZugStatus[z] = 1;
    g.ui.chkVorm_Li[1].enabled = true;
    onVormCheckClicked(g, Seite::Links, 1);
    for (int i = 0; i < 5 && g.s.ZugGleis[z] != 9.0f; ++i)
        tickAfter(1.0);
    ASSERT_EQ(g.s.ZugGleis[z], 9.0f) << "rolled onto the approach";
    ASSERT_EQ(g.s.VormLi[1], 0) << "its row emptied as it rolled in";
    SpielSpeichern(g);
    laden();
    for (int i = 0; i < 120 && g.s.ZugGleis[z] != 1.0f; ++i)
        tickAfter(1.0);
    EXPECT_EQ(g.s.ZugGleis[z], 1.0f) << "status " << g.s.ZugStatus[z];
}

// Every announced or accepted train has a row of its panel after a load, where the player can
// answer it; with no room it waits outside to be announced again.
TEST_F(SaveFixture, AnnouncedTrainsWithoutARowGetOneOnLoad) {
    struct Fall {
        const char* was;
        int status;
        int belegteZeilen;  // rows 1..n of the left panel taken by other trains
        bool gueter;
        int zeile;  // row it is found in after the load, 0 none
        int statusDanach;
        bool haken;
    };
    const Fall faelle[] = {
        {"announced, empty panel", 1, 0, false, 1, 1, false},
        {"accepted, empty panel", 2, 0, false, 1, 2, true},
        {"accepted, rows 1..2 taken", 2, 2, false, 3, 2, true},
        {"passenger, rows 1..4 taken", 1, 4, false, 5, 1, false},
        {"freight, rows 1..4 taken", 2, 4, true, 0, 0, false},
        {"accepted, panel full", 2, 5, false, 0, 0, false},
    };
    std::vector<int> reise, gueter;
    for (int a = 1; a <= kQueue; ++a) {
        const int z = g.s.EinLi[a];
        if (istReisezug(z))
            reise.push_back(z);
        if (istGueterzug(z))
            gueter.push_back(z);
    }
    ASSERT_GE(reise.size(), 6u);
    ASSERT_GE(gueter.size(), 1u);
    SpielSpeichern(g);
    const std::string datei = folder.read("savegame.dat");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Ladefehler fehler;
        ASSERT_TRUE(spielstandUebernehmen(g, datei, fehler));
        for (int r = 1; r <= f.belegteZeilen; ++r) {
            g.s.VormLi[r] = static_cast<int16_t>(reise[r]);
            g.s.ZugStatus[reise[r]] = 1;
        }
        const int z = f.gueter ? gueter[0] : reise[0];
        g.s.ZugStatus[z] = static_cast<int16_t>(f.status);
        // The game counts every announced, accepted or running train as active; a save whose
        // count disagrees is refused, so the made-up state keeps it too.
        g.s.ZuegeAktiv = 0;
        for (int y = 1; y <= kMessZug; ++y) {
            if (g.s.ZugRicht[y] != 0 && g.s.ZugStatus[y] >= 1 && g.s.ZugStatus[y] <= 9)
                ++g.s.ZuegeAktiv;
        }
        const std::string text = spielstandText(g);
        ASSERT_TRUE(spielstandUebernehmen(g, text, fehler)) << fehler.grund;
        int zeile = 0;
        for (int r = 1; r <= kPanelRows; ++r)
            zeile = g.s.VormLi[r] == z ? r : zeile;
        EXPECT_EQ(zeile, f.zeile);
        EXPECT_EQ(g.s.ZugStatus[z], f.statusDanach);
        if (zeile > 0) {
            EXPECT_EQ(g.ui.chkVorm_Li[zeile].checked, f.haken);
        }
    }
}

// Whether the automatic dispatcher acted in the saved shift travels beside the save: a loaded
// shift it played in stays out of the best list, one it did not play in may enter it, whatever
// the game running before the load had done. A save without the mark counts as the player's.
TEST_F(SaveFixture, TheDispatchersMarkTravelsWithTheSave) {
    struct Fall {
        const char* was;
        int gespeichert;  // AutomatikBenutzt when saved, -1: the mark file is gone
        int laufend;      // in the game running when the save is loaded
        int danach;
    };
    const Fall faelle[] = {
        {"played in, loaded into a fresh program", 1, 0, 1},
        {"the player's own, loaded over a played one", 0, 1, 0},
        {"no mark beside the save", -1, 1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        g.s.AutomatikBenutzt = static_cast<uint8_t>(std::max(f.gespeichert, 0));
        SpielSpeichern(g);
        const std::string datei = folder.read("savegame.dat");
        EXPECT_EQ(zeilen(datei).size(), kSpielstandZeilen) << "the save's own layout unchanged";
        if (f.gespeichert < 0)
            std::filesystem::remove(folder.path / "savegame.aut");
        g.s.AutomatikBenutzt = static_cast<uint8_t>(f.laufend);
        laden();
        ASSERT_EQ(g.s.Spiel, 1);
        EXPECT_EQ(g.s.AutomatikBenutzt, f.danach);
    }
}

TEST_F(SaveFixture, LoadedHelperSwitchesStayOn) {
    // No automatic saving (check box 6), the faster clock (7), slow running (8) and the small
    // fault in place of a large one (9), saved on; the running game has them off.
    g.s.Helfer[7] = 1;
    g.s.Helfer[8] = 1;
    g.s.Helfer[9] = 1;
    g.s.Helfer[10] = 1;
    SpielSpeichern(g);
    g.s.Helfer[7] = g.s.Helfer[8] = g.s.Helfer[9] = g.s.Helfer[10] = 0;
    laden();
    tickAfter(1.0);
    EXPECT_EQ(g.s.Helfer[7], 1);
    EXPECT_EQ(g.s.Helfer[8], 1);
    EXPECT_EQ(g.s.Helfer[9], 1);
    EXPECT_EQ(g.s.Helfer[10], 1);
    EXPECT_TRUE(g.ui.frmCheat.chkCheat[6].checked);
    EXPECT_TRUE(g.ui.frmCheat.chkCheat[7].checked);
    EXPECT_TRUE(g.ui.frmCheat.chkCheat[8].checked);
    EXPECT_TRUE(g.ui.frmCheat.chkCheat[9].checked);
}

TEST_F(SaveFixture, LoadAtTheStartScreenReplacesIt) {
    SpielSpeichern(g);
    test::FakePlatform p2;
    p2.dataDir = folder.path;
    Game neu{p2};
    programmStart(neu);
    onSpielLaden(neu);
    neu.ui.frmFrage.cmdJa.tag = "4";
    p2.advance(1.0);
    tick(neu);
    EXPECT_EQ(neu.s.Spiel, 1);
    EXPECT_FALSE(neu.ui.frmVamo.visible);
    EXPECT_EQ(neu.ui.frmVamo.tag, "1") << "its button must not start a new game over the load";
    EXPECT_EQ(neu.s.ZuegeGesamt, g.s.ZuegeGesamt);
    // No new game asked for the name: it comes from the name file, not "unbekannter Spieler".
    EXPECT_EQ(neu.s.Spieler, g.s.Spieler);
    EXPECT_FALSE(neu.s.Spieler.empty());
    EXPECT_EQ(neu.ui.lblName.caption, "Fahrdienstleiter: " + g.s.Spieler);

    // Without a name file the line says that the name is not known, as a new game's does.
    std::filesystem::remove(folder.path / "spieler.dat");
    test::FakePlatform p3;
    p3.dataDir = folder.path;
    Game ohne{p3};
    programmStart(ohne);
    onSpielLaden(ohne);
    ohne.ui.frmFrage.cmdJa.tag = "4";
    p3.advance(1.0);
    tick(ohne);
    ASSERT_EQ(ohne.s.Spiel, 1);
    EXPECT_EQ(ohne.ui.lblName.caption, "Fahrdienstleiter: ..... (unbekannt)");
}

TEST_F(SaveFixture, AnsweringNoToRestartAtTheStartScreenStaysThere) {
    test::FakePlatform p2;
    Game neu{p2};
    programmStart(neu);
    onNeuStarten(neu);
    p2.advance(1.0);
    tick(neu);
    onQuestionNo(neu);
    p2.advance(1.0);
    tick(neu);
    EXPECT_EQ(neu.s.Spiel, 0);
    EXPECT_TRUE(neu.ui.frmVamo.visible);
    EXPECT_EQ(neu.ui.frmVamo.tag, "2");
}

TEST_F(SaveFixture, QueuesRebuiltSoNoWaitingTrainIsLost) {
    // Early in the day nearly every train still waits; the file holds 67 cells of each queue.
    SpielSpeichern(g);
    laden();
    const State& s = g.s;
    int wartend[3] = {};
    for (int z = 1; z <= kMessZug; ++z) {
        if (!istBelegterSlot(z) || s.ZugStatus[z] > 2 || s.ZugRicht[z] == 0)
            continue;
        const bool links = s.ZugRicht[z] == 1 && s.ZugBf0[z] > 0;
        const bool rechts = s.ZugRicht[z] == 2 && s.ZugBf4[z] > 0;
        if (!links && !rechts)
            continue;
        ++wartend[s.ZugRicht[z]];
        bool gefunden = false;
        for (int a = 1; a <= kQueue; ++a)
            gefunden = gefunden || (links ? s.EinLi[a] : s.EinRe[a]) == z;
        EXPECT_TRUE(gefunden) << "slot " << z;
    }
    EXPECT_GT(wartend[1] + wartend[2], 0);
}

// A damaged file is refused with a notice that names the line, and the game stays as it was.
TEST_F(SaveFixture, DamagedFilesAreRefused) {
    SpielSpeichern(g);
    const std::string gut = folder.read("savegame.dat");
    const auto z = zeilen(gut);
    auto ersetzt = [&](int zeile, std::string wert) {
        auto k = z;
        k[static_cast<std::size_t>(zeile - 1)] = std::move(wert);
        return zeilenText(k);
    };
    auto gekuerzt = [&](int n) { return zeilenText({z.begin(), z.begin() + n}); };
    struct Case {
        const char* what;
        std::string text;
        int zeile;  // 0: the notice of a file without a game
    } cases[] = {
        {"empty", "", 1},
        {"the one-line file of a fresh installation", "\"\"\r\n", 0},
        {"foreign text", "Liebe Grüße aus Gera\r\nund so weiter\r\n", 1},
        {"truncated after line 1", gekuerzt(1), 2},
        {"truncated after line 500", gekuerzt(500), 501},
        {"truncated by one line", gekuerzt(kSpielstandZeilen - 1), kSpielstandZeilen},
        {"cut inside the last line", gut.substr(0, gut.size() - 1), kSpielstandZeilen},
        {"a letter in a number", ersetzt(600, "1O"), 600},
        {"a decimal in an integer", ersetzt(kZeitWertZeile, "36000.5"), kZeitWertZeile},
        {"a plus sign", ersetzt(kZeitWertZeile, "+36000"), kZeitWertZeile},
        {"an empty line", ersetzt(40, ""), 40},
        {"not a number in a single", ersetzt(zugZeile(3, 18), "nan"), zugZeile(3, 18)},
        {"a single beyond any day's values", ersetzt(zugZeile(3, 18), "5e21"), zugZeile(3, 18)},
        {"GleisZug beyond its codes", ersetzt(gleisZugZeile(12), "151"), gleisZugZeile(12)},
        {"a queue cell beyond the slots", ersetzt(kErsteSchlangenZeile + 9, "148"),
         kErsteSchlangenZeile + 9},
        {"a track beyond the tables", ersetzt(zugZeile(5, 16), "41"), zugZeile(5, 16)},
        {"a track number the line does not have", ersetzt(zugZeile(5, 16), "33"), zugZeile(5, 16)},
        {"a negative status", ersetzt(zugZeile(5, 12), "-1"), zugZeile(5, 12)},
        {"an announcement row with no slot", ersetzt(41, "200"), 41},
        {"16-bit overflow", ersetzt(20, "40000"), 20},
        {"one line too many", gut + "0\r\n", kSpielstandZeilen + 1},
        {"LF only in line 200",
         gut.substr(0, zeilenText({z.begin(), z.begin() + 199}).size()) + z[199] + "\n" +
             zeilenText({z.begin() + 200, z.end()}),
         200},
        {"a lone CR", ersetzt(300, "1\r2"), 300},
    };
    onSpeedChanged(g, 4);
    g.ui.frmHinweis.visible = false;
    g.s.PktStrGl = 11;  // the game moved on since the save
    const std::string vorher = spielstandText(g);
    for (const auto& c : cases) {
        folder.write("savegame.dat", c.text);
        g.ui.frmHinweis.visible = false;
        laden();
        EXPECT_EQ(g.s.Spiel, 1) << c.what;
        EXPECT_EQ(spielstandText(g), vorher) << c.what;
        EXPECT_EQ(g.s.SpeedNeu, 4) << c.what;
        EXPECT_TRUE(g.ui.frmHinweis.visible) << c.what;
        const std::string& notice = g.ui.frmHinweis.lblHinweis.caption;
        if (c.zeile == 0) {
            EXPECT_NE(notice.find("noch kein Spielstand"), std::string::npos) << c.what;
        } else {
            EXPECT_NE(notice.find("(Zeile " + std::to_string(c.zeile) + ":"), std::string::npos)
                << c.what << ": " << notice;
        }
    }
    // And the good file still loads.
    folder.write("savegame.dat", gut);
    laden();
    EXPECT_EQ(g.s.PktStrGl, 0);
}

// Each value fits its line, but no day reaches them together, or the day would never end: the
// file is refused with the line of the value that does not fit the rest (0 where the whole state
// contradicts itself), and the game goes on as it was.
TEST_F(SaveFixture, ImpossibleStatesAreRefused) {
    SpielSpeichern(g);
    const std::string gut = folder.read("savegame.dat");
    const auto z = zeilen(gut);
    auto ersetzt = [&](std::initializer_list<std::pair<int, const char*>> werte) {
        auto k = z;
        for (const auto& [zeile, wert] : werte)
            k[static_cast<std::size_t>(zeile - 1)] = wert;
        return zeilenText(k);
    };
    // Slot 41 is RB 6401 at the Zwötzen platform (track 21), slot 42 RB 6402 in track 23; slot 50
    // a train still waiting outside the line.
    struct Case {
        const char* what;
        std::string text;
        int zeile;
    } cases[] = {
        {"a speed no train reaches", ersetzt({{zugZeile(41, 20), "1000000"}}), zugZeile(41, 20)},
        {"a position far beyond the line", ersetzt({{zugZeile(41, 18), "999999"}}),
         zugZeile(41, 18)},
        {"a waiting train far before the line", ersetzt({{zugZeile(50, 18), "-999999"}}),
         zugZeile(50, 18)},
        {"points code 99", ersetzt({{kErsteGleisZeile + 11 * 6, "99"}}), kErsteGleisZeile + 66},
        {"a track 32767 m long", ersetzt({{kErsteGleisZeile + 11 * 6 + 4, "32767"}}),
         kErsteGleisZeile + 11 * 6 + 4},
        {"the clock at 72:00", ersetzt({{kZeitWertZeile, "259200"}}), kZeitWertZeile},
        {"the clock before the shift", ersetzt({{kZeitWertZeile, "3600"}}), kZeitWertZeile},
        {"a train at the platform without a direction", ersetzt({{zugZeile(41, 11), "0"}}),
         zugZeile(41, 11)},
        {"no trains today", ersetzt({{kZuegeGesamtZeile, "0"}}), kZuegeGesamtZeile},
        {"one train too many today",
         ersetzt({{kZuegeGesamtZeile, std::to_string(g.s.ZuegeGesamt + 1).c_str()}}),
         kZuegeGesamtZeile},
        {"a train of the day with top speed 0", ersetzt({{zugZeile(50, 7), "0"}}), zugZeile(50, 7)},
        {"two trains in track 21", ersetzt({{zugZeile(42, 16), "21"}, {zugZeile(42, 18), "12.3"}}),
         0},
    };
    g.ui.frmHinweis.visible = false;
    g.s.PktStrGl = 11;  // the game moved on since the save
    const std::string vorher = spielstandText(g);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("savegame.dat", c.text);
        g.ui.frmHinweis.visible = false;
        laden();
        EXPECT_EQ(g.s.Spiel, 1);
        EXPECT_EQ(spielstandText(g), vorher);
        const std::string& notice = g.ui.frmHinweis.lblHinweis.caption;
        EXPECT_NE(notice.find("wurde nicht geladen"), std::string::npos) << notice;
        if (c.zeile > 0) {
            EXPECT_NE(notice.find("(Zeile " + std::to_string(c.zeile) + ":"), std::string::npos)
                << notice;
        } else {
            EXPECT_NE(notice.find("widerspricht sich"), std::string::npos) << notice;
        }
    }
    folder.write("savegame.dat", gut);
    laden();
    EXPECT_EQ(g.s.PktStrGl, 0) << "the good file still loads";
}

TEST_F(SaveFixture, OlderNumberFormsAreRead) {
    SpielSpeichern(g);
    auto z = zeilen(folder.read("savegame.dat"));
    // Trains still waiting outside the line, where a position near its end means nothing yet.
    z[zugZeile(43, 18) - 1] = ".5";
    z[zugZeile(44, 18) - 1] = "-.25";
    z[zugZeile(45, 18) - 1] = "1.5E-02";
    folder.write("savegame.dat", zeilenText(z));
    laden();
    ASSERT_EQ(g.s.Spiel, 1);
    EXPECT_EQ(g.s.ZugPos[43], 0.5f);
    EXPECT_EQ(g.s.ZugPos[44], -0.25f);
    EXPECT_EQ(g.s.ZugPos[45], 0.015f);
}

}  // namespace
}  // namespace wl
