#pragma once

namespace wl {

struct Game;
struct Screen;

// Captions, sizes and header rows of the main window's lists and of the display windows; the
// profile markers start hidden. Called once when the program starts.
void anzeigeFensterAnlegen(Screen& ui);

// Information windows: the buttons and menu entries that open them, and their own closing
// buttons. They are shown and hidden, never destroyed, and do not stop the game.
void onFahrplanDetails(Game& g);      // "Fahrplan-Details" (Ctrl+Z)
void onStreckenDetails(Game& g);      // "Strecken-Details" (Ctrl+S)
void onGleisInformationen(Game& g);   // "Gleis-Informationen" (Ctrl+I)
void onGrafischeUebersicht(Game& g);  // "Grafische Übersicht" (Ctrl+G)
void onAuswertung(Game& g);           // "Auswertung" (Ctrl+A)
void onZugInfoOk(Game& g);
void onStreckenInfoOk(Game& g);
void onGleisInfoOk(Game& g);
void onGrafikOk(Game& g);
void onAuswertungOk(Game& g);

// Menu "Anzeige": two of the display switches ("Vormeldungs-Anzeige" belongs to the
// announcements).
void onAusfahrtFenster(Game& g);  // toggles the exit notice (Ctrl+F)
void onZugMarkierung(Game& g);    // toggles the brown marking of leaving trains (Ctrl+M)

// The main window's zoom, in fixed steps so that every step draws the panel at whole pixels of
// its twips grid; the window keeps a fixed size at each.
inline constexpr int kZoomStufen[] = {75, 100, 125, 150, 175, 200};
void onVergroessern(Game& g);   // "Vergrößern" (Ctrl++)
void onVerkleinern(Game& g);    // "Verkleinern" (Ctrl+-)
void onNormalgroesse(Game& g);  // "Normalgröße" (Ctrl+0)
// The screen the main window is on allows steps up to `grenze`: a larger step in use comes down.
void zoomGrenzeSetzen(Game& g, int grenze);

// "Erklärungen und Online-Hilfe" (F12): the game pauses while the player reads.
void onOnlineHilfe(Game& g);

// The driver phone is out of reach while the announcement notice is open.
bool telefonErlaubt(const Game& g);

}  // namespace wl
