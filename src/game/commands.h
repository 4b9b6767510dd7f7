#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace wl {

struct Game;
struct Screen;
struct Window;
class ControlVisitor;

// --- the windows -------------------------------------------------------------------------------

// Where a window first appears.
enum class Platz : uint8_t {
    Bildschirmmitte,    // centred on the screen (pause, about, announcement notice)
    Hauptfenstermitte,  // centred on the main window (notice, question, entry dialog, ...)
    Frei,               // the front end chooses a place and keeps where the player put it
};

// One window of the game and how it behaves on the desktop. The main window comes first.
struct Fenster {
    std::string_view name;  // "frmHinweis"
    Window& (*modell)(Screen&);
    void (*felder)(const Screen&, ControlVisitor&);  // its controls, by name
    bool obenauf;          // made the topmost window of the desktop when it appears
    bool groesseVariabel;  // a sizable border (the others are fixed)
    bool taskleiste;       // an entry of its own in the task bar
    Platz platz;
    std::string_view text;        // the control whose caption is the window's main text, if any
    std::string_view schliessen;  // the command its close box runs ("": it only hides)
};

std::span<const Fenster> fensterTabelle();
const Fenster* findeFenster(std::string_view name);
const Window& fensterModell(const Screen& ui, const Fenster& f);

// --- the player's commands ---------------------------------------------------------------------

// What kind of control a command sits on.
enum class Art : uint8_t {
    Menue,      // an entry of the main window's menu bar
    Trenner,    // a separator line in a menu (no command)
    Bildknopf,  // a picture button of the main window; the caption is its tool tip
    Knopf,      // a button of a window
    Label,      // a clickable label or picture
    Haken,      // a check box
    Option,     // an option button; `arg` is its number
    Regler,     // the speed scroll bar; the value comes with the input
};

// The pictures of the picture buttons.
enum class Bild : uint8_t {
    Keins,
    Pause,
    Telefon,
    Stoerung,
    Nothalt,
    ZugInfo,
    StreckenInfo,
    GleisInfo,
    Grafik,
    Auswertung,
    Ende,
};

// One thing the player can do. The Qt menus and buttons, the runner's script reader, the
// automatic dispatcher, the snapshot and the tests all read this one table, so they cannot drift
// apart. A new window adds its rows here and its controls to the window table above.
struct Befehl {
    std::string_view name;     // the control: "mnuPause", "cmdPause", "frmHinweis.cmdOk", "Gleis02"
    std::string_view fenster;  // the window it sits on
    Art art;
    std::string_view caption = {};  // menu text, button caption or tool tip; empty for labels
    std::string_view menue = {};    // Art::Menue and Art::Trenner: the menu's title
    std::string_view taste = {};    // the shortcut in portable form ("F1", "Ctrl+T", "Del")
    Bild bild = Bild::Keins;
    int zeile = 0;  // the cell of a table of controls (announcement rows 1..5), 0 for one control
    int arg = 0;    // what the handler gets: the track, the row, the option
    void (*ausfuehren)(Game&, int arg) = nullptr;
    // Whether it can be used now, beyond its window being open; nullptr: always.
    bool (*bereit)(const Game&, int arg) = nullptr;
    // Checkable menu entries: whether the entry shows its tick.
    bool (*haken)(const Game&) = nullptr;
    // When the player's key or click finds the control not ready: says why (the beep and the
    // line under the diagram), so that a shortcut is never silently lost; nullptr: nothing.
    void (*abgewiesen)(Game&, int arg) = nullptr;
};

std::span<const Befehl> befehle();

// The control's name as the snapshot and scripts know it: "Gleis02", "Gleis_Vorm_Li3".
std::string steuerungsName(const Befehl& b);

// Whether the command can be carried out now: its window is open and the control is ready.
bool befehlBereit(const Game& g, const Befehl& b, int arg);

// Carries the command out with the given value (Art::Regler) or its own `arg`; false, and
// nothing changed, when it is not ready.
bool befehlAusfuehren(Game& g, const Befehl& b);
bool befehlAusfuehren(Game& g, const Befehl& b, int wert);

// The player's input: carried out, or, when its window is open but the control not ready, the
// control says why where it can.
// The window and the runner's scripts both come in here.
bool spielerBedient(Game& g, const Befehl& b, int wert);
bool spielerBedient(Game& g, const Befehl& b);

// Look-ups by what a player or a script names: the control's name or, for menu entries, picture
// and window buttons, the caption. Only ready commands are found where a caption could mean
// several (the same caption on two windows).
const Befehl* befehlNachName(std::string_view name);
const Befehl* befehlNachCaption(const Game& g, Art art, std::string_view caption);

// Runs the command of the named control; false when there is none or it is not ready. The
// automatic dispatcher plays through this, as a player would.
bool bedienen(Game& g, std::string_view name);

}  // namespace wl
