// Every command of the table, once through the script reader and once through the Qt window:
// both must leave the same game and the same screen. The window's widgets are found by the
// control names the table gives them, so a command that the window forgot to offer, or wired to
// another handler, shows up here.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include "core/game.h"
#include "game/actions.h"
#include "game/commands.h"
#include "game/dump.h"
#include "game/tick.h"
#include "game/windows.h"
#include "support/fake_platform.h"
#include "ui/clickable_label.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"

namespace wl::ui {
namespace {

// Two games from the same seed, played in step: one by script, one through the window.
struct Paar {
    test::FakePlatform pA, pB;
    Game a{pA, 7};
    Game b{pB, 7};

    Paar() {
        for (Game* g : {&a, &b}) {
            programmStart(*g);
            onAboutOk(*g);
        }
        // Both start a new game on their next tick and play a few minutes.
        for (int i = 0; i < 300; ++i) {
            pA.advance(1.0);
            pB.advance(1.0);
            tick(a);
            tick(b);
        }
    }

    // The same preparation for both: the command's window open and its control ready.
    void vorbereiten(const Befehl& c) {
        for (Game* g : {&a, &b}) {
            if (const Fenster* f = findeFenster(c.fenster))
                f->modell(g->ui).visible = true;
            if (c.art == Art::Option && c.fenster == "frmEinfahrt")
                g->ui.frmEinfahrt.optGleis[c.arg].enabled = true;
            if (c.art == Art::Option && c.fenster == "frmTeleFdl")
                g->ui.frmTeleFdl.optZugAusw[c.arg].enabled = true;
            if (c.art == Art::Haken && c.fenster == "frmCheat")
                g->ui.frmCheat.chkCheat[c.arg].enabled = true;
            if (c.name == "frmAufhören.chkSpeichern")
                g->ui.frmAufhören.chkSpeichern.visible = true;
            if (c.name == "chkVorm_Li")
                g->ui.chkVorm_Li[c.zeile].enabled = true;
            if (c.name == "chkVorm_Re")
                g->ui.chkVorm_Re[c.zeile].enabled = true;
            if (c.name == "Gleis_Vorm_Li")
                g->ui.Gleis_Vorm_Li[c.zeile].enabled = true;
            if (c.name == "Gleis_Vorm_Re")
                g->ui.Gleis_Vorm_Re[c.zeile].enabled = true;
        }
    }

