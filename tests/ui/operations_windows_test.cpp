/*
 * Opens the phone, fault-help and emergency-stop windows from their picture buttons and checks
 * that the choices made in Qt widgets reach the model as tags. The fixture starts a game past the
 * about window and shows the main window. knopf and option return the first widget with the exact
 * caption among all descendants, hidden ones included, or nullptr.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "core/game.h"
#include "game/windows.h"
#include "support/fake_platform.h"
#include "ui/main_window.h"

namespace wl::ui {
namespace {

struct Betriebsfenster : ::testing::Test {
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
    QPushButton* knopf(const char* caption) {
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            if (b->text() == QString::fromUtf8(caption))
                return b;
        }
        return nullptr;
    }
    QRadioButton* option(const char* caption) {
        for (QRadioButton* b : w->findChildren<QRadioButton*>()) {
            if (b->text() == QString::fromUtf8(caption))
                return b;
        }
        return nullptr;
    }
};

TEST_F(Betriebsfenster, ThePhoneButtonCallsADriver) {
    // Slot 41 gets status 4 and the fake platform is given "6401" as the answer to the number
    // prompt, so the phone window opens for that train and its title names it.
    g.s.ZugStatus[41] = 4;
    platform.inputAnswers.push_back(std::string("6401"));
    auto* b = w->findChild<QToolButton*>(QStringLiteral("cmdTelefon"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->toolTip(), QStringLiteral("Verbindung mit Lokführer"));
    b->click();
    ASSERT_TRUE(g.ui.frmTeleFdl.visible);
    QRadioButton* halten = option("Halten zwecks Signalrücknahme");
    ASSERT_NE(halten, nullptr);
    EXPECT_TRUE(halten->isVisible());
    EXPECT_EQ(halten->window()->windowTitle(), QStringLiteral("Verbindung mit Zug 6401"));
    // With this train that option is shown but disabled, while the hold option can be chosen.
    EXPECT_FALSE(option("Vorziehen bis zum Signal")->isEnabled());
    halten->click();
    // The hold choice is the sixth entry of optZugAusw, and the click marks it selected in the
    // model.
    EXPECT_TRUE(g.ui.frmTeleFdl.optZugAusw[5].selected);
    knopf("Übermitteln")->click();
    // Sending stores tag "1" on the phone window and closes it, so its options are no longer
    // visible.
    EXPECT_EQ(g.ui.frmTeleFdl.tag, "1");
    EXPECT_FALSE(halten->isVisible());
}

TEST_F(Betriebsfenster, TheFaultHelpAsksForTheStation) {
    auto* b = w->findChild<QToolButton*>(QString::fromUtf8("cmdStörung"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->toolTip(), QStringLiteral("Signal-Entstörung"));
    b->click();
    ASSERT_TRUE(g.ui.frmStörHilfe.visible);
    QRadioButton* zwoetzen = option("Zwötzen");
    ASSERT_NE(zwoetzen, nullptr);
    EXPECT_EQ(zwoetzen->window()->windowTitle(), QString::fromUtf8("Störungs-Abhilfe"));
    zwoetzen->click();
    knopf("Bitte hilf mir!")->click();
    // Choosing Zwötzen and asking for help stores tag "2" and closes the window.
    EXPECT_EQ(g.ui.frmStörHilfe.tag, "2");
    EXPECT_FALSE(zwoetzen->isVisible());
}

TEST_F(Betriebsfenster, TheEmergencyStopAsksFirst) {
    w->findChild<QToolButton*>(QStringLiteral("cmdNothalt"))->click();
    // The stop button only asks: Nothalt is 1 and the question window is open until it is
    // answered, and "Natürlich nicht!" stores tag "2" on the yes button.
    EXPECT_EQ(g.s.Nothalt, 1);
    EXPECT_TRUE(g.ui.frmFrage.visible);
    knopf("Natürlich nicht!")->click();
    EXPECT_EQ(g.ui.frmFrage.cmdJa.tag, "2");
    // The running-stop window is opened by setting its model visible and syncing, and its release
    // button then closes it.
    g.ui.frmNothalt.visible = true;
    w->sync();
    QPushButton* aufheben = knopf("Nothalt aufheben!");
    ASSERT_NE(aufheben, nullptr);
    EXPECT_TRUE(aufheben->isVisible());
    aufheben->click();
    EXPECT_FALSE(g.ui.frmNothalt.visible);
}

}  // namespace
}  // namespace wl::ui
