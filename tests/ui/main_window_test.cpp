/*
 * Checks the main window against the game model: the menu layout and its shortcuts, picture
 * buttons that open and close the info windows, a click on a track label reaching the core, and a
 * display switch toggling its flag. The fixture starts a game past the about window, then builds
 * and shows the window. Tests change g.s or g.ui directly and call sync, with Anzeige first where
 * label texts must be recomputed, before they read any widget.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "core/game.h"
#include "display/refresh.h"
#include "game/windows.h"
#include "support/fake_platform.h"
#include "ui/main_window.h"

namespace wl::ui {
namespace {

struct MainWindowFixture : ::testing::Test {
    test::FakePlatform platform;
    Game g{platform};
    std::unique_ptr<MainWindow> w;

    void SetUp() override {
        programmStart(g);
        onAboutOk(g);
        w = std::make_unique<MainWindow>(g);
        w->show();
        w->sync();
    }
    // Looks a child up by its object name through finde; the result may be null and is checked by
    // each caller.
    template <class T>
    T* child(const char* name) {
        return w->finde<T>(QString::fromUtf8(name));
    }
    // Matches the exact caption among all buttons without checking visibility, so the first of
    // several buttons sharing a caption is returned; nullptr when none has it.
    QPushButton* button(const char* caption) {
        for (QPushButton* b : w->findeAlle<QPushButton>()) {
            if (b->text() == QString::fromUtf8(caption))
                return b;
        }
        return nullptr;
    }
    // Only a press is sent, two pixels in from the top left and mapped to global coordinates as
    // well; the tests rely on the press alone reaching the target.
    void click(QWidget* target) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2),
                          target->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
};

TEST_F(MainWindowFixture, MenuBarHasEveryEntryWithItsShortcut) {
    struct Entry {
        const char* menu;
        const char* caption;
        QKeySequence key;
    };
    // Order matters: the list is compared index by index with the menu bar's menus and their
    // entries as displayed, and an entry without a shortcut expects an empty QKeySequence.
    const Entry expected[] = {
        {"Spiel", "Pause", QKeySequence(Qt::Key_F1)},
        {"Spiel", "Neu starten", QKeySequence(Qt::Key_F3)},
        {"Spiel", "Spiel speichern", QKeySequence(Qt::Key_F5)},
        {"Spiel", "Spiel laden", QKeySequence(Qt::Key_F8)},
        {"Spiel", "Beenden", QKeySequence(Qt::Key_Delete)},
        {"Aktion", "Verbindung mit Lokführer", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"Aktion", "Nothalt (alle Züge anhalten)", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"Aktion", "Entstörung", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"Aktion", "Automatik", QKeySequence()},
        {"Anzeige", "Vormeldungs-Anzeige", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"Anzeige", "Ausfahrt-Fenster", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"Anzeige", "Zug-Markierung", QKeySequence(Qt::CTRL | Qt::Key_M)},
        {"Anzeige", "Bestenliste", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"Anzeige", "Protokoll", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"Anzeige", "Vergrößern", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"Anzeige", "Verkleinern", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {"Anzeige", "Normalgröße", QKeySequence(Qt::CTRL | Qt::Key_0)},
        {"Info", "Fahrplan-Details", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"Info", "Strecken-Details", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Info", "Gleis-Informationen", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"Info", "Grafische Übersicht", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {"Info", "Auswertung", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"Info", "Bildfahrplan", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"Info", "Schichtbericht", QKeySequence(Qt::CTRL | Qt::Key_D)},
        {"Hilfe", "Über Wendlinie", QKeySequence(Qt::Key_F9)},
        {"Hilfe", "Erklärungen und Online-Hilfe", QKeySequence(Qt::Key_F12)},
    };
    struct Found {
        QString menu, caption;
        QKeySequence key;
    };
    std::vector<Found> found;
    // Each top-level action is a menu title; its entries are collected in display order with
    // separators dropped, so separators never shift the indices.
    for (QAction* m : w->menuBar()->actions()) {
        for (QAction* a : m->menu()->actions()) {
            if (!a->isSeparator())
                found.push_back({m->text(), a->text(), a->shortcut()});
        }
    }
    // The counts are checked first, which stops the test before the loop could index past either
    // array; an extra or a missing entry fails here.
    ASSERT_EQ(found.size(), std::size(expected));
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].menu, QString::fromUtf8(expected[i].menu));
        EXPECT_EQ(found[i].caption, QString::fromUtf8(expected[i].caption));
        EXPECT_EQ(found[i].key, expected[i].key) << expected[i].caption;
    }
}

TEST_F(MainWindowFixture, PictureButtonsOpenWindowsAndTheirButtonsCloseThem) {
    // model points into g.ui at the window the button should open, and close is the caption of
    // that window's own dismiss button.
    struct Case {
        const char* button;
        const char* tip;
        const Window* model;
        const char* close;
    } cases[] = {
        {"cmdZugInfo", "Fahrplan-Details", &g.ui.frmZugInfo,
         "Okay, jetzt weis ich vollkommen Bescheid!"},
        {"cmdStreckenInfo", "Strecken-Details", &g.ui.frmStreckenInfo,
         "Okay, jetzt bin ich vollständig informiert!"},
        {"cmdGleisInfo", "Gleis-Informationen", &g.ui.frmGleisInfo,
         "Okay, jetzt habe ich den Durchblick!"},
        {"cmdGrafik", "Grafische Übersicht", &g.ui.frmGrafik,
         "Okay, jetzt habe ich genug gesehen!"},
        {"cmdAuswertung", "Auswertung", &g.ui.frmAuswertung, "Okay, das war genug Statistik!"},
    };
    for (const Case& c : cases) {
        auto* b = child<QToolButton>(c.button);
        ASSERT_NE(b, nullptr) << c.button;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(c.tip));
        b->click();
        EXPECT_TRUE(c.model->visible) << c.button;
        // The close captions differ from window to window, so the first button with that caption
        // belongs to the window just opened.
        QPushButton* ok = button(c.close);
        ASSERT_NE(ok, nullptr) << c.close;
        EXPECT_TRUE(ok->isVisible());
        // The dismiss button's top-level window must carry the model's caption, which shows that
        // the Qt window was built from that model.
        EXPECT_EQ(ok->window()->windowTitle(), QString::fromStdString(c.model->caption));
        ok->click();
        EXPECT_FALSE(c.model->visible);
        EXPECT_FALSE(ok->isVisible());
    }

    // The pause and end buttons open no info window: pause sets Pause to 1 and shows the pause
    // window, end shows the question about quitting.
    child<QToolButton>("cmdPause")->click();
    EXPECT_EQ(g.s.Pause, 1);
    EXPECT_TRUE(g.ui.frmPause.visible);
    child<QToolButton>("cmdEnde")->click();
    EXPECT_TRUE(g.ui.frmAufhören.visible);
}

TEST_F(MainWindowFixture, TrackLabelClickReachesTheCoreAndLabelsFollowTheModel) {
    auto* gleis01 = child<QLabel>("Gleis01");
    ASSERT_NE(gleis01, nullptr);
    click(gleis01);
    EXPECT_EQ(platform.beeps, 1);  // nothing to set in front of Röppisch

    // A train in slot 21 stands on track 12 in direction 1 with a delay of 5; Anzeige recomputes
    // the labels and sync copies them, so the label ends in "+05" and is drawn in red.
    g.s.GleisZug[12] = 21;
    g.s.GleisRicht[12] = 1;
    g.s.ZugVersp[21] = 5;
    Anzeige(g);
    w->sync();
    auto* gleis12 = child<QLabel>("Gleis12");
    ASSERT_NE(gleis12, nullptr);
    EXPECT_EQ(gleis12->text(), QStringLiteral("3051>+05"));
    EXPECT_EQ(gleis12->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(MainWindowFixture, DisplaySwitchesToggleTheirFlags) {
    QAction* markierung = nullptr;
    for (QAction* a : w->findChildren<QAction*>()) {
        if (a->text() == QStringLiteral("Zug-Markierung"))
            markierung = a;
    }
    ASSERT_NE(markierung, nullptr);
    // Helfer[5] holds the train-marking flag; one trigger changes it and the check state follows
    // it being 1, and a second trigger restores the value found at the start.
    const int vorher = g.s.Helfer[5];
    markierung->trigger();
    EXPECT_NE(g.s.Helfer[5], vorher);
    EXPECT_EQ(markierung->isChecked(), g.s.Helfer[5] == 1);
    markierung->trigger();
    EXPECT_EQ(g.s.Helfer[5], vorher);
}

}  // namespace
}  // namespace wl::ui
