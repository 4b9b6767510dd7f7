// What the game remembers between runs: the zoom step, the speed and the places of the main window
// and of the freely placed windows come back after a restart; a place on a screen that is gone
// and a zoom step the game does not have are not taken.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include "core/game.h"
#include "game/tick.h"
#include "game/windows.h"
#include "support/fake_platform.h"
#include "ui/einstellungen.h"
#include "ui/main_window.h"

namespace wl::ui {
namespace {

void ausloesen(MainWindow& w, const char* name) {
    auto* a = w.findChild<QAction*>(QString::fromUtf8(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
}

TEST(Einstellungen, ZoomSpeedAndWindowPlacesComeBackAfterARestart) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = ordner.filePath(QStringLiteral("wendlinie.conf"));
    const QRect bildschirm = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint hauptPlatz = bildschirm.topLeft() + QPoint(37, 21);
    const QPoint infoPlatz = bildschirm.topLeft() + QPoint(111, 77);
    {
        test::FakePlatform p;
        Game g(p);
        programmStart(g);
        MainWindow w(g);
        w.show();
        w.sync();
        w.finde<QAbstractButton>(QStringLiteral("frmVamo.cmdOk"))->click();
        ausloesen(w, "mnuNormalgröße");
        ausloesen(w, "mnuVergrößern");  // 125 %
        ausloesen(w, "mnuVergrößern");  // 150 %
        ausloesen(w, "mnuGleisInfo");
        w.sync();
        QWidget* info = w.finde<QWidget>(QStringLiteral("frmGleisInfo"));
        ASSERT_NE(info, nullptr);
        info->move(infoPlatz);
        w.move(hauptPlatz);
        g.ui.hscSpeed.value = 4;
        QSettings s(datei, QSettings::IniFormat);
        einstellungenSichern(s, w, g);
    }
    test::FakePlatform p;
    Game g(p);
    programmStart(g);
    MainWindow w(g);
    QSettings s(datei, QSettings::IniFormat);
    einstellungenLaden(s, w, g);
    EXPECT_EQ(g.ui.zoom, 150);
    w.show();
    w.sync();
    EXPECT_EQ(w.pos(), hauptPlatz);
    // The new game starts at the speed the player last played.
    w.finde<QAbstractButton>(QStringLiteral("frmVamo.cmdOk"))->click();
    p.advance(1);
    w.onTimer();
    EXPECT_EQ(g.s.Spiel, 1);
    EXPECT_EQ(g.ui.hscSpeed.value, 4);
    // The information window opens where the player left it, not beside the main window.
    ausloesen(w, "mnuGleisInfo");
    w.sync();
    EXPECT_EQ(w.finde<QWidget>(QStringLiteral("frmGleisInfo"))->pos(), infoPlatz);
}

TEST(Einstellungen, WhatNoLongerFitsIsLeftAlone) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QSettings s(ordner.filePath(QStringLiteral("wendlinie.conf")), QSettings::IniFormat);
    s.setValue(QStringLiteral("zoom"), 130);
    s.setValue(QStringLiteral("geschwindigkeit"), 9);
    s.setValue(QStringLiteral("fenster/frmGleisInfo"), QPoint(-30000, -30000));
    // A centred window keeps being centred: its place is not the player's.
    s.setValue(QStringLiteral("fenster/frmHinweis"), QPoint(5, 5));
    test::FakePlatform p;
    Game g(p);
    programmStart(g);
    g.ui.zoom = 75;
    MainWindow w(g);
    einstellungenLaden(s, w, g);
    EXPECT_EQ(g.ui.zoom, 75);
    EXPECT_FALSE(w.finde<QWidget>(QStringLiteral("frmGleisInfo"))->testAttribute(Qt::WA_Moved));
    EXPECT_FALSE(w.finde<QWidget>(QStringLiteral("frmHinweis"))->testAttribute(Qt::WA_Moved));
    w.finde<QAbstractButton>(QStringLiteral("frmVamo.cmdOk"))->click();
    p.advance(1);
    w.onTimer();
    EXPECT_EQ(g.s.Spiel, 1);
    EXPECT_EQ(g.ui.hscSpeed.value, 1);
}

}  // namespace
}  // namespace wl::ui
