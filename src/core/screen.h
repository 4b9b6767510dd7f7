#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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
    bool operator==(const Label&) const = default;
    std::string caption;
    Rgb foreColour = farbe::Schwarz;
    Rgb backColour = farbe::Weiss;
    bool enabled = true;
    bool visible = true;
    int height = 0;
    std::string tag;
};

struct Button {
    bool operator==(const Button&) const = default;
    std::string caption;
    bool enabled = true;
    bool visible = true;
    int top = 0;
    std::string tag;
};

struct CheckBox {
    bool operator==(const CheckBox&) const = default;
    std::string caption;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

struct OptionButton {
    bool operator==(const OptionButton&) const = default;
    std::string caption;
    bool selected = false;
    bool enabled = true;
    bool visible = true;
};

struct ScrollBar {
    bool operator==(const ScrollBar&) const = default;
    int value = 1;
    int min = 1;
    int max = 5;
};

// A line or shape of the track diagram: only its colour changes while the game runs.
struct Line {
    bool operator==(const Line&) const = default;
    Rgb colour = farbe::Schwarz;
    bool visible = true;
};

struct Shape {
    bool operator==(const Shape&) const = default;
    Rgb fillColour = farbe::Schwarz;
    bool visible = true;
};

struct Window {
    bool operator==(const Window&) const = default;
    std::string caption;
    bool visible = false;
    int width = 0;
    int height = 0;
    std::string tag;
    // Counts the player's requests to see the window (its menu entry or button): each brings it
    // to the front, also when it is open already and lies behind another window.
    uint32_t vorgeholt = 0;
};

// The player asks for a window: it is shown, and brought to the front if it was open.
inline void vorholen(Window& w) {
    w.visible = true;
    ++w.vorgeholt;
}

// The visible side of a refusal beep: the control that was refused flashes, and a short line under
// the diagram says why. `nummer` counts the refusals, so that the same refusal twice flashes twice.
// Nothing of the game reads it; the window only shows it.
struct Ablehnung {
    bool operator==(const Ablehnung&) const = default;
    std::string steuerung;  // the control's name ("Gleis12"), empty when none was clicked
    std::string grund;
    uint32_t nummer = 0;
};

// Walks the controls of a window by name: the snapshot, the tests and the tools see every control
// without a list of their own. `index` is the cell of a table of controls, -1 for a single one.
class ControlVisitor {
public:
    virtual ~ControlVisitor() = default;
    virtual void label(std::string_view name, int index, const Label& c) = 0;
    virtual void button(std::string_view name, int index, const Button& c) = 0;
    virtual void checkBox(std::string_view name, int index, const CheckBox& c) = 0;
    virtual void option(std::string_view name, int index, const OptionButton& c) = 0;
    virtual void line(std::string_view name, int index, const Line& c) = 0;
    virtual void shape(std::string_view name, int index, const Shape& c) = 0;
    virtual void scrollBar(std::string_view name, int index, const ScrollBar& c) = 0;

