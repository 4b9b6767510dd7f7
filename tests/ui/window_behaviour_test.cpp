// How the game's windows behave on the desktop: fixed main window, a clock before the first
// game, shortcuts from any window, notices that do not take the keyboard.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSizeGrip>

#include "core/game.h"
#include "core/notices.h"
#include "game/commands.h"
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
        auto* d = w->finde<QDialog>(QString::fromUtf8(name));
        ASSERT_NE(d, nullptr) << name;
        EXPECT_TRUE(d->testAttribute(Qt::WA_ShowWithoutActivating)) << name;
    }
    auto* hinweis = w->finde<QDialog>(QStringLiteral("frmHinweis"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_FALSE(hinweis->testAttribute(Qt::WA_ShowWithoutActivating));
}

// The about window waits centred on the screen at start, so it covers no menu.
TEST_F(Fenster, AboutWindowIsCentredOnTheScreenAtStart) {
    auto* about = w->finde<QDialog>(QStringLiteral("frmVamo"));
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(about->isVisible());
    const QPoint mitte = w->screen()->availableGeometry().center();
    const QPoint fenster = about->geometry().center();
    EXPECT_LE((mitte - fenster).manhattanLength(), 4);
}

// The lowest edge of a window's controls, in its inner area.
int untersteKante(const QDialog* d) {
    int unten = 0;
    for (const QWidget* c : d->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isVisibleTo(d) && !qobject_cast<const QSizeGrip*>(c))
            unten = std::max(unten, c->geometry().bottom() + 1);
    }
    return unten;
}

// The windows that stay on top are children of the main window; the ordinary ones (the
// information windows, the graph and the debrief) have no parent, so the desktop never keeps them
// above the main window, and the main window still owns them.
TEST_F(Fenster, InformationWindowsAreOrdinaryWindows) {
    const char* gewoehnlich[] = {"frmZugInfo",       "frmStreckenInfo", "frmGleisInfo",
                                 "frmGrafik",        "frmAuswertung",   "frmBildfahrplan",
                                 "frmSchichtbericht"};
    for (const char* name : gewoehnlich) {
        auto* d = w->finde<QDialog>(QString::fromUtf8(name));
        ASSERT_NE(d, nullptr) << name;
        EXPECT_EQ(d->parentWidget(), nullptr) << name;
        EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << name;
    }
    for (const char* name : {"frmHinweis", "frmFrage", "frmPause", "frmTeleFdl", "frmStörung"}) {
        auto* d = w->finde<QDialog>(QString::fromUtf8(name));
        ASSERT_NE(d, nullptr) << name;
        EXPECT_EQ(d->parentWidget(), w.get()) << name;
    }
    // Deleting the main window deletes the ordinary windows with it.
    QPointer<QDialog> zugInfo = w->finde<QDialog>(QStringLiteral("frmZugInfo"));
    w.reset();
    EXPECT_TRUE(zugInfo.isNull());
}

