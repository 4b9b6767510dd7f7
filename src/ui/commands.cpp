/*
 * Turns rows of the command table into click handlers. A name is looked up once when a widget is
 * bound; the widget takes the control's name as its object name, and its click, trigger or label
 * signal runs a closure that executes that row on the game and then calls the caller's render
 * function.
 */
#include "ui/commands.h"

#include <QString>

#include "core/game.h"
#include "game/commands.h"

namespace wl::ui {

namespace {

// Returns the table row for `name` by reference; an unknown name stops a debug build at the
// assertion.
const Befehl& zeile(std::string_view name) {
    const Befehl* b = befehlNachName(name);
    // A widget bound to a name the table does not know is a programming error: fail loudly.
    Q_ASSERT_X(b, "binde", "no such command");
    return *b;
}

}  // namespace

std::function<void()> befehlAls(Game& g, std::string_view befehl, std::function<void()> rendered) {
    const Befehl* b = &zeile(befehl);
    // The closure keeps a pointer to the table row, so no lookup happens per click, and holds the
    // game by reference, so the game must outlive every bound widget.
    return [&g, b, rendered = std::move(rendered)] {
        // While the player is only watching, a click neither runs the command nor renders.
        if (g.nurZuschauen)
            return;
        befehlAusfuehren(g, *b);
        rendered();
    };
}

void binde(QAbstractButton* w, Game& g, std::string_view befehl, std::function<void()> rendered) {
    w->setObjectName(QString::fromUtf8(steuerungsName(zeile(befehl))));
    // With the widget as context object, the connection ends when the widget is destroyed.
    QObject::connect(w, &QAbstractButton::clicked, w, befehlAls(g, befehl, std::move(rendered)));
}

void binde(ClickableLabel* w, Game& g, std::string_view befehl, std::function<void()> rendered) {
    w->setObjectName(QString::fromUtf8(steuerungsName(zeile(befehl))));
    QObject::connect(w, &ClickableLabel::clicked, w, befehlAls(g, befehl, std::move(rendered)));
}

void binde(QAction* a, Game& g, std::string_view befehl, std::function<void()> rendered) {
    a->setObjectName(QString::fromUtf8(steuerungsName(zeile(befehl))));
    QObject::connect(a, &QAction::triggered, a, befehlAls(g, befehl, std::move(rendered)));
}

}  // namespace wl::ui
