// Quitting in the middle of a shift keeps it in the save game unless the player says otherwise.

#include <gtest/gtest.h>

#include "game/windows.h"
#include "scoring/savegame.h"
#include "scoring/savegame_fixture.h"

namespace wl {
namespace {

using test::NewGameFixture;

struct Beenden : NewGameFixture {};

// "Na klar doch!" with the box as the player left it: the shift is written to savegame.dat, the
// file "Spiel laden" reads, and the program ends.
TEST_F(Beenden, QuittingARunningShiftSavesItUnlessUnticked) {
    struct Fall {
        bool haken;
        bool gespeichert;
    } faelle[] = {{true, true}, {false, false}};
    for (const Fall& f : faelle) {
        test::TempFolder ordner;
        platform.dataDir = ordner.path;
        platform.quitCalled = false;
        onBeenden(g);
        ASSERT_TRUE(g.ui.frmAufhören.chkSpeichern.visible);
        if (g.ui.frmAufhören.chkSpeichern.checked != f.haken)
            onAufhoerenSpeichern(g);
        const std::string stand = spielstandText(g);
        onAufhoerenJa(g);
        EXPECT_TRUE(platform.quitCalled) << f.haken;
        EXPECT_EQ(ordner.has("savegame.dat"), f.gespeichert) << f.haken;
        if (f.gespeichert) {
            EXPECT_EQ(ordner.read("savegame.dat"), stand);
        }
    }
    // The close box does as the box says.
    for (const Fall& f : faelle) {
        test::TempFolder ordner;
        platform.dataDir = ordner.path;
        g.ui.frmAufhören.chkSpeichern.checked = f.haken;
        EXPECT_TRUE(onHauptfensterSchliessen(g)) << f.haken;
        EXPECT_EQ(ordner.has("savegame.dat"), f.gespeichert) << f.haken;
    }
    EXPECT_TRUE(platform.messages.empty()) << "a first save creates its files without a word";
}

// Before the first shift and at its evaluation there is nothing to keep: no box, no file.
TEST_F(Beenden, NothingToKeepBeforeAShiftOrAtItsEnd) {
    test::FakePlatform p;
    test::TempFolder leer;
    p.dataDir = leer.path;
    Game neu(p);
    programmStart(neu);
    onBeenden(neu);
    EXPECT_FALSE(neu.ui.frmAufhören.chkSpeichern.visible);
    onAufhoerenJa(neu);
    EXPECT_TRUE(p.quitCalled);
    EXPECT_TRUE(onHauptfensterSchliessen(neu));

    test::TempFolder ordner;
    platform.dataDir = ordner.path;
    g.ui.frmEnde.visible = true;  // "Feierabend!"
    EXPECT_TRUE(onHauptfensterSchliessen(g));
    onBeenden(g);
    EXPECT_FALSE(g.ui.frmAufhören.chkSpeichern.visible);
    onAufhoerenJa(g);
    EXPECT_FALSE(leer.has("savegame.dat"));
    EXPECT_FALSE(ordner.has("savegame.dat"));
}

// A save that cannot be written is not passed off as done: the notice says so and the game goes
// on; the close box then ends the program at its second try, the box unticked.
TEST_F(Beenden, ASaveThatFailsKeepsTheProgramRunning) {
    platform.dataDir = folder.path / "gibt-es-nicht";
    onBeenden(g);
    onAufhoerenJa(g);
    EXPECT_FALSE(platform.quitCalled);
    EXPECT_FALSE(g.ui.frmAufhören.visible);
    EXPECT_EQ(g.s.Pause, 0);
    EXPECT_TRUE(g.ui.frmHinweis.visible);
    EXPECT_NE(g.ui.frmHinweis.lblHinweis.caption.find("konnte nicht gespeichert werden"),
              std::string::npos);

    EXPECT_FALSE(onHauptfensterSchliessen(g));
    EXPECT_FALSE(g.ui.frmAufhören.chkSpeichern.checked);
    EXPECT_TRUE(onHauptfensterSchliessen(g));
}

}  // namespace
}  // namespace wl
