// How the game's windows behave on the desktop: fixed main window, a clock before the first
// game, shortcuts from any window, notices that do not take the keyboard.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QScreen>

#include "core/game.h"
#include "game/windows.h"
#include "support/fake_platform.h"
#include "ui/main_window.h"

namespace wl::ui {
namespace {

struct Fenster : ::testing::Test {
    test::FakePlatform platform;
    Game g{platform};
    std::unique_ptr<MainWindow> w;
    void SetUp() override {
        programmStart(g);
        w = std::make_unique<MainWindow>(g);
        w->show();
        w->sync();
    }
};

TEST_F(Fenster, MainWindowHasAFixedSizeAndTheClockShowsTheShiftsStart) {
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(g.ui.lblUhr.caption, "04:00:00");
}

// Every menu shortcut answers wherever the focus is, not only in the main window.
TEST_F(Fenster, ShortcutsWorkFromEveryWindow) {
    for (QAction* a : w->findChildren<QAction*>()) {
        if (!a->shortcut().isEmpty()) {
            EXPECT_EQ(a->shortcutContext(), Qt::ApplicationShortcut) << a->text().toStdString();
        }
    }
}

// The announcement and exit notices appear while the player works elsewhere: they must not take
// the keyboard from him.
TEST_F(Fenster, NoticesThatComeByThemselvesDoNotTakeTheFocus) {
    for (const char* name : {"frmVormeldung", "frmAusfahrt"}) {
        auto* d = w->findChild<QDialog*>(QString::fromUtf8(name));
        ASSERT_NE(d, nullptr) << name;
        EXPECT_TRUE(d->testAttribute(Qt::WA_ShowWithoutActivating)) << name;
    }
    auto* hinweis = w->findChild<QDialog*>(QStringLiteral("frmHinweis"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_FALSE(hinweis->testAttribute(Qt::WA_ShowWithoutActivating));
}

// The about window waits centred on the screen at start, so it covers no menu.
TEST_F(Fenster, AboutWindowIsCentredOnTheScreenAtStart) {
    auto* about = w->findChild<QDialog*>(QStringLiteral("frmVamo"));
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(about->isVisible());
    const QPoint mitte = w->screen()->availableGeometry().center();
    const QPoint fenster = about->geometry().center();
    EXPECT_LE((mitte - fenster).manhattanLength(), 4);
}

}  // namespace
}  // namespace wl::ui
