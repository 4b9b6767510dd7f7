#pragma once

namespace wl {

struct Game;

// The two announcement panels: trains from Röppisch appear on the left, trains from Langenberg on
// the right.
enum class Seite { Links, Rechts };

// Click on the check box of panel row 1..5: a disabled box does not react.
void onVormCheckClicked(Game& g, Seite seite, int zeile);

// Click on the label of panel row 1..5: toggles the row's box while it is enabled.
void onVormLabelClicked(Game& g, Seite seite, int zeile);

// The announcement notice: its box switches the notice off, a click on the box's text only ticks
// it, and the menu entry "Vormeldungs-Anzeige" switches the notice on again.
void onVormeldungNichtMehrClicked(Game& g);
void onVormeldungNichtMehrTextClicked(Game& g);
void onVormeldungsAnzeige(Game& g);

// Empties every row of both panels: no train, boxes unticked and disabled, labels empty.
void vormeldeTafelnLeeren(Game& g);

// Takes a train off the panel of its side when it enters the line: every row holding it is
// emptied, its box unticked and disabled, its label emptied.
void zugVonTafelNehmen(Game& g, Seite seite, int slot);

// The pass's announcement step: new trains on the panels, ticked boxes read, accepted trains
// sent into their approach when they are due and the first line block is free.
void Vormeldung(Game& g);

}  // namespace wl
