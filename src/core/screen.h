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

// The emergency-stop window: shown once every train stands; its button only hides it.
struct FrmNothalt : Window {
    FrmNothalt() {
        caption = "Nothalt!";
        lblNothalt.caption =
            "Du hast einen Nothalt für alle Züge abgesetzt! Das bedeutet, daß alle Signal auf Rot "
            "umgeschaltet haben und alle Züge anhalten mußten. Erst wenn du den Nothalt aufhebst, "
            "kann der Betrieb weitergehen. Trotzdem mußt du jedem Zug einzeln die Erlaubnis zur "
            "Weiterfahrt erteilen!";
        cmdWeiter.caption = "Nothalt aufheben!";
    }
    Label lblNothalt;
    Button cmdWeiter;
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

// --- announcement panels (traffic) ------------------------------------------------------------

// A row label of an announcement panel: train number, direction mark and delay, blue and
// disabled while the row is empty.
struct VormLabel : Label {
    VormLabel() {
        foreColour = farbe::Blau;
        enabled = false;
    }
};

struct VormCheckBox : CheckBox {
    VormCheckBox() { enabled = false; }
};

// The notice that a train has just been announced. The display refresh shows it for a few passes;
// its check box switches it off for good (the menu switches it on again).
struct FrmVormeldung : Window {
    FrmVormeldung() {
        caption = "Vormeldung";
        width = 4335;
        height = 1695;
        lblText.caption =
            "Soeben wurde dir ein Zug für deine Strecke vorgemeldet. Die Annahme des Zuges ist "
            "zwar freiwillig, aber ausdrücklich erwünscht!";
        chkNichtMehr.caption = "Diesen Hinweis nicht mehr anzeigen!";
    }
    Label lblText;
    CheckBox chkNichtMehr;
};

struct FrmAusfahrt : Window {
    Label lblText;
};

// --- windows of the display ------------------------------------------------------------------

// Rows of the lists: index 0 is the header row, 1..15 the trains (1..5 the restrictions).
inline constexpr int kListRows = 15;
inline constexpr int kRestrictionRows = 5;
using ListColumn = Table<Label, kListRows>;

// Timetable details: the same fifteen trains as the main list, with thirteen columns.
struct FrmZugInfo : Window {
    ListColumn lblZugNr, lblZugArt, lblZugGeschw, lblZugHG, lblZugGew, lblZugLänge, lblZugPos,
        lblZugRicht, lblZugBf0, lblZugBf1, lblZugBf2, lblZugBf3, lblZugBf4;
    Button cmdOk;
};

// Windows with fixed texts and a closing button: line and track information.
struct FrmInfo : Window {
    Button cmdOk;
};

// The line profile. Only the fault markers move: Line3 10 km/h, Line4 20 km/h, Line5 50 km/h,
// Line6 70 km/h, Line7 90 km/h.
struct FrmGrafik : Window {
    Table<Line, 7> Line3;
    Table<Line, 5> Line4;
    Table<Line, 8> Line5;
    Table<Line, 8> Line6;
    Table<Line, 7> Line7;
    Button cmdOk;
};

// Statistics: number, per cent and remark per row (rows 0..14).
struct FrmAuswertung : Window {
    Table<Label, 14> lbl03, lbl04, lbl05;
    Button cmdOk;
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

    // Track labels: the refresh writes train number, direction and delay into them each pass.
    static Label freiesGleis(const char* caption) {
        Label l;
        l.caption = caption;
        return l;
    }
    Label Gleis01 = freiesGleis("Gleis 01");
    Label Gleis02 = freiesGleis("Gleis 02");
    Label Gleis03 = freiesGleis("Gleis 03");
    Label Gleis04 = freiesGleis("Gleis 04");
    Label Gleis05 = freiesGleis("Gleis 05");
    Label Gleis06 = freiesGleis("Gleis 06");
    Label Gleis07 = freiesGleis("Gleis 07");
    Label Gleis11 = freiesGleis("Gleis 11");
    Label Gleis12 = freiesGleis("Gleis 12");
    Label Gleis13 = freiesGleis("Gleis 13");
    Label Gleis21 = freiesGleis("Gleis 21");
    Label Gleis22 = freiesGleis("Gleis 22");
    Label Gleis23 = freiesGleis("Gleis 23");
    Label Gleis24 = freiesGleis("Gleis 24");
    Label Gleis31 = freiesGleis("Gleis 31");
    Label Gleis32 = freiesGleis("Gleis 32");

