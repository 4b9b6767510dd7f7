/*
 * Drives a freshly started program through its about window and its pause controls, and checks
 * what the about text says and leaves out. Each test builds its own Game and MainWindow right
 * after programmStart, without onAboutOk, so the about window is still showing when the window is
 * first synced. Widgets are looked up only after sync has copied the model into them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "core/game.h"
#include "game/windows.h"
#include "support/fake_platform.h"
#include "ui/main_window.h"

namespace wl::ui {
namespace {

// Searches every action below the window, menu entries included, and returns the first whose text
// matches exactly, or nullptr when none does.
QAction* findAction(QMainWindow& w, const QString& caption) {
    for (QAction* a : w.findChildren<QAction*>()) {
        if (a->text() == caption)
            return a;
    }
    return nullptr;
}

// Hidden buttons are skipped, so a caption shared with a closed window cannot match; nullptr when
// no visible button has it.
QPushButton* findButton(QWidget* root, const QString& caption) {
    for (QPushButton* b : root->findChildren<QPushButton*>()) {
        if (b->text() == caption && b->isVisible())
            return b;
    }
    return nullptr;
}

TEST(MainWindowStart, AboutWindowStartsAGameAndPauseStopsIt) {
    test::FakePlatform platform;
    Game g(platform);
    programmStart(g);
    MainWindow w(g);
    w.show();
    w.sync();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Wendlinie"));

    QPushButton* about = findButton(&w, QStringLiteral("Ein Hoch auf den Programmierer!"));
    ASSERT_NE(about, nullptr);
    about->click();
    // The click alone leaves Spiel at 2; only after the fake clock moves one second and onTimer
    // runs does the game reach 1.
    EXPECT_EQ(g.s.Spiel, 2);
    platform.advance(1);
    w.onTimer();
    EXPECT_EQ(g.s.Spiel, 1);

    QAction* pause = findAction(w, QStringLiteral("Pause"));
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->shortcut(), QKeySequence(Qt::Key_F1));
    pause->trigger();
    // The pause action sets Pause to 1 and opens the pause window, whose "Weiter geht's!" button
    // must then be visible.
    EXPECT_EQ(g.s.Pause, 1);
    QPushButton* weiter = findButton(&w, QStringLiteral("Weiter geht's!"));
    ASSERT_NE(weiter, nullptr);
    weiter->click();
    EXPECT_EQ(g.s.Pause, 0);
    EXPECT_FALSE(g.ui.frmPause.visible);
}

// The about window tells what the program is, its release and its licence, and invents no maker's
// address or web site.
TEST(MainWindowStart, AboutWindowNamesVersionAndLicence) {
    test::FakePlatform platform;
    Game g(platform);
    programmStart(g);
    MainWindow w(g);
    w.show();
    w.sync();
    QLabel* text = w.finde<QLabel>(QStringLiteral("lblVamoText"));
    ASSERT_NE(text, nullptr);
    // The text sits in a top-level window of its own, not in the main window, and that window's
    // title carries the release.
    ASSERT_NE(text->window(), &w);
    EXPECT_EQ(text->window()->windowTitle(), QStringLiteral("Wendlinie 1.3"));
    for (const char* teil : {"Stellwerks-Simulation", "Version 1.3.0", "GNU General Public License",
                             "Version 3 oder neuer"}) {
        EXPECT_TRUE(text->text().contains(QString::fromUtf8(teil))) << teil;
    }
    // Each of these must be absent, so no address or web link appears in the text.
    for (const char* teil : {"example", "Gera", "Am Stellwerk", "http", "www"})
        EXPECT_FALSE(text->text().contains(QString::fromUtf8(teil))) << teil;
}

}  // namespace
}  // namespace wl::ui
