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

// A shift of 400 ticks played in the window and recorded into `ordner`; the state and screen at
// its end.
std::string schichtAufnehmen(const fs::path& ordner) {
    const fs::path datei = ordner / kAufzeichnungDatei;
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
    return zustandAlsJson(g.s) + screenAlsJson(g.ui);
}

fs::path eigenerOrdner(const char* name) {
    const fs::path ordner =
        fs::temp_directory_path() /
        (std::string(name) + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    return ordner;
}

TEST(ReplayWindow, AShiftPlayedInTheWindowReplaysToTheSameState) {
    const fs::path ordner = eigenerOrdner("wendlinie-replay-window-");
    const std::string vorher = schichtAufnehmen(ordner);

    std::string fehler;
    auto a = aufzeichnungLesen(ordner / kAufzeichnungDatei, fehler);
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

// The game's --replay: the recorded shift plays in the window, paused at its start until the
// player starts it, and his own clicks do not reach the game meanwhile.
TEST(ReplayWindow, TheWindowPlaysARecordedShiftFromItsStart) {
    const fs::path ordner = eigenerOrdner("wendlinie-replay-play-");
    const std::string vorher = schichtAufnehmen(ordner);
    std::string fehler;
    auto a = aufzeichnungLesen(ordner / kAufzeichnungDatei, fehler);
    ASSERT_TRUE(a) << fehler;
    test::FakePlatform ordnerQuelle;
    sim::WiedergabePlattform p(*a, ordnerQuelle.folder);
    p.datenOrdner = ordner;
    Game h(p, a->seed);
    sim::wiedergabeBeginnen(p, h);
    MainWindow w(h);
    w.wiedergabeZeigen([&] { return sim::wiedergabeSchritt(p, h); });
    w.show();
    w.sync();
    EXPECT_FALSE(w.timer().isActive());
    EXPECT_TRUE(h.ui.frmVamo.visible);
    knopf(w, "frmVamo.cmdOk");  // the viewer's click: no game starts
    w.findChild<QScrollBar*>(QStringLiteral("hscSpeed"))->setValue(4);
    EXPECT_EQ(h.s.Spiel, 0);
    EXPECT_EQ(h.ui.hscSpeed.value, 1);

    auto* abspielen = w.findChild<QAction*>(QStringLiteral("mnuAbspielen"));
    ASSERT_NE(abspielen, nullptr);
    abspielen->trigger();
    EXPECT_TRUE(w.timer().isActive());
    int feuer = 0;
    while (w.timer().isActive() && feuer < 1000) {
        w.onTimer();
        ++feuer;
    }
    EXPECT_FALSE(w.timer().isActive());
    EXPECT_FALSE(abspielen->isEnabled());
    EXPECT_FALSE(p.ausDemTritt) << p.fehler;
    EXPECT_EQ(p.ticks, 400);
    EXPECT_EQ(zustandAlsJson(h.s) + screenAlsJson(h.ui), vorher);
    fs::remove_all(ordner);
}

}  // namespace
}  // namespace wl::ui
