// The evaluation window "Feierabend!" as the player reads it.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>

#include "core/game.h"
#include "game/windows.h"
#include "scoring/end_of_shift.h"
#include "support/fake_platform.h"
#include "ui/main_window.h"

namespace wl::ui {
namespace {

QLabel* labelMitText(QWidget* d, const std::string& text) {
    for (QLabel* l : d->findChildren<QLabel*>()) {
        if (l->text() == QString::fromStdString(text))
            return l;
    }
    return nullptr;
}

// The sum is read last, under the accounts it adds up, and the sentence on the best list is
// shown whole, the longest one included.
TEST(Feierabend, TheSumComesLastAndTheSentenceIsWhole) {
    test::FakePlatform platform;
    Game g(platform);
    programmStart(g);
    MainWindow w(g);
    w.show();
    const char* saetze[] = {
        "Damit erreichst Du einen Platz in der Liste der besten Fahrdienstleiter auf der "
        "Wendlinie!",
        "In dieser Schicht hat die Automatik für Dich gestellt, darum gehst Du nicht in die Liste "
        "der fünf besten Fahrdienstleiter auf der Wendlinie ein!",
    };
    for (const char* satz : saetze) {
        g.ui.frmEnde.lblText[1].caption = satz;
        g.ui.frmEnde.visible = true;
        w.sync();
        auto* d = w.finde<QDialog>(QStringLiteral("frmEnde"));
        ASSERT_NE(d, nullptr);
        QLabel* summe = labelMitText(d, "Summe der Punktzahl in der Endabrechnung:");
        ASSERT_NE(summe, nullptr);
        for (int i = 0; i <= 11; ++i) {
            if (i == 9)
                continue;
            QLabel* konto = labelMitText(d, g.ui.frmEnde.lblAuswertText[i].caption);
            ASSERT_NE(konto, nullptr) << i;
            EXPECT_LT(konto->geometry().bottom(), summe->geometry().top()) << i;
        }
        QLabel* l = labelMitText(d, satz);
        ASSERT_NE(l, nullptr);
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << satz;
        EXPECT_LE(l->geometry().bottom(), d->height()) << satz;
    }
}

}  // namespace
}  // namespace wl::ui
