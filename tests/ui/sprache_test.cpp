// Qt's own words are German, as the game's, and a second copy says so above every window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "core/game.h"
#include "game/windows.h"
#include "support/fake_platform.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

namespace wl::ui {
namespace {

// The key names in the menus are the ones the help writes ("Strg", "Entf"), and the input box
// answers "OK" and "Abbrechen".
TEST(DeutscheTexte, KeyNamesAndButtonsAreGerman) {
    test::FakePlatform platform;
    Game g(platform);
    programmStart(g);
    MainWindow w(g);
    struct Fall {
        QKeySequence taste;
        const char* text;
    } faelle[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_T), "Strg+T"},
        {QKeySequence(Qt::Key_Delete), "Entf"},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), "Strg++"},
        {QKeySequence(Qt::Key_F1), "F1"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.taste.toString(QKeySequence::NativeText).toStdString(), f.text) << f.text;

    QtPlatform echt;
    echt.setParentWindow(&w);
    QStringList knoepfe;
    QTimer::singleShot(0, [&knoepfe] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            for (QPushButton* b : box->findChildren<QPushButton*>())
                knoepfe << b->text().remove(QLatin1Char('&'));
            box->close();
        }
    });
    echt.inputBox("Herzlich willkommen!", "Welcher Fahrdienstleiter?", "");
    knoepfe.sort();
    EXPECT_EQ(knoepfe, QStringList({QStringLiteral("Abbrechen"), QStringLiteral("OK")}));
}

// A second copy opened its message behind the running game, where nobody saw it.
TEST(ZweiteKopie, TheMessageStaysAboveEveryWindow) {
    Qt::WindowFlags flags;
    QString text;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            flags = box->windowFlags();
            text = box->text();
            box->close();
        }
    });
    bereitsGestartetMelden(QStringLiteral("wendlinie"));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(text, QStringLiteral("Das Programm 'wendlinie' ist bereits gestartet worden!"));
}

}  // namespace
}  // namespace wl::ui
