#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

#include "core/game.h"
#include "core/notices.h"
#include "game/windows.h"
#include "scoring/bewertung.h"
#include "support/fake_platform.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

namespace wl::ui {
namespace {

struct Rueckmeldung : ::testing::Test {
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
    QAction* menu(const char* name) { return w->finde<QAction>(QString::fromUtf8(name)); }
    void click(QWidget* target) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2),
                          target->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
};

// An exit asked for while the line ahead is taken: the beep, the clicked label flashes, and the
// line under the diagram says which track is in the way. The game itself is left as it was.
TEST_F(Rueckmeldung, RefusedExitFlashesItsLabelAndSaysWhy) {
    g.s.GleisZug[12] = 20;  // a train in Debschwitz 12 towards Langenberg
    g.s.GleisRicht[12] = 1;
    g.s.GleisZug[3] = 70;  // the line beyond still taken by a train coming the other way
    g.s.GleisRicht[3] = 2;
    w->sync();
    auto* gleis12 = w->finde<QLabel>(QStringLiteral("Gleis12"));
    auto* grund = w->finde<QLabel>(QStringLiteral("lblGrund"));
    ASSERT_NE(gleis12, nullptr);
    ASSERT_NE(grund, nullptr);
    EXPECT_FALSE(grund->isVisible());

    click(gleis12);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(g.s.FahrStr[0], 0);
    EXPECT_EQ(g.s.Ausfahrt, 0);
    EXPECT_TRUE(grund->isVisible());
    EXPECT_EQ(grund->text(), QString::fromUtf8("Gleis 03 ist noch belegt."));
    EXPECT_TRUE(gleis12->autoFillBackground());
    EXPECT_EQ(gleis12->palette().color(QPalette::Window).red(), 0xFF);

    // Once the line is free the same click sets the exit, and nothing is refused.
    g.s.GleisZug[3] = 0;
    g.s.GleisRicht[3] = 0;
    click(gleis12);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(g.s.Ausfahrt, 1);
}

// The log window opens from the menu and shows every booking of points with its account, train
// and reason, and the notice that came with it; a later booking is added at the bottom.
TEST_F(Rueckmeldung, LogWindowShowsTheBookings) {
    QAction* protokoll = nullptr;
    for (QAction* a : w->findeAlle<QAction>()) {
        if (a->text() == QString::fromUtf8("Protokoll"))
            protokoll = a;
    }
    ASSERT_NE(protokoll, nullptr);
    EXPECT_EQ(protokoll->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    protokoll->trigger();
    auto* fenster = w->finde<QWidget>(QStringLiteral("frmProtokoll"));
    auto* text = w->finde<QPlainTextEdit>(QStringLiteral("txtProtokoll"));
    ASSERT_NE(fenster, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_TRUE(fenster->isWindow());

    // A regional train stops in Zwötzen 24, which has no platform.
    State& s = g.s;
    s.Spiel = 1;
    s.ZeitZeit = 400;
    s.ZeitWert = 400 * 60;
    s.ZugNr[50] = 6450;
    s.ZugRicht[50] = 1;
    s.ZugStatus[50] = 4;
    s.ZugGleis[50] = 24;
    s.GleisZug[24] = 50;
    s.ZugHaltZeit[50] = s.ZeitWert - 30;
    s.ZugBf2[50] = 400;
    ZugBewertung(g);
    w->sync();
    const QString inhalt = text->toPlainText();
    EXPECT_TRUE(inhalt.contains(QString::fromUtf8(
        "06:40:00  Strafpunkte für Reisezüge in Gleisen ohne Bahnsteig: +3 (Zug 6450) – Gleis 24 "
        "hat keinen Bahnsteig")))
        << inhalt.toStdString();
    EXPECT_TRUE(inhalt.contains(QString::fromUtf8("Hinweis: Der Zug 6450 muß etwas länger")));

    s.ZeitWert += 75;
    punkteBuchen(g, Konto::StrGl, 2, 50, "Fernzug nicht in Gleis 22");
    w->sync();
    EXPECT_TRUE(text->toPlainText().endsWith(QString::fromUtf8(
        "06:41:15  Strafpunkte für unnötige Gleiswechsel: +2 (Zug 6450) – Fernzug nicht in "
        "Gleis 22")));

    w->finde<QPushButton>(QStringLiteral("frmProtokoll.cmdSchliessen"))->click();
    EXPECT_FALSE(fenster->isVisible());
}

// A picture button whose command is refused with a beep shows it as a refused label does: its
// face flashes red and the line under the diagram says why. The same command from the menu has
// no control to flash; the line alone says why, and the button's face is its own again.
TEST_F(Rueckmeldung, RefusedPictureButtonFlashesAndSaysWhy) {
    struct Fall {
        const char* knopf;
        const char* menue;
        void (*vorher)(Game&);
        const char* grund;
    } faelle[] = {
        {"cmdNothalt", "mnuNothalt", [](Game& g) { g.s.Nothalt = 2; }, "Der Nothalt läuft schon."},
        {"cmdTelefon", "mnuTelefon", [](Game& g) { g.ui.frmTeleFdl.tag = "1"; },
         "Der Lokführer führt deine letzte Anweisung noch aus."},
    };
    auto* grund = w->finde<QLabel>(QStringLiteral("lblGrund"));
    ASSERT_NE(grund, nullptr);
    const QColor gesicht = w->centralWidget()->palette().color(QPalette::Button);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        f.vorher(g);
        w->sync();
        auto* knopf = w->finde<QToolButton>(QString::fromUtf8(f.knopf));
        ASSERT_NE(knopf, nullptr);
        const int beeps = platform.beeps;
        knopf->click();
        EXPECT_EQ(platform.beeps, beeps + 1);
        EXPECT_EQ(g.ui.ablehnung.steuerung, f.knopf);
        EXPECT_TRUE(grund->isVisible());
        EXPECT_EQ(grund->text(), QString::fromUtf8(f.grund));
        EXPECT_EQ(knopf->palette().color(QPalette::Button), QColor(0xFF, 0x60, 0x60));
        // And the style draws it: the face beside the picture is red.
        const QImage bild = knopf->grab().toImage();
        const QColor flaeche = bild.pixelColor(6, bild.height() / 2);
        EXPECT_GT(flaeche.red(), flaeche.green() + 60) << flaeche.name().toStdString();

        menu(f.menue)->trigger();
        EXPECT_EQ(platform.beeps, beeps + 2);
        EXPECT_EQ(g.ui.ablehnung.steuerung, "");
        EXPECT_EQ(grund->text(), QString::fromUtf8(f.grund));
        EXPECT_EQ(knopf->palette().color(QPalette::Button), gesicht);
    }
}

// Zoom steps from 75 to 200 per cent: every control grows with its font, the window stays fixed
// at each step, and 100 % gives back the drawn size.
TEST_F(Rueckmeldung, ZoomStepsKeepTheWindowFixed) {
    auto* gleis12 = w->finde<QLabel>(QStringLiteral("Gleis12"));
    ASSERT_NE(gleis12, nullptr);
    const QSize normal = w->size();
    const QRect gleisNormal = gleis12->geometry();
    const double punktNormal = gleis12->font().pointSizeF();
    EXPECT_EQ(w->minimumSize(), w->maximumSize());

    struct Schritt {
        const char* befehl;
        int zoom;
    } schritte[] = {
        {"mnuVergrößern", 125}, {"mnuVergrößern", 150}, {"mnuVergrößern", 175},
        {"mnuVergrößern", 200}, {"mnuVergrößern", 200}, {"mnuNormalgröße", 100},
        {"mnuVerkleinern", 75}, {"mnuVerkleinern", 75},
    };
    for (const Schritt& sch : schritte) {
        SCOPED_TRACE(std::string(sch.befehl) + " " + std::to_string(sch.zoom));
        QAction* a = menu(sch.befehl);
        ASSERT_NE(a, nullptr);
        a->trigger();
        EXPECT_EQ(g.ui.zoom, sch.zoom);
        const double z = sch.zoom / 100.0;
        EXPECT_EQ(gleis12->geometry(),
                  QRect(qRound(gleisNormal.x() * z), qRound(gleisNormal.y() * z),
                        qRound(gleisNormal.width() * z), qRound(gleisNormal.height() * z)));
        EXPECT_DOUBLE_EQ(gleis12->font().pointSizeF(), punktNormal * z);
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
        EXPECT_EQ(w->size(), w->minimumSize());
        EXPECT_NEAR(w->width(), normal.width() * z, 2);
    }
    menu("mnuNormalgröße")->trigger();
    EXPECT_EQ(w->size(), normal);
    EXPECT_EQ(gleis12->geometry(), gleisNormal);

    EXPECT_EQ(menu("mnuVergrößern")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    EXPECT_EQ(menu("mnuVerkleinern")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(menu("mnuNormalgröße")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
}

// The dialogs are drawn at the zoom step too: the small notice (4935 x 2295 twips outside, its
// button 3735 x 375 at 600, 1080) is half as large again at 150 %, its text in a font half as
// large again, crisp rather than an enlarged picture; bold captions keep their weight; each step
// keeps the window fixed, and 100 % gives back the drawn size.
TEST_F(Rueckmeldung, DialogsAreDrawnAtTheZoomStep) {
    zeigeHinweis(g, 2295, "Ein Hinweis.");
    g.ui.frmTeleFdl.visible = true;
    w->sync();
    auto* hinweis = w->finde<QDialog>(QStringLiteral("frmHinweis"));
    auto* ok = w->finde<QPushButton>(QStringLiteral("frmHinweis.cmdOk"));
    auto* telefon = w->finde<QDialog>(QStringLiteral("frmTeleFdl"));
    ASSERT_TRUE(hinweis && ok && telefon);
    const double punkt = hinweis->font().pointSizeF();
    QLabel* fett = nullptr;
    for (QLabel* l : telefon->findChildren<QLabel*>()) {
        if (l->font().bold() && !fett)
            fett = l;
    }
    ASSERT_NE(fett, nullptr);
    const double fettPunkt = fett->font().pointSizeF();
    auto* protokoll = w->finde<QWidget>(QStringLiteral("txtProtokoll"));
    ASSERT_NE(protokoll, nullptr);
    const double protokollPunkt = protokoll->font().pointSizeF();

    struct Schritt {
        const char* befehl;
        int mal;
        int zoom;
    } schritte[] = {{"mnuVerkleinern", 1, 75},
                    {"mnuNormalgröße", 1, 100},
                    {"mnuVergrößern", 2, 150},
                    {"mnuVergrößern", 2, 200},
                    {"mnuNormalgröße", 1, 100}};
    for (const Schritt& sch : schritte) {
        SCOPED_TRACE(sch.zoom);
        for (int i = 0; i < sch.mal; ++i)
            menu(sch.befehl)->trigger();
        ASSERT_EQ(g.ui.zoom, sch.zoom);
        const double z = sch.zoom / 100.0;
        // The inner area: 4935 twips wide, the outer 2295 less the 540 of title bar and border.
        EXPECT_NEAR(hinweis->width(), 4935 / 15.0 * z, 1);
        EXPECT_NEAR(hinweis->height(), (2295 - 540) / 15.0 * z, 1);
        EXPECT_EQ(hinweis->minimumSize(), hinweis->maximumSize());
        EXPECT_NEAR(ok->x(), 600 / 15.0 * z, 1);
        EXPECT_NEAR(ok->y(), (2295 - 1215) / 15.0 * z, 1);
        EXPECT_NEAR(ok->width(), 3735 / 15.0 * z, 1);
        EXPECT_NEAR(ok->height(), 375 / 15.0 * z, 1);
        EXPECT_DOUBLE_EQ(ok->font().pointSizeF(), punkt * z);
        EXPECT_DOUBLE_EQ(fett->font().pointSizeF(), fettPunkt * z);
        EXPECT_TRUE(fett->font().bold());
        EXPECT_DOUBLE_EQ(protokoll->font().pointSizeF(), protokollPunkt * z);
        EXPECT_EQ(telefon->minimumSize(), telefon->maximumSize());
    }
    EXPECT_EQ(hinweis->size(), QSize(329, 117));
}

// A window open while the zoom changes keeps its centre: the notice, which opens in the middle
// of the main window, is still there at 150 % and back at 100 %.
TEST_F(Rueckmeldung, AnOpenWindowKeepsItsCentreAcrossZoomSteps) {
    zeigeHinweis(g, 2295, "Ein Hinweis.");
    w->sync();
    auto* hinweis = w->finde<QDialog>(QStringLiteral("frmHinweis"));
    ASSERT_NE(hinweis, nullptr);
    ASSERT_TRUE(hinweis->isVisible());
    const QSize klein = hinweis->size();
    const QPoint mitte = hinweis->frameGeometry().center();
    for (const char* befehl : {"mnuVergrößern", "mnuVergrößern", "mnuNormalgröße"}) {
        SCOPED_TRACE(befehl);
        menu(befehl)->trigger();
        const QPoint jetzt = hinweis->frameGeometry().center();
        EXPECT_LE(std::abs(jetzt.x() - mitte.x()), 1);
        EXPECT_LE(std::abs(jetzt.y() - mitte.y()), 1);
    }
    EXPECT_EQ(hinweis->size(), klein);
}

// The input and message boxes write as large as the windows at the zoom step.
TEST_F(Rueckmeldung, BoxesWriteAtTheZoomStep) {
    QtPlatform echt;
    echt.setParentWindow(w.get());
    const double punkt = QApplication::font().pointSizeF();
    menu("mnuVergrößern")->trigger();
    menu("mnuVergrößern")->trigger();
    ASSERT_EQ(g.ui.zoom, 150);
    double gesehen = 0;
    auto ansehenUndSchliessen = [&gesehen] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            gesehen = box->font().pointSizeF();
            box->close();
        }
    };
    QTimer::singleShot(0, ansehenUndSchliessen);
    EXPECT_FALSE(echt.inputBox("Verbindung zum Lokführer", "Welcher Zug?", "").has_value());
    EXPECT_DOUBLE_EQ(gesehen, punkt * 1.5);
    gesehen = 0;
    QTimer::singleShot(0, ansehenUndSchliessen);
    echt.messageBox("Eine Datei fehlt.");
    EXPECT_DOUBLE_EQ(gesehen, punkt * 1.5);
}

// At start the largest step that fits the screen: a laptop of 1366 x 768 takes 125 % (150 % is
// 817 pixels high without its frame), the same laptop at 150 % scaling (910 x 512
// device-independent pixels) 75 %, a large screen 200 %, and a screen too small for any step the
// smallest.
TEST_F(Rueckmeldung, StartZoomIsTheLargestStepThatFits) {
    EXPECT_EQ(w->passendeZoomStufe(QSize(1366, 768)), 125);
    EXPECT_EQ(w->passendeZoomStufe(QSize(910, 512 - 20)), 75);
    EXPECT_EQ(w->passendeZoomStufe(QSize(3840, 2160 - 40)), 200);
    EXPECT_EQ(w->passendeZoomStufe(QSize(640, 400)), 75);
}

}  // namespace
}  // namespace wl::ui