    // Signal squares, red (stop) at the start of a game.
    Shape Sig02{farbe::Rot};
    Shape Sig03{farbe::Rot};
    Shape Sig04{farbe::Rot};
    Shape Sig05{farbe::Rot};
    Shape Sig06{farbe::Rot};
    Shape Sig07{farbe::Rot};
    Shape Sig11{farbe::Rot};
    Shape Sig12{farbe::Rot};
    Shape Sig13{farbe::Rot};
    Shape Sig16{farbe::Rot};
    Shape Sig17{farbe::Rot};
    Shape Sig18{farbe::Rot};
    Shape Sig21{farbe::Rot};
    Shape Sig22{farbe::Rot};
    Shape Sig23{farbe::Rot};
    Shape Sig24{farbe::Rot};
    Shape Sig26{farbe::Rot};
    Shape Sig27{farbe::Rot};
    Shape Sig28{farbe::Rot};
    Shape Sig29{farbe::Rot};
    Shape Sig31{farbe::Rot};
    Shape Sig32{farbe::Rot};
    Shape Sig36{farbe::Rot};
    Shape Sig37{farbe::Rot};

    // Track lines, named after the elements at their two ends (two-digit track numbers, drawing
    // numbers of the points, 00 Röppisch, 08 Langenberg). The points colour them.
    Line Line00_01;
    Line Line01_02;
    Line Line02_51;
    Line Line51_52;
    Line Line51_51;
    Line Line51_13;
    Line Line52_12;
    Line Line52_52;
    Line Line52_11;
    Line Line53_11;
    Line Line53_53;
    Line Line53_12;
    Line Line54_13;
    Line Line54_54;
    Line Line54_53;
    Line Line03_54;
    Line Line03_04;
    Line Line04_04;
    Line Line04_61;
    Line Line61_63;
    Line Line61_62;
    Line Line62_23;
    Line Line62_62;
    Line Line62_24;
    Line Line63_22;
    Line Line63_63;
    Line Line63_21;
    Line Line65_24;
    Line Line65_65;
    Line Line65_23;
    Line Line65_66;
    Line Line64_22;
    Line Line64_21;
    Line Line64_64;
    Line Line64_66;
    Line Line05_66;
    Line Line05_06;
    Line Line06_71;
    Line Line71_32;
    Line Line71_71;
    Line Line71_31;
    Line Line72_32;
    Line Line72_72;
    Line Line72_31;
    Line Line07_72;
    Line Line07_08;

    // Platforms, dark blue.
    static constexpr Rgb kBahnsteigBlau = 0x000080;
    Shape shpBstg01{kBahnsteigBlau};
    Shape shpBstg12{kBahnsteigBlau};
    Shape shpBstg11{kBahnsteigBlau};
    Shape shpBstg22{kBahnsteigBlau};
    Shape shpBstg21{kBahnsteigBlau};
    Shape shpBstg06{kBahnsteigBlau};
    Shape shpBstg32{kBahnsteigBlau};
    Shape shpBstg31{kBahnsteigBlau};

    // --- announcement panels (traffic) ----------------------------------------------------------
    // Rows 1..5 of the panel on the Röppisch side (left) and the Langenberg side (right); cell 0
    // is unused.
    Table<VormCheckBox, 5> chkVorm_Li;
    Table<VormCheckBox, 5> chkVorm_Re;
    Table<VormLabel, 5> Gleis_Vorm_Li;
    Table<VormLabel, 5> Gleis_Vorm_Re;
    FrmVormeldung frmVormeldung;

    // --- train list, information windows and statistics (display) -------------------------------
    ListColumn lblZugNr, lblZugWeg, lblZugRel, lblZugLänge, lblZugHG, lblZugStatus, lblZugBem;
    Table<Label, kRestrictionRows> lblGleisNr, lblGleisEin, lblGleisBem;
    Table<Label, 6> lblAusgabe;  // the score summary under the restriction list
    FrmZugInfo frmZugInfo;
    FrmInfo frmStreckenInfo;
    FrmInfo frmGleisInfo;
    FrmGrafik frmGrafik;
    FrmAuswertung frmAuswertung;
    FrmAusfahrt frmAusfahrt;
    // The train graph and the shift's debrief, both in the menu "Info"; the debrief's tag becomes
    // "1" once it has shown itself at the end of the shift.
    Window frmBildfahrplan{"Bildfahrplan", false, 15000, 9000, ""};
    Window frmSchichtbericht{"Schichtbericht", false, 11000, 7500, ""};

    // --- faults, phone and written orders (operations) ------------------------------------------
    FrmNothalt frmNothalt;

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
