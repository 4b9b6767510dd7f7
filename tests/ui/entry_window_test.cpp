/*
 * Drives the entry dialog EntryWindow inside MainWindow: it opens from onGleisClicked or a click
 * on a track label, shows its texts and four track options, and writes the player's answer into
 * g.ui.frmEinfahrt.cmdOK.tag, "1" for Return and "2" for Escape or the frame. Each test then calls
 * pass() so the interlocking steps turn that answer into FahrStr values. The helpers find widgets
 * by caption or text and send synthetic mouse and key events straight to them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "core/game.h"
#include "game/windows.h"
#include "interlocking/interlocking.h"
#include "support/fake_platform.h"
#include "ui/entry_window.h"
#include "ui/main_window.h"

namespace wl::ui {
namespace {

QPushButton* button(QWidget* root, const QString& caption) {
    for (QPushButton* b : root->findChildren<QPushButton*>()) {
        // Exact caption match; the first such button is returned, null if none.
        if (b->text() == caption)
            return b;
    }
    return nullptr;
}

bool showsLabel(QWidget* root, const QString& text) {
    for (QLabel* l : root->findChildren<QLabel*>()) {
        // Hidden labels do not count, so the text of a closed window cannot match.
        if (l->text() == text && l->isVisible())
            return true;
    }
    return false;
}

// The diagram's label of a track, found by its name or, while it shows no train, its caption.
QLabel* trackLabel(QWidget* root, const QString& name, const QString& caption) {
    for (QLabel* l : root->findChildren<QLabel*>()) {
        // Either test suffices; the first label matching by name or by caption wins.
        if (l->objectName() == name || l->text() == caption)
            return l;
    }
    return nullptr;
}

void leftClick(QWidget* w) {
    // Press then release at the widget's centre; the release carries Qt::NoButton since no button
    // is held after it.
    const QPointF mitte(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(mitte);
    QMouseEvent press(QEvent::MouseButtonPress, mitte, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, mitte, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void key(QWidget* w, int k) {
    // Only a press is sent, no release.
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

struct EntryWindowTest : ::testing::Test {
    test::FakePlatform platform;
    Game g{platform};

    void SetUp() override {
        programmStart(g);
        // The game state is set directly, Spiel 1 and Pause 0 with frmVamo hidden, rather than
        // reached by ticks.
        g.s.Spiel = 1;
        g.s.Pause = 0;
        g.ui.frmVamo.visible = false;
        g.s.GleisZug[2] = kReserviert;  // a train from Röppisch is on its way to Debschwitz
        g.s.GleisRicht[2] = 1;
    }
    void pass() {
        // The three interlocking steps in this order, request, points, signals; FahrStr is only
        // checked after them.
        Fahrstrassenanforderung(g);
        Weichen(g);
        Signale(g);
    }
};

TEST_F(EntryWindowTest, OpensWithTheGamesTextsAndSetsTheRouteOnEnter) {
    MainWindow w(g);
    w.show();
    w.sync();
    auto* dlg = w.findChild<EntryWindow*>();
    // The dialog exists, hidden, before any track is clicked.
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->isVisible());

    onGleisClicked(g, 2);
    w.sync();
    ASSERT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->isModal());
    EXPECT_TRUE(dlg->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Einfahrt stellen"));
    EXPECT_TRUE(showsLabel(dlg, QStringLiteral("In welches Gleis möchtest du den Zug fahren?")));

    QList<QRadioButton*> opts = dlg->findChildren<QRadioButton*>();
    ASSERT_EQ(opts.size(), 4);
    const QString texte[] = {
        QStringLiteral(" Gleis 1: 660 Meter mit Bahnsteig"),
        QStringLiteral(" Gleis 2: 660 Meter mit Bahnsteig"),
        QStringLiteral(" Gleis 3: 700 Meter ohne Bahnsteig"),
        QStringLiteral(" Gleis 4: (nicht verfügbar)"),
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(opts[i]->text(), texte[i]);
        EXPECT_FALSE(opts[i]->isChecked());
        EXPECT_EQ(opts[i]->isEnabled(), i < 3);
    }
    QPushButton* ok = button(dlg, QStringLiteral("Einfahrt stellen!"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    ASSERT_NE(button(dlg, QStringLiteral("Nee, doch nicht")), nullptr);

    // The list is zero-based but optGleis is not: opts[1], the button for Gleis 2, selects
    // optGleis[2].
    opts[1]->click();
    EXPECT_TRUE(g.ui.frmEinfahrt.optGleis[2].selected);
    // Return fires the default button, "Einfahrt stellen!", which leaves tag "1" and hides the
    // dialog.
    key(dlg, Qt::Key_Return);
    EXPECT_EQ(g.ui.frmEinfahrt.cmdOK.tag, "1");
    EXPECT_FALSE(dlg->isVisible());
    pass();
    EXPECT_EQ(g.s.FahrStr[12], 1);
    EXPECT_EQ(g.s.FahrStr[2], 1);

    // A second click on the line track asks whether the entry is to be taken back.
    onGleisClicked(g, 2);
    w.sync();
    EXPECT_TRUE(showsLabel(&w, QStringLiteral("Willst du die Einfahrt wirklich zurücknehmen? Unter "
                                              "Umständen kann das schwerwiegende Folgen haben!")));
    // The question is found on the main window, not in dlg.
    QPushButton* ja = button(&w, QStringLiteral("Selbstverständlich!"));
    ASSERT_NE(ja, nullptr);
    ja->click();
    pass();
    EXPECT_EQ(g.s.FahrStr[2], 0);
    EXPECT_EQ(g.s.FahrStr[12], 0);
}

TEST_F(EntryWindowTest, AClickOnTheDiagramOpensTheDialogAndAnIdleOneBeeps) {
    MainWindow w(g);
    w.show();
    w.sync();
    QLabel* gleis02 = trackLabel(&w, QStringLiteral("Gleis02"), QStringLiteral("Gleis 02"));
    QLabel* gleis01 = trackLabel(&w, QStringLiteral("Gleis01"), QStringLiteral("Gleis 01"));
    ASSERT_NE(gleis02, nullptr);
    ASSERT_NE(gleis01, nullptr);
    // Track 1 gets nothing in SetUp, so its click only beeps; track 2 then opens the dialog
    // without a second beep and sets FahrStr[0] to 2.
    leftClick(gleis01);
    EXPECT_EQ(platform.beeps, 1);
    leftClick(gleis02);
    auto* dlg = w.findChild<EntryWindow*>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(g.s.FahrStr[0], 2);
    EXPECT_EQ(platform.beeps, 1);
}

TEST_F(EntryWindowTest, EscapeAndTheFrameAnswerNo) {
    MainWindow w(g);
    w.show();
    auto* dlg = w.findChild<EntryWindow*>();
    ASSERT_NE(dlg, nullptr);

    onGleisClicked(g, 2);
    w.sync();
    ASSERT_TRUE(dlg->isVisible());
    // Escape answers like "Nee, doch nicht": tag "2", and after pass() no route is set.
    key(dlg, Qt::Key_Escape);
    EXPECT_EQ(g.ui.frmEinfahrt.cmdOK.tag, "2");
    EXPECT_FALSE(dlg->isVisible());
    pass();
    EXPECT_EQ(g.s.FahrStr[0], 0);

    onGleisClicked(g, 2);
    w.sync();
    ASSERT_TRUE(dlg->isVisible());
    // Closing by the frame gives the same answer as Escape.
    dlg->close();
    EXPECT_EQ(g.ui.frmEinfahrt.cmdOK.tag, "2");
    EXPECT_FALSE(dlg->isVisible());
    pass();
    EXPECT_EQ(g.s.FahrStr[0], 0);
    EXPECT_EQ(g.s.FahrStr[2], 0);
}

}  // namespace
}  // namespace wl::ui