// A free window first goes beside the main window where it covers least of it, inside the screen.
TEST(FreierPlatz, BesideTheMainWindowWhereItCoversLeast) {
    struct Fall {
        QRect haupt, bildschirm;
        QSize groesse;
        int nummer;
        QPoint erwartet;
    };
    const QRect gross(0, 0, 1920, 1080);
    const QRect laptop(0, 0, 1366, 768);
    const Fall faelle[] = {
        // Room below the main window: straight under it.
        {QRect(100, 100, 897, 600), gross, QSize(600, 300), 0, QPoint(100, 700)},
        // The next free window a little further in.
        {QRect(100, 100, 897, 600), gross, QSize(600, 300), 1, QPoint(130, 730)},
        // No room below on a laptop: on the right, pushed back onto the screen.
        {QRect(0, 0, 897, 600), laptop, QSize(600, 400), 0, QPoint(766, 0)},
        // Main window on the right of the screen: on its left.
        {QRect(469, 0, 897, 600), laptop, QSize(400, 400), 0, QPoint(69, 0)},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(neben(f.haupt, f.groesse, f.bildschirm, f.nummer), f.erwartet)
            << f.nummer << " " << f.groesse.width();
}

// Each window keeps the place the player moved it to when it is shown again.
TEST_F(Fenster, WindowsKeepThePlaceThePlayerGaveThem) {
    onAboutOk(g);
    for (const char* name : {"frmStreckenInfo", "frmZugInfo", "frmHinweis"}) {
        const wl::Fenster* f = findeFenster(name);
        ASSERT_NE(f, nullptr) << name;
        f->modell(g.ui).visible = true;
        w->sync();
        auto* d = w->finde<QDialog>(QString::fromUtf8(name));
        ASSERT_NE(d, nullptr) << name;
        d->move(37, 41);
        f->modell(g.ui).visible = false;
        w->sync();
        f->modell(g.ui).visible = true;
        w->sync();
        EXPECT_EQ(d->pos(), QPoint(37, 41)) << name;
        f->modell(g.ui).visible = false;
        w->sync();
    }
}

// A window's height is its outer height, title bar and border (36 pixels) included: the notice
// at its four sizes is that much lower inside, and its button keeps the band it was drawn with
// (button top H - 1215, 375 twips high: 300 twips or 20 pixels under it).
TEST_F(Fenster, NoticeHeightsAreOuterHeights) {
    struct Fall {
        int hoehe;  // twips, outer
        int innen;  // pixels
    };
    for (Fall f : {Fall{2295, 117}, Fall{2535, 133}, Fall{2775, 149}, Fall{3135, 173}}) {
        zeigeHinweis(g, f.hoehe, "Ein Hinweis.");
        w->sync();
        auto* d = w->finde<QDialog>(QStringLiteral("frmHinweis"));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->height(), f.innen) << f.hoehe;
        EXPECT_EQ(d->height() - untersteKante(d), 20) << f.hoehe;
    }
}

// No fixed window has an empty band under its buttons, and none cuts a control off.
TEST_F(Fenster, NoWindowHasAnEmptyBandUnderItsButtons) {
    for (const wl::Fenster& f : fensterTabelle()) {
        if (f.name == "frmHaupt" || f.groesseVariabel)
            continue;
        f.modell(g.ui).visible = true;
        w->sync();
        const QString name = QString::fromUtf8(f.name.data(), qsizetype(f.name.size()));
        auto* d = w->finde<QDialog>(name);
        ASSERT_NE(d, nullptr) << f.name;
        const int band = d->height() - untersteKante(d);
        EXPECT_GE(band, 8) << f.name;
        EXPECT_LE(band, 20) << f.name;
        f.modell(g.ui).visible = false;
        w->sync();
    }
}

// An open window that went behind the main window comes to the front again when the player asks
// for it once more, by its menu entry or its button; raising it only when it appears left it there.
TEST_F(Fenster, AskingForAnOpenWindowAgainBringsItToTheFront) {
    onAboutOk(g);
    w->sync();
    const char* befehle[][2] = {
        {"mnuGleisInfo", "frmGleisInfo"}, {"cmdGleisInfo", "frmGleisInfo"},
        {"mnuZugInfo", "frmZugInfo"},     {"mnuBildfahrplan", "frmBildfahrplan"},
        {"mnuProtokoll", "frmProtokoll"}, {"mnuSchichtbericht", "frmSchichtbericht"},
    };
    for (const auto& [befehl, fenster] : befehle) {
        ASSERT_TRUE(bedienen(g, befehl)) << befehl;
        w->sync();
        auto* d = w->finde<QWidget>(QString::fromUtf8(fenster));
        ASSERT_NE(d, nullptr) << fenster;
        ASSERT_TRUE(d->isVisible()) << fenster;
        // The player works in the main window: the information window lies behind it.
        w->activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), w.get()) << befehl;
        ASSERT_TRUE(bedienen(g, befehl)) << befehl;
        w->sync();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), d) << befehl;
        EXPECT_TRUE(d->isVisible()) << befehl;
    }
}

}  // namespace
}  // namespace wl::ui
