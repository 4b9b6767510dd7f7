// The train graph as the player uses it.

#include <gtest/gtest.h>

#include "core/game.h"
#include "game/commands.h"
#include "game/tick.h"
#include "game/windows.h"
#include "support/fake_platform.h"
#include "ui/graph_window.h"
#include "ui/main_window.h"

namespace wl::ui {
namespace {

// "Vergrößern" keeps the present moment on view: zoomed about the middle, it left the view after
// a few steps, since the graph opens with the present a third of the way across.
TEST(Bildfahrplan, ZoomingKeepsThePresentOnView) {
    test::FakePlatform platform;
    Game g(platform);
    programmStart(g);
    onAboutOk(g);
    for (int i = 0; i < 3; ++i) {
        platform.advance(1.0);
        tick(g);
    }
    ASSERT_EQ(g.s.Spiel, 1);
    MainWindow w(g);
    w.show();
    ASSERT_TRUE(bedienen(g, "mnuBildfahrplan"));
    w.sync();
    auto* fenster = w.finde<QWidget>(QStringLiteral("frmBildfahrplan"));
    ASSERT_NE(fenster, nullptr);
    fenster->resize(800, 500);
    auto* view = fenster->findChild<GraphView*>();
    ASSERT_NE(view, nullptr);
    view->zurJetztzeit();
    ASSERT_TRUE(view->imBlick(g.s.ZeitWert));
    const struct {
        double faktor;
        int mal;
    } schritte[] = {{1.5, 6}, {1 / 1.5, 8}, {1.5, 3}};
    for (const auto& sch : schritte) {
        for (int i = 0; i < sch.mal; ++i) {
            view->zoom(sch.faktor);
            EXPECT_TRUE(view->imBlick(g.s.ZeitWert)) << sch.faktor << " step " << i;
        }
    }
}

}  // namespace
}  // namespace wl::ui
