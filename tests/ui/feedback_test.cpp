#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "core/game.h"
#include "game/windows.h"
#include "support/fake_platform.h"
#include "ui/main_window.h"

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

}  // namespace
}  // namespace wl::ui
