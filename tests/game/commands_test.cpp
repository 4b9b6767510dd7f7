#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/files.h"

#include "core/game.h"
#include "game/actions.h"
#include "game/commands.h"
#include "game/dump.h"
#include "game/windows.h"
#include "support/fake_platform.h"

namespace wl {
namespace {

struct Gestartet : ::testing::Test {
    test::FakePlatform p;
    Game g{p};
    void SetUp() override { programmStart(g); }
};

// Names are how scripts, the window and the snapshot find a control: each names one thing, and
// each names a control the snapshot shows.
TEST_F(Gestartet, EveryCommandHasOneNameAndShowsInTheSnapshot) {
    const std::string bild = screenAlsJson(g.ui);
    std::set<std::string> namen;
    for (const Befehl& b : befehle()) {
        if (b.art == Art::Trenner)
            continue;
        EXPECT_TRUE(namen.insert(steuerungsName(b)).second) << "twice: " << steuerungsName(b);
        EXPECT_NE(findeFenster(b.fenster), nullptr) << b.name << " sits on no known window";
        // Menu entries and picture buttons have no model of their own, nor has the text beside
        // the announcement notice's box (a click on it only ticks the box).
        // The train graph and the debrief draw their content themselves: their buttons have no
        // model either.
        if (b.art == Art::Menue || b.art == Art::Bildknopf ||
            b.name == "frmVormeldung.lblNichtMehr" || b.fenster == "frmBildfahrplan" ||
            b.fenster == "frmSchichtbericht" || b.fenster == "frmProtokoll")
            continue;
        std::string schluessel(b.name);
        if (b.fenster == "frmHaupt" || b.name.starts_with(b.fenster))
            schluessel = "\"" + schluessel + "\":";
        EXPECT_NE(bild.find(schluessel), std::string::npos) << b.name << " is not in the snapshot";
    }
}

// The help page (F12) explains every entry of the menu bar by the name the player reads there, and
// its table of keys gives each entry's shortcut as a German keyboard labels it.
TEST(HilfeSeite, NamesEveryMenuEntryAndItsKey) {
    const auto seite = dateiLesen(std::string(WENDLINIE_SOURCE) + "/data/hilfe.html");
    ASSERT_TRUE(seite);
    auto taste = [](std::string_view t) {
        if (t == "Del")
            return std::string("<kbd>Entf</kbd>");
        if (t.starts_with("Ctrl+"))
            return "<kbd>Strg</kbd>+<kbd>" + std::string(t.substr(5)) + "</kbd>";
        return "<kbd>" + std::string(t) + "</kbd>";
    };
    for (const Befehl& b : befehle()) {
        if (b.art != Art::Menue)
            continue;
        EXPECT_NE(seite->find(b.caption), std::string::npos) << b.caption;
        if (!b.taste.empty()) {
            EXPECT_NE(seite->find(taste(b.taste)), std::string::npos)
                << b.caption << " " << b.taste;
        }
    }
}

// The captions a script presses are the captions the player reads.
TEST_F(Gestartet, ButtonCaptionsAreTheWindowsOwn) {
    struct Fall {
        const char* name;
        const std::string& caption;
    } faelle[] = {
        {"frmVamo.cmdOk", g.ui.frmVamo.cmdOk.caption},
        {"frmPause.cmdWeiter", g.ui.frmPause.cmdWeiter.caption},
        {"frmHinweis.cmdOk", g.ui.frmHinweis.cmdOk.caption},
        {"frmFrage.cmdJa", g.ui.frmFrage.cmdJa.caption},
        {"frmFrage.cmdNein", g.ui.frmFrage.cmdNein.caption},
        {"frmAufhören.cmdJa", g.ui.frmAufhören.cmdJa.caption},
        {"frmAufhören.cmdNein", g.ui.frmAufhören.cmdNein.caption},
        {"frmEinfahrt.cmdOK", g.ui.frmEinfahrt.cmdOK.caption},
        {"frmEinfahrt.cmdAbbruch", g.ui.frmEinfahrt.cmdAbbruch.caption},
        {"frmZugInfo.cmdOk", g.ui.frmZugInfo.cmdOk.caption},
        {"frmStreckenInfo.cmdOk", g.ui.frmStreckenInfo.cmdOk.caption},
        {"frmGleisInfo.cmdOk", g.ui.frmGleisInfo.cmdOk.caption},
        {"frmGrafik.cmdOk", g.ui.frmGrafik.cmdOk.caption},
        {"frmAuswertung.cmdOk", g.ui.frmAuswertung.cmdOk.caption},
        {"frmNothalt.cmdWeiter", g.ui.frmNothalt.cmdWeiter.caption},
    };
    for (const Fall& f : faelle) {
        const Befehl* b = befehlNachName(f.name);
        ASSERT_NE(b, nullptr) << f.name;
        EXPECT_EQ(b->caption, f.caption) << f.name;
    }
}

// Every window of the game is in the snapshot, with its controls under "window.control".
TEST_F(Gestartet, SnapshotShowsEveryWindowAndTheLists) {
    const std::string bild = screenAlsJson(g.ui);
    for (const Fenster& f : fensterTabelle())
        EXPECT_NE(bild.find("\"" + std::string(f.name) + "\":{"), std::string::npos) << f.name;
    for (const char* teil :
         {"\"frmZugInfo.lblZugNr\":[", "\"lblZugNr\":[", "\"lblAusgabe\":[",
          "\"frmGrafik.Line3\":[", "\"frmAuswertung.lbl03\":[", "\"frmEinfahrt.optGleis\":[",
          "\"chkVorm_Li\":[", "\"frmAusfahrt\":{\"caption\":\"Ausfahrt\""})
        EXPECT_NE(bild.find(teil), std::string::npos) << teil;
}

// Input by name: what exists is found whatever the game's state; what is not ready now is
// refused with a reason and changes nothing.
TEST_F(Gestartet, InputIsCheckedAgainstTheTable) {
    struct Fall {
        const char* verb;
        const char* args;
        bool gibtEs;
    } faelle[] = {
        {"menu", "Fahrplan-Details", true},
        {"menu", "Zug-Markierung", true},
        {"menu", "Gibt es nicht", false},
        {"press", "Okay, jetzt weis ich vollkommen Bescheid!", true},
        {"press", "frmGrafik.cmdOk", true},
        {"press", "Ende", true},
        {"press", "Weg damit", false},
        {"click", "Gleis02", true},
        {"click", "Gleis_Vorm_Re5", true},
        {"click", "Gleis99", false},
        {"click", "Gleis_Vorm_Re6", false},
        {"check", "Li 1", true},
        {"check", "Mitte 1", false},
        {"check", "Li x", false},
        {"option", "2", true},
        {"option", "9", false},
        {"option", "zwei", false},
        {"speed", "5", true},
        {"speed", "6", false},
        {"fly", "away", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(eingabePruefen(f.verb, f.args).empty(), f.gibtEs) << f.verb << " " << f.args;

    const std::string vorher = screenAlsJson(g.ui);
    EXPECT_NE(eingabeAusfuehren(g, "press", "Weiter geht's!"), "");  // the pause window is shut
    EXPECT_NE(eingabeAusfuehren(g, "check", "Li 1"), "");            // an empty row is disabled
    EXPECT_NE(eingabeAusfuehren(g, "option", "1"), "");              // no entry dialog open
    EXPECT_EQ(screenAlsJson(g.ui), vorher);

    EXPECT_EQ(eingabeAusfuehren(g, "menu", "Fahrplan-Details"), "");
    EXPECT_TRUE(g.ui.frmZugInfo.visible);
    EXPECT_EQ(eingabeAusfuehren(g, "press", "Okay, jetzt weis ich vollkommen Bescheid!"), "");
    EXPECT_FALSE(g.ui.frmZugInfo.visible);
    EXPECT_EQ(eingabeAusfuehren(g, "menu", "Zug-Markierung"), "");
    EXPECT_EQ(g.s.Helfer[5], 1);
}

}  // namespace
}  // namespace wl
