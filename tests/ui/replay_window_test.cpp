// A shift played in the game window is recorded as the program records it, and the headless
// replay brings the game to the same state: the window's buttons, menus, check boxes and speed bar
// all pass through the one place that writes commands down.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QScrollBar>
#include <filesystem>

#include "core/game.h"
#include "game/aufzeichnung.h"
#include "game/dump.h"
#include "game/tick.h"
#include "game/windows.h"
#include "sim/wiedergabe.h"
#include "support/fake_platform.h"
#include "ui/main_window.h"

namespace wl::ui {
namespace {

namespace fs = std::filesystem;

void knopf(MainWindow& w, const char* name) {
    auto* b = w.findChild<QAbstractButton*>(QString::fromUtf8(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

TEST(ReplayWindow, AShiftPlayedInTheWindowReplaysToTheSameState) {
    const fs::path ordner = fs::temp_directory_path() /
                            ("wendlinie-replay-window-" +
                             std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(ordner);
    const fs::path datei = ordner / kAufzeichnungDatei;
    std::string vorher;
    {
        test::FakePlatform fake;
        fake.dataDir = ordner;
        fake.inputAnswers.push_back("Erika");  // the dispatcher's name at the start
        AufzeichnendePlattform rec(fake, datei, ordner / kAufzeichnungAlt, 7);
        Game g(rec, 7);
        programmStart(g);
        MainWindow w(g);
        w.show();
        knopf(w, "frmVamo.cmdOk");
        for (int i = 0; i < 400; ++i) {
            fake.advance(i % 5 == 0 ? 1.25 : 1.0);
            tick(g);
            w.sync();
            if (i == 5 && g.ui.frmStörung.visible)
                knopf(w, "frmStörung.cmdOK");
            if (i == 20)
                knopf(w, "chkVorm_Li1");
            if (i == 30)
                w.findChild<QScrollBar*>(QStringLiteral("hscSpeed"))->setValue(5);
            if (i == 90) {
                fake.inputAnswers.push_back(" 6401 ");
                w.findChild<QAction*>(QStringLiteral("mnuTelefon"))->trigger();
            }
            if (i == 91 && g.ui.frmTeleFdl.visible)
                knopf(w, "frmTeleFdl.cmdNO");
        }
        vorher = zustandAlsJson(g.s) + screenAlsJson(g.ui);
    }

    std::string fehler;
    auto a = aufzeichnungLesen(datei, fehler);
    ASSERT_TRUE(a) << fehler;
    test::FakePlatform ordnerQuelle;
    sim::WiedergabePlattform p(*a, ordnerQuelle.folder);
    p.datenOrdner = ordner;
    Game h(p, a->seed);
    sim::WiedergabeErgebnis r = sim::wiedergeben(p, h);
    EXPECT_TRUE(r.ok) << r.fehler;
    EXPECT_EQ(r.ticks, 400);
    EXPECT_EQ(zustandAlsJson(h.s) + screenAlsJson(h.ui), vorher);
    fs::remove_all(ordner);
}

}  // namespace
}  // namespace wl::ui