    void operator()(std::string_view n, const Label& c, int i = -1) { label(n, i, c); }
    void operator()(std::string_view n, const Button& c, int i = -1) { button(n, i, c); }
    void operator()(std::string_view n, const CheckBox& c, int i = -1) { checkBox(n, i, c); }
    void operator()(std::string_view n, const OptionButton& c, int i = -1) { option(n, i, c); }
    void operator()(std::string_view n, const Line& c, int i = -1) { line(n, i, c); }
    void operator()(std::string_view n, const Shape& c, int i = -1) { shape(n, i, c); }
    void operator()(std::string_view n, const ScrollBar& c, int i = -1) { scrollBar(n, i, c); }
    template <class T, int Hi>
    void operator()(std::string_view n, const Table<T, Hi>& t) {
        for (int i = 0; i <= Hi; ++i)
            (*this)(n, t[i], i);
    }
};

// --- the general windows ----------------------------------------------------------------------

struct FrmVamo : Window {
    bool operator==(const FrmVamo&) const = default;
    Button cmdOk;
    void felder(ControlVisitor& v) const { v("cmdOk", cmdOk); }
};

struct FrmPause : Window {
    bool operator==(const FrmPause&) const = default;
    Label lblPause;
    Button cmdWeiter;
    void felder(ControlVisitor& v) const {
        v("lblPause", lblPause);
        v("cmdWeiter", cmdWeiter);
    }
};

// The shared notice window. Callers set the height; the text label and the button follow it.
struct FrmHinweis : Window {
    bool operator==(const FrmHinweis&) const = default;
    Label lblHinweis;
    Button cmdOk;
    void felder(ControlVisitor& v) const {
        v("lblHinweis", lblHinweis);
        v("cmdOk", cmdOk);
    }
};

// The shared yes/no window; answers travel through the yes-button's tag.
struct FrmFrage : Window {
    bool operator==(const FrmFrage&) const = default;
    Label lblFrage;
    Button cmdJa;
    Button cmdNein;
    void felder(ControlVisitor& v) const {
        v("lblFrage", lblFrage);
        v("cmdJa", cmdJa);
        v("cmdNein", cmdNein);
    }
};

// The emergency-stop window: shown once every train stands; its button only hides it.
struct FrmNothalt : Window {
    bool operator==(const FrmNothalt&) const = default;
    FrmNothalt() {
        caption = "Nothalt!";
        width = 4935;
        height = 2295;
        lblNothalt.caption =
            "Du hast einen Nothalt für alle Züge abgesetzt! Das bedeutet, daß alle Signal auf Rot "
            "umgeschaltet haben und alle Züge anhalten mußten. Erst wenn du den Nothalt aufhebst, "
            "kann der Betrieb weitergehen. Trotzdem mußt du jedem Zug einzeln die Erlaubnis zur "
            "Weiterfahrt erteilen!";
        cmdWeiter.caption = "Nothalt aufheben!";
    }
    Label lblNothalt;
    Button cmdWeiter;
    void felder(ControlVisitor& v) const {
        v("lblNothalt", lblNothalt);
        v("cmdWeiter", cmdWeiter);
    }
};

// The driver phone: what the driver reports and the nine instructions. Modeless; "Übermitteln"
// sets the tag to "1" and the next pass carries the chosen instruction out.
struct FrmTeleFdl : Window {
    bool operator==(const FrmTeleFdl&) const = default;
    FrmTeleFdl() {
        width = 4575;
        height = 5175;
        tag = "0";
        lblZugInfo[0].caption = "Informationen vom Lokführer:";
        lblZugAusw.caption = "Bitte an den Lokführer:";
        const char* texte[] = {"normal weiterfahren",
                               "langsamer fahren",
                               "Fahrzeit kürzen",
                               "Vorziehen bis zum Signal",
                               "Zurückdrücken hinter das Signal",
                               "Halten zwecks Signalrücknahme",
                               "Weiterfahren nach Haltauftrag",
                               "Weiterfahren nach Nothalt",
                               "Befehl notwendig (nach Halten)"};
        for (int i = 0; i <= 8; ++i) {
            optZugAusw[i].caption = texte[i];
            optZugAusw[i].enabled = false;
        }
        cmdOK.caption = "Übermitteln";
        cmdNO.caption = "Abbrechen";
    }
    Table<Label, 6>
        lblZugInfo;  // 0 heading, 1 position, 2 speed, 3 length, 4 weight, 5 status, 6 remark
    Label lblZugAusw;
    Table<OptionButton, 8> optZugAusw;
    Button cmdOK;
    Button cmdNO;
    void felder(ControlVisitor& v) const {
        v("lblZugInfo", lblZugInfo);
        v("lblZugAusw", lblZugAusw);
        v("optZugAusw", optZugAusw);
        v("cmdOK", cmdOK);
        v("cmdNO", cmdNO);
    }
};

// The written order as it is handed to the driver. The order is in force once the window shows.
struct FrmTeleBef : Window {
    bool operator==(const FrmTeleBef&) const = default;
    static constexpr Rgb kDunkelrot = 0x800000;
    FrmTeleBef() {
        caption = "Befehl";
        width = 5175;
        height = 2895;
        tag = "0";
        lblText1.caption = "Folgender betrieblicher Befehl wird dem Lokführer übermittelt:";
        lblText2.foreColour = kDunkelrot;
        lblText2.height = 495;
        lblText3.caption = "Der Lokführer darf nun entsprechend instruiert weiterfahren!";
        cmdOK.caption = "Befehl übermitteln!";
        cmdOK.top = 1680;
    }
    Label lblText1;
    Label lblText2;
    Label lblText3;
    Button cmdOK;
    void felder(ControlVisitor& v) const {
        v("lblText1", lblText1);
        v("lblText2", lblText2);
        v("lblText3", lblText3);
        v("cmdOK", cmdOK);
    }
};

// The fault help: which station is to be reset. Its tag holds the running help ("" none,
// "1" Debschwitz, "2" Zwötzen, "3" Bieblach).
struct FrmStoerHilfe : Window {
    bool operator==(const FrmStoerHilfe&) const = default;
    FrmStoerHilfe() {
        caption = "Störungs-Abhilfe";
        width = 4935;
        height = 3855;
        lblStörHilfe.caption =
            "Hier kannst Du Abhilfe bei aufgetretenen Signal-Störungen finden. Beantworte einfach "
            "den folgenden Dialog und es wird Dir mit Sicherheit geholfen. Dazu werden alle "
            "fahrenden Züge in diesem Bereich mit einem Haltauftrag angehalten und anschließend "
            "alle Fahrstraßen und Signale des betreffenden Bahnhofes zurückgesetzt.";
        lblFrage.caption = "In welchem Bahnhof hast Du eine Störung?";
        optAuswahl[0].caption = "Debschwitz";
        optAuswahl[1].caption = "Zwötzen";
        optAuswahl[2].caption = "Bieblach";
        cmdOK.caption = "Bitte hilf mir!";
        cmdNO.caption = "Ist nicht nötig!";
    }
    Label lblStörHilfe;
    Label lblFrage;
    Table<OptionButton, 2> optAuswahl;
    Button cmdOK;
    Button cmdNO;
    void felder(ControlVisitor& v) const {
        v("lblStörHilfe", lblStörHilfe);
        v("lblFrage", lblFrage);
        v("optAuswahl", optAuswahl);
        v("cmdOK", cmdOK);
        v("cmdNO", cmdNO);
    }
};

struct FrmAufhoeren : Window {
    bool operator==(const FrmAufhoeren&) const = default;
    Label lblText;
    Button cmdJa;
    Button cmdNein;
    // Whether quitting keeps the running shift in the save game; shown only while a shift runs.
    CheckBox chkSpeichern;
    void felder(ControlVisitor& v) const {
        v("lblText", lblText);
        v("cmdJa", cmdJa);
        v("cmdNein", cmdNein);
        v("chkSpeichern", chkSpeichern);
    }
};

// The entry-route dialog: which station track the train is to enter. The answer travels through the
// tag of `cmdOK` ("1" set the route, "2" leave it); the route-request step reads it.
struct FrmEinfahrt : Window {
    bool operator==(const FrmEinfahrt&) const = default;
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
    void felder(ControlVisitor& v) const {
        v("lblFrage", lblFrage);
        v("optGleis", optGleis);
        v("cmdOK", cmdOK);
        v("cmdAbbruch", cmdAbbruch);
    }
};

// --- announcement panels (traffic) ------------------------------------------------------------

// A row label of an announcement panel: train number, direction mark and delay, blue and
// disabled while the row is empty.
struct VormLabel : Label {
    bool operator==(const VormLabel&) const = default;
    VormLabel() {
        foreColour = farbe::Blau;
        enabled = false;
    }
};

struct VormCheckBox : CheckBox {
    bool operator==(const VormCheckBox&) const = default;
    VormCheckBox() { enabled = false; }
};

// The notice that a train has just been announced. The display refresh shows it for a few passes;
// its check box switches it off for good (the menu switches it on again).
struct FrmVormeldung : Window {
    bool operator==(const FrmVormeldung&) const = default;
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
    void felder(ControlVisitor& v) const {
        v("lblText", lblText);
        v("chkNichtMehr", chkNichtMehr);
    }
};

struct FrmAusfahrt : Window {
    bool operator==(const FrmAusfahrt&) const = default;
    Label lblText;
    // The player switched the notice off in the menu ("Ausfahrt-Fenster").
    bool abgeschaltet = false;
    void felder(ControlVisitor& v) const { v("lblText", lblText); }
};

// The fault notice "Störungen & Besonderheiten": the day's faults as a list (one label each, with
// the measuring train's heading in label 0), or one message of a major disturbance in label 0.
struct FrmStoerung : Window {
    bool operator==(const FrmStoerung&) const = default;
    FrmStoerung() {
        caption = "Störungen & Besonderheiten";
        width = 6690;
        height = 2415;
        cmdOK.caption = "Damit muß ich heute wohl leben!";
        cmdOK.top = 1080;
    }
    Table<Label, 7> lblStör;  // lblStör(0..7)
    Button cmdOK;
    void felder(ControlVisitor& v) const {
        v("lblStör", lblStör);
        v("cmdOK", cmdOK);
    }
};

// --- windows of the display ------------------------------------------------------------------

// Rows of the lists: index 0 is the header row, 1..15 the trains (1..5 the restrictions).
inline constexpr int kListRows = 15;
inline constexpr int kRestrictionRows = 5;
using ListColumn = Table<Label, kListRows>;

// Timetable details: the same fifteen trains as the main list, with thirteen columns.
struct FrmZugInfo : Window {
    bool operator==(const FrmZugInfo&) const = default;
    ListColumn lblZugNr, lblZugArt, lblZugGeschw, lblZugHG, lblZugGew, lblZugLänge, lblZugPos,
        lblZugRicht, lblZugBf0, lblZugBf1, lblZugBf2, lblZugBf3, lblZugBf4;
    Button cmdOk;
    void felder(ControlVisitor& v) const {
        v("lblZugNr", lblZugNr);
        v("lblZugArt", lblZugArt);
        v("lblZugGeschw", lblZugGeschw);
        v("lblZugHG", lblZugHG);
        v("lblZugGew", lblZugGew);
        v("lblZugLänge", lblZugLänge);
        v("lblZugPos", lblZugPos);
        v("lblZugRicht", lblZugRicht);
        v("lblZugBf0", lblZugBf0);
        v("lblZugBf1", lblZugBf1);
        v("lblZugBf2", lblZugBf2);
        v("lblZugBf3", lblZugBf3);
        v("lblZugBf4", lblZugBf4);
        v("cmdOk", cmdOk);
    }
};

// Windows with fixed texts and a closing button: line and track information.
struct FrmInfo : Window {
    bool operator==(const FrmInfo&) const = default;
    Button cmdOk;
    void felder(ControlVisitor& v) const { v("cmdOk", cmdOk); }
};

// The line profile. Only the fault markers move: Line3 10 km/h, Line4 20 km/h, Line5 50 km/h,
// Line6 70 km/h, Line7 90 km/h.
struct FrmGrafik : Window {
    bool operator==(const FrmGrafik&) const = default;
    Table<Line, 7> Line3;
    Table<Line, 5> Line4;
    Table<Line, 8> Line5;
    Table<Line, 8> Line6;
    Table<Line, 7> Line7;
    Button cmdOk;
    void felder(ControlVisitor& v) const {
        v("Line3", Line3);
        v("Line4", Line4);
        v("Line5", Line5);
        v("Line6", Line6);
        v("Line7", Line7);
        v("cmdOk", cmdOk);
    }
};

// Statistics: number, per cent and remark per row (rows 0..14).
struct FrmAuswertung : Window {
    bool operator==(const FrmAuswertung&) const = default;
    Table<Label, 14> lbl03, lbl04, lbl05;
    Button cmdOk;
    void felder(ControlVisitor& v) const {
        v("lbl03", lbl03);
        v("lbl04", lbl04);
        v("lbl05", lbl05);
        v("cmdOk", cmdOk);
    }
};

// What the display refresh last wrote into a group of cells, as the numbers it wrote them from
// (src/display decides which numbers, and in which cells of the record). A group whose numbers
// are unchanged keeps its captions and colours, so a pass formats only what moved. Cell 0 is 1
// in a record in use: a fresh record matches nothing.
using Schreibstand = std::array<int32_t, 32>;

// The records of the whole refresh. They live beside the controls they describe: a copy of the
// Screen copies them, a fresh Screen starts without them, so they always match the captions. Code
// outside the refresh that writes the lists, the track labels or the statistics itself must
// clear them (`anzeigeStand = AnzeigeStand{}`, keeping `alleZellen`).
struct AnzeigeStand {
    // Every cell rewritten on every pass, as the refresh is described; the fast refresh is
    // compared against it.
    bool alleZellen = false;
    std::array<Schreibstand, 16> zugliste{};   // rows 1..15 of the train list and the details
    std::array<Schreibstand, 33> gleise{};     // the track labels by track number
    std::array<Schreibstand, 6> stoerliste{};  // rows 1..5 of the restriction list
    Schreibstand auswertung{};
    Schreibstand ausgabe{};

