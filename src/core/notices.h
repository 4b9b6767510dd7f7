#pragma once

#include <string>

namespace wl {

struct Game;

// The two shared windows that rules of every subsystem open: the notice window `frmHinweis` and
// the yes/no window `frmFrage`. Heights are window heights in twips.

void zeigeHinweis(Game& g, int hoehe, std::string text);
void zeigeFrage(Game& g, int hoehe, int labelHoehe, int knopfTop, std::string frage,
                std::string tag);

// One question at a time: the route take-backs, the emergency stop and the restart all ask through
// `frmFrage` and read its one answer. Asking a new question first answers the open one "no", so
// that a later answer can never be applied to an older question as well.
void offeneFrageVerneinen(Game& g);

// A click or command that the rules refuse: the beep, and for the eye the refused control and the
// reason (the window flashes the control and shows the reason under the diagram).
void ablehnen(Game& g, std::string steuerung, std::string grund);

}  // namespace wl
