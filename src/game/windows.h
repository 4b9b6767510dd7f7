#pragma once

#include "core/notices.h"

namespace wl {

struct Game;

// The general windows and the controls of the main window that belong to the clock: what their
// buttons and clicks do in the game. The Qt front end calls these and then renders the screen.

void programmStart(Game& g);  // main window shown paused behind the about window

void onSpeedChanged(Game& g, int value);
void onClockClicked(Game& g);
void onPause(Game& g);        // menu "Pause" (F1) and the pause button
void onPauseWeiter(Game& g);  // "Weiter geht's!"
void onAboutMenu(Game& g);    // menu "Über Wendlinie" (F9)
void onAboutOk(Game& g);      // "Ein Hoch auf den Programmierer!"
void onNoticeOk(Game& g);
void onNothaltWeiter(Game& g);  // "Nothalt aufheben!": hides the emergency-stop window       // "Ja
                                // ja, das ist mir schon klar!"
void onQuestionYes(Game& g);    // "Selbstverständlich!"
void onQuestionNo(Game& g);     // "Natürlich nicht!"
void onNeuStarten(Game& g);     // menu "Neu starten" (F3)
void onBeenden(Game& g);        // menu "Beenden" and the button "Ende": the quit confirmation
void onAufhoerenJa(Game& g);    // "Na klar doch!"
void onAufhoerenNein(Game& g);  // "Nee, noch nicht!"
void onAufhoerenSpeichern(Game& g);  // the box "Spielstand vorher speichern"
// The main window's close box: true when the program may end now. A running shift is saved
// first, as the box of the quit confirmation says; when that fails the notice says so and the
// program stays, with the box unticked, so that a second close ends it.
bool onHauptfensterSchliessen(Game& g);
// The program ends: every window is closed.
void alleFensterZu(Game& g);

}  // namespace wl
