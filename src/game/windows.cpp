#include "game/windows.h"

#include "core/codes.h"
#include "core/files.h"
#include "core/game.h"
#include "core/text.h"
#include "core/version.h"
#include "display/menu.h"
#include "game/commands.h"
#include "scoring/end_of_shift.h"
#include "scoring/savegame.h"

namespace wl {

namespace {

void pauseBeenden(Game& g) {
    g.s.Pause = 0;
    g.s.ZeitPaus = 0;
}

}  // namespace

void programmStart(Game& g) {
    // A copy killed while it saved left its temporary file behind; nothing else ever removes it.
    verwaisteTeildateienEntfernen(g.platform.dataFolder());

    Screen& ui = g.ui;
    ui.frmHaupt.caption = "Wendlinie";
    ui.frmHaupt.width = 13455;
    ui.frmHaupt.height = 8055;
    ui.frmHaupt.visible = true;
    ui.hscSpeed = ScrollBar{};
    ui.lblSpeed.caption = "1fache Geschwindigkeit";

    ui.frmVamo.caption = "Wendlinie " + kurzeVersion();
    ui.frmVamo.width = 3630;
    ui.frmVamo.height = 3735;
    ui.frmVamo.cmdOk.caption = "Ein Hoch auf den Programmierer!";

    ui.frmPause.caption = "Pause";
    ui.frmPause.width = 2925;
    ui.frmPause.height = 1470;
    ui.frmPause.lblPause.caption = "Eine kleine Pause sei dir gegönnt!";
    ui.frmPause.cmdWeiter.caption = "Weiter geht's!";

    ui.frmHinweis.caption = "Hinweis";
    ui.frmHinweis.width = 4935;
    ui.frmHinweis.tag = "0";
    ui.frmHinweis.cmdOk.caption = "Ja ja, das ist mir schon klar!";

    ui.frmFrage.caption = "Frage";
    ui.frmFrage.width = 4455;
    ui.frmFrage.cmdJa.caption = "Selbstverständlich!";
    ui.frmFrage.cmdNein.caption = "Natürlich nicht!";

    ui.frmAufhören.caption = "Aufhören?";
    ui.frmAufhören.width = 4455;
    ui.frmAufhören.height = 1815;
    ui.frmAufhören.lblText.caption = "Willst du wirklich schon Feierabend machen?";
    ui.frmAufhören.cmdJa.caption = "Na klar doch!";
    ui.frmAufhören.cmdNein.caption = "Nee, noch nicht!";
    ui.frmAufhören.chkSpeichern.caption = "Spielstand vorher speichern";
    ui.frmAufhören.chkSpeichern.checked = true;
    ui.frmAufhören.chkSpeichern.visible = false;

    // The clock shows the start of a shift from the first moment, not a midnight no game has.
    ui.lblUhr.caption = uhrText(4, 0, 0);
    anzeigeFensterAnlegen(ui);
    auswertungsFensterAnlegen(ui);

    // The game waits behind the about window; its button asks for the first game.
    g.s.Pause = 1;
    ui.frmVamo.tag = "2";
    ui.frmVamo.visible = true;
}

void onSpeedChanged(Game& g, int value) {
    if (value < g.ui.hscSpeed.min)
        value = g.ui.hscSpeed.min;
    if (value > g.ui.hscSpeed.max)
        value = g.ui.hscSpeed.max;
    g.ui.hscSpeed.value = value;
    g.s.SpeedAlt = g.s.SpeedNeu;
    g.s.SpeedNeu = static_cast<int16_t>(value);
    g.ui.lblSpeed.caption = std::to_string(value) + "fache Geschwindigkeit";
}

void onClockClicked(Game& g) {
    if (g.ui.hscSpeed.value < 2) {
        onSpeedChanged(g, 5);
    } else if (g.ui.hscSpeed.value > 1) {
        onSpeedChanged(g, 1);
    }
}

void onPause(Game& g) {
    g.s.Pause = 1;
    g.ui.frmPause.visible = true;
}

void onPauseWeiter(Game& g) {
    pauseBeenden(g);
    g.ui.frmPause.visible = false;
}

void onAboutMenu(Game& g) {
    g.s.Pause = 1;
    g.ui.frmVamo.visible = true;
}

void onAboutOk(Game& g) {
    if (g.ui.frmVamo.tag == "2")
        g.s.Spiel = 2;
    pauseBeenden(g);
    g.ui.frmVamo.tag = "1";
    g.ui.frmVamo.visible = false;
}

void onNoticeOk(Game& g) {
    using namespace hinweisTag;
    std::string& tag = g.ui.frmHinweis.tag;
    if (tag == Frei) {
        tag = Quittiert;
    } else if (tag == Suspendierung) {
        tag = SuspendierungQuittiert;
    } else if (tag == Vormeldung) {
        tag = VormeldungQuittiert;
    } else if (tag == Dampfzug) {
        tag = DampfzugQuittiert;
    }
    g.ui.frmHinweis.visible = false;
}

void onNothaltWeiter(Game& g) {
    g.ui.frmNothalt.visible = false;
}

void onQuestionYes(Game& g) {
    using namespace frageTag;
    std::string& tag = g.ui.frmFrage.cmdJa.tag;
    tag = tag == SpielFrage ? SpielFrageJa : Ja;
    g.ui.frmFrage.visible = false;
}

void onQuestionNo(Game& g) {
    using namespace frageTag;
    std::string& tag = g.ui.frmFrage.cmdJa.tag;
    tag = tag == SpielFrage ? SpielFrageNein : Nein;
    g.ui.frmFrage.visible = false;
}

void onNeuStarten(Game& g) {
    offeneFrageVerneinen(g);
    g.s.Spiel = 4;
    g.ui.frmFrage.cmdJa.tag = frageTag::SpielFrage;
}

void onBeenden(Game& g) {
    // Asked before the pause: the end-of-shift evaluation counts as no running shift.
    g.ui.frmAufhören.chkSpeichern.visible = schichtLaeuft(g);
    g.s.Pause = 1;
    g.ui.frmAufhören.visible = true;
}

// Quitting in the middle of a shift used to throw it away without a word; the box, ticked unless
// the player unticks it, keeps it in the save game, where "Spiel laden" finds it. A save that
// fails says so and the game goes on, as its notice tells.
void onAufhoerenJa(Game& g) {
    const CheckBox& box = g.ui.frmAufhören.chkSpeichern;
    if (box.visible && box.checked && schichtLaeuft(g) && !SpielBeimBeendenSpeichern(g)) {
        onAufhoerenNein(g);
        return;
    }
    alleFensterZu(g);
    g.platform.quit();
}

// Every window of the program closes with it: none is shown again while the program ends.
void alleFensterZu(Game& g) {
    for (const Fenster& f : fensterTabelle())
        f.modell(g.ui).visible = false;
}

void onAufhoerenSpeichern(Game& g) {
    CheckBox& box = g.ui.frmAufhören.chkSpeichern;
    box.checked = !box.checked;
}

bool onHauptfensterSchliessen(Game& g) {
    CheckBox& box = g.ui.frmAufhören.chkSpeichern;
    if (!box.checked || !schichtLaeuft(g))
        return true;
    if (SpielBeimBeendenSpeichern(g))
        return true;
    box.checked = false;
    return false;
}

void onAufhoerenNein(Game& g) {
    pauseBeenden(g);
    g.ui.frmAufhören.visible = false;
}

}  // namespace wl
