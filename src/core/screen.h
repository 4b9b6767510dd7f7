#pragma once

#include <cstdint>
#include <string>

#include "core/table.h"

namespace wl {

// Colours as 0xRRGGBB, the values the rules compare against.
using Rgb = uint32_t;
namespace farbe {
inline constexpr Rgb Schwarz = 0x000000;
inline constexpr Rgb Weiss = 0xFFFFFF;
inline constexpr Rgb Rot = 0xFF0000;
inline constexpr Rgb Gruen = 0x00FF00;
inline constexpr Rgb Gelb = 0xFFFF00;
inline constexpr Rgb Blau = 0x0000FF;
inline constexpr Rgb Cyan = 0x00FFFF;
inline constexpr Rgb Magenta = 0xFF00FF;
inline constexpr Rgb Grau = 0xC0C0C0;
}  // namespace farbe

// Plain data of the controls that rules read or write. Sizes and positions are in twips.
struct Label {
    std::string caption;
    Rgb foreColour = farbe::Schwarz;
    Rgb backColour = farbe::Weiss;
    bool enabled = true;
    bool visible = true;
    int height = 0;
    std::string tag;
};

struct Button {
    std::string caption;
    bool enabled = true;
    bool visible = true;
    int top = 0;
    std::string tag;
};

struct CheckBox {
    std::string caption;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

struct OptionButton {
    std::string caption;
    bool selected = false;
    bool enabled = true;
    bool visible = true;
};

struct ScrollBar {
    int value = 1;
    int min = 1;
    int max = 5;
};

// A line or shape of the track diagram: only its colour changes while the game runs.
struct Line {
    Rgb colour = farbe::Schwarz;
    bool visible = true;
};

struct Shape {
    Rgb fillColour = farbe::Schwarz;
    bool visible = true;
};

struct Window {
    std::string caption;
    bool visible = false;
    int width = 0;
    int height = 0;
    std::string tag;
};

// --- the general windows ----------------------------------------------------------------------

struct FrmVamo : Window {
    Button cmdOk;
};

struct FrmPause : Window {
    Label lblPause;
    Button cmdWeiter;
};

// The shared notice window. Callers set the height; the text label and the button follow it.
struct FrmHinweis : Window {
    Label lblHinweis;
    Button cmdOk;
};

// The shared yes/no window; answers travel through the yes-button's tag.
struct FrmFrage : Window {
    Label lblFrage;
    Button cmdJa;
    Button cmdNein;
};

struct FrmAufhoeren : Window {
    Label lblText;
    Button cmdJa;
    Button cmdNein;
};

// The entry-route dialog: which station track the train is to enter. The answer travels through the
// tag of `cmdOK` ("1" set the route, "2" leave it); the route-request step reads it.
struct FrmEinfahrt : Window {
    FrmEinfahrt() {
        caption = "Einfahrt stellen";
        width = 4455;
        height = 2535;
        lblFrage.caption = "In welches Gleis möchtest du den Zug fahren?";
        cmdOK.caption = "Einfahrt stellen!";
        cmdOK.tag = "0";
        cmdAbbruch.caption = "Nee, doch nicht";
    }
    Label lblFrage;
    Table<OptionButton, 4> optGleis;  // optGleis01 .. optGleis04 at 1..4; 0 is unused
    Button cmdOK;
    Button cmdAbbruch;
};

// Everything the player sees that a rule touches. The Qt front end renders it and forwards input;
// the headless runner and the tests read it directly.
struct Screen {
    // --- main window `frmHaupt` -------------------------------------------------------------
    Window frmHaupt;
    Label lblName;
    Label lblUhr;
    ScrollBar hscSpeed;
    Label lblSpeed;

    // --- general windows -----------------------------------------------------------------------
    FrmVamo frmVamo;
    FrmPause frmPause;
    FrmHinweis frmHinweis;
    FrmFrage frmFrage;
    FrmAufhoeren frmAufhören;

    // --- track diagram and route setting (interlocking) -----------------------------------------
    // Level-crossing lines on line tracks 1 and 3 and at Bieblach: red while the barriers are up.
    Line LineBü01{farbe::Rot};
    Line LineBü03{farbe::Rot};
    Line LineBü05{farbe::Rot};
    FrmEinfahrt frmEinfahrt;

    // --- announcement panels (traffic) ----------------------------------------------------------

    // --- train list, information windows and statistics (display) -------------------------------

    // --- faults, phone and written orders (operations) ------------------------------------------

    // --- evaluation, best list and helper options (scoring) -------------------------------------
};

// Sizes of the notice window (window height in twips) that many rules use.
namespace hinweis {
inline constexpr int Klein = 2295;
inline constexpr int Mittel = 2535;
inline constexpr int Gross = 2775;
inline constexpr int Extra = 3135;
}  // namespace hinweis

}  // namespace wl