    // Not part of the picture: two screens that show the same are equal whatever they recorded.
    bool operator==(const AnzeigeStand&) const { return true; }
};

// --- evaluation, best list and helper options (scoring) ----------------------------------------

// The five best dispatchers in three columns, rows 1..5 (row 0 is the header).
struct BestenTafel {
    bool operator==(const BestenTafel&) const = default;
    Table<Label, 5> lblBestName, lblBestPkt, lblBestSchnitt;
    void felder(ControlVisitor& v) const {
        v("lblBestName", lblBestName);
        v("lblBestPkt", lblBestPkt);
        v("lblBestSchnitt", lblBestSchnitt);
    }
};

// The end-of-shift evaluation "Feierabend!": the statistics grid (rows 0..6, columns 0..3, row 0
// and column 0 the captions), the point accounts with their captions, the list line and the best
// list.
struct FrmEnde : Window {
    bool operator==(const FrmEnde&) const = default;
    Label lblStatistik[7][4];
    Table<Label, 11> lblAuswert6;     // the accounts, plain integers
    Table<Label, 11> lblAuswertText;  // their captions
    Table<Label, 1> lblText;          // 1: whether the result enters the best list
    BestenTafel liste;
    Button cmdOK;
    void felder(ControlVisitor& v) const {
        // The grid's cells go by row * 10 + column.
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 4; ++c)
                v("lblStatistik", lblStatistik[r][c], r * 10 + c);
        v("lblAuswert6", lblAuswert6);
        v("lblAuswertText", lblAuswertText);
        v("lblText", lblText);
        liste.felder(v);
        v("cmdOK", cmdOK);
    }
};