    std::string bild(const Game& g, const test::FakePlatform& p) const {
        return zustandAlsJson(g.s) + screenAlsJson(g.ui) + " beeps " + std::to_string(p.beeps) +
               " quit " + std::to_string(p.quitCalled) + " web " +
               std::to_string(p.webPages.size());
    }
};

// Where two pictures of the game part: a short stretch around the first difference.
std::string unterschied(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    if (i == a.size() && i == b.size())
        return "";
    const size_t von = i > 120 ? i - 120 : 0;
    return "script: ..." + a.substr(von, 200) + "\nwindow: ..." + b.substr(von, 200);
}

// The script line that names this command.
std::pair<std::string, std::string> skript(const Befehl& c) {
    switch (c.art) {
        case Art::Menue:
            return {"menu", std::string(c.caption)};
        case Art::Bildknopf:
        case Art::Knopf:
            return {"press", std::string(c.name)};
        case Art::Label:
        case Art::Haken:
            return {"click", steuerungsName(c)};
        case Art::Option:
            return {"option", std::to_string(c.arg) + " " + std::string(c.fenster)};
        case Art::Regler:
            return {"speed", "3"};
        case Art::Trenner:
            break;
    }
    return {};
}

// Does in the window what the player would do to this control.
bool bedienenImFenster(MainWindow& w, const Befehl& c) {
    const QString name = QString::fromUtf8(steuerungsName(c));
    if (c.art == Art::Menue) {
        for (QAction* a : w.findChildren<QAction*>(name)) {
            a->trigger();
            return true;
        }
        return false;
    }
    if (c.art == Art::Regler) {
        auto* s = w.finde<QScrollBar>(name);
        if (s)
            s->setValue(3);
        return s != nullptr;
    }
    if (auto* l = w.finde<ClickableLabel>(name)) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), l->mapToGlobal(QPointF(2, 2)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(l, &press);
        return true;
    }
    if (auto* b = w.finde<QAbstractButton>(name)) {
        b->click();
        return true;
    }
    return false;
}

// The two games stay in step from command to command: each is prepared alike, then played once
// by script and once in the window.
TEST(CommandTable, EveryCommandDoesTheSameByScriptAndInTheWindow) {
    Paar p;
    // Both programs have an automatic dispatcher (one that does nothing), so "Automatik" can be
    // chosen in both.
    p.a.automatik = p.b.automatik = [](Game&) {};
    MainWindow w(p.b);
    w.show();
    for (const Befehl& c : befehle()) {
        if (c.art == Art::Trenner)
            continue;
        p.vorbereiten(c);
        w.sync();
        ASSERT_EQ(unterschied(p.bild(p.a, p.pA), p.bild(p.b, p.pB)), "")
            << "not in step before " << c.name;

        const auto [verb, args] = skript(c);
        EXPECT_EQ(eingabePruefen(verb, args), "") << c.name;
        const std::string fehler = eingabeAusfuehren(p.a, verb, args);
        if (c.ausfuehren) {
            EXPECT_EQ(fehler, "") << verb << " " << args;
        }
        EXPECT_TRUE(bedienenImFenster(w, c)) << "the window has no control " << steuerungsName(c);
        EXPECT_EQ(unterschied(p.bild(p.a, p.pA), p.bild(p.b, p.pB)), "") << verb << " " << args;
    }
}

// A window's close box does what the table says it does.
TEST(CommandTable, EveryCloseBoxRunsItsCommand) {
    Paar p;
    MainWindow w(p.b);
    w.show();
    for (const Fenster& f : fensterTabelle()) {
        if (f.name == "frmHaupt")
            continue;
        f.modell(p.a.ui).visible = true;
        f.modell(p.b.ui).visible = true;
        w.sync();
        auto* d = w.finde<QDialog>(QString::fromUtf8(f.name));
        ASSERT_NE(d, nullptr) << "no window " << f.name;
        ASSERT_TRUE(d->isVisible()) << f.name;
        if (!f.schliessen.empty()) {
            EXPECT_TRUE(bedienen(p.a, f.schliessen)) << f.name;
        }
        d->close();
        w.sync();
        EXPECT_EQ(unterschied(p.bild(p.a, p.pA), p.bild(p.b, p.pB)), "") << f.name;
        EXPECT_EQ(d->isVisible(), fensterModell(p.b.ui, f).visible) << f.name;
    }
}

// The window table and the Qt windows agree: each window of the table exists, stays on top
// where the table says, only the main window can be minimised and none maximised, and a fixed
// border is a window whose smallest and largest size are one (the desktop reads that, not the
// border, to leave out resizing and maximising), a sizable one may grow.
TEST(CommandTable, WindowsBehaveAsTheTableSays) {
    test::FakePlatform platform;
    Game g(platform);
    programmStart(g);
    onAboutOk(g);
    MainWindow w(g);
    w.show();
    for (const Fenster& f : fensterTabelle()) {
        f.modell(g.ui).visible = true;
        w.sync();
        QWidget* d = f.name == "frmHaupt" ? &w : w.finde<QWidget>(QString::fromUtf8(f.name));
        ASSERT_NE(d, nullptr) << f.name;
        ASSERT_TRUE(d->isVisible()) << f.name;
        EXPECT_EQ(d->windowFlags().testFlag(Qt::WindowStaysOnTopHint), f.obenauf) << f.name;
        EXPECT_EQ(d->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), f.name == "frmHaupt")
            << f.name;
        EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << f.name;
        EXPECT_TRUE(d->windowFlags().testFlag(Qt::WindowCloseButtonHint)) << f.name;
        if (f.groesseVariabel) {
            EXPECT_LT(d->minimumWidth(), d->maximumWidth()) << f.name;
            EXPECT_LT(d->minimumHeight(), d->maximumHeight()) << f.name;
        } else {
            EXPECT_EQ(d->minimumSize(), d->maximumSize()) << f.name;
            EXPECT_EQ(d->size(), d->minimumSize()) << f.name;
        }
        if (f.name != "frmHaupt") {
            f.modell(g.ui).visible = false;
            w.sync();
        }
    }
}

}  // namespace
}  // namespace wl::ui