// "Bestenliste" from the menu.
struct FrmBestlist : Window {
    bool operator==(const FrmBestlist&) const = default;
    BestenTafel liste;
    Button cmdOK;
    void felder(ControlVisitor& v) const {
        liste.felder(v);
        v("cmdOK", cmdOK);
    }
};

// The helper options "Helferlein": ten check boxes and a button that hides the window.
struct FrmCheat : Window {
    bool operator==(const FrmCheat&) const = default;
    Table<CheckBox, 9> chkCheat;
    Button cmdOK;
    void felder(ControlVisitor& v) const {
        v("chkCheat", chkCheat);
        v("cmdOK", cmdOK);
    }
};

// Everything the player sees that a rule touches. The Qt front end renders it and forwards input;
// the headless runner and the tests read it directly.
struct Screen {
    // --- main window `frmHaupt` -------------------------------------------------------------
    Window frmHaupt;
    Label lblName;
    Label picWendlinie;  // the logo; a click opens the helper options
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
    // The log of the running game (menu "Anzeige"), drawn by the front end from the game's log.
    Window frmProtokoll{"Protokoll", false, 9000, 6000, ""};

    // --- faults, phone and written orders (operations) ------------------------------------------
    FrmStoerung frmStörung;
    FrmNothalt frmNothalt;
    FrmTeleFdl frmTeleFdl;
    FrmTeleBef frmTeleBef;
    FrmStoerHilfe frmStörHilfe;

    // --- evaluation, best list and helper options (scoring) -------------------------------------
    FrmEnde frmEnde;
    FrmBestlist frmBestlist;
    FrmCheat frmCheat;

    // --- the main window's zoom in per cent: one of the steps 75, 100, ..., 200 -----------------
    int zoom = 100;

    // --- the last refused click --------------------------------------------------------------
    Ablehnung ablehnung;

    // --- what the display refresh last wrote -------------------------------------------------
    AnzeigeStand anzeigeStand;

    // Screens compare control by control; a window struct added here needs its own defaulted ==
    // for the comparison to see inside it.
    bool operator==(const Screen&) const = default;
};

// Sizes of the notice window (window height in twips) that many rules use.
namespace hinweis {
inline constexpr int Klein = 2295;
inline constexpr int Mittel = 2535;
inline constexpr int Gross = 2775;
inline constexpr int Extra = 3135;
}  // namespace hinweis

}  // namespace wl
