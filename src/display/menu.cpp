/*
 * Sets up the captions, sizes and list headers of the main window and its display windows once,
 * and holds the menu and button handlers that act on the shared Game. Opening handlers pass a
 * window to vorholen, and closing handlers only clear its visible flag, so a window keeps its
 * contents between openings. The two display switches flip flags that the refresh reads on later
 * passes. The zoom handlers move ui.zoom along kZoomStufen.
 */
#include "display/menu.h"

#include <iterator>

#include "core/game.h"
#include "core/notices.h"
#include "core/text.h"

namespace wl {

namespace {

constexpr const char* kHilfeSeite = "hilfe.html";  // shipped next to the program

// Row 0 of a list column is its header; the rows from 1 on are left for the refresh to fill.
void kopf(ListColumn& spalte, const char* text) {
    spalte[0].caption = text;
}

}  // namespace

void anzeigeFensterAnlegen(Screen& ui) {
    kopf(ui.lblZugNr, "Zug");
    kopf(ui.lblZugWeg, "Laufweg");
    kopf(ui.lblZugRel, "Relation");
    kopf(ui.lblZugLänge, "Länge");
    kopf(ui.lblZugHG, "Geschw.");
    kopf(ui.lblZugStatus, "Status");
    kopf(ui.lblZugBem, "Bemerkung");
    ui.lblGleisNr[0].caption = "Bereich";
    ui.lblGleisEin[0].caption = "Einschränkung";
    ui.lblGleisBem[0].caption = "Ursache";

    FrmZugInfo& z = ui.frmZugInfo;
    z.caption = "Zug- & Fahrplan-Details";
    z.width = 9735;
    z.height = 5190;
    kopf(z.lblZugNr, "Zug");
    kopf(z.lblZugArt, "Gattung");
    kopf(z.lblZugGeschw, "Geschw.");
    kopf(z.lblZugHG, "HG");
    kopf(z.lblZugGew, "Gewicht");
    kopf(z.lblZugLänge, "Länge");
    kopf(z.lblZugPos, "Position");
    kopf(z.lblZugRicht, "Richt.");
    kopf(z.lblZugBf0, "Röpp.");
    kopf(z.lblZugBf1, "Debsch.");
    kopf(z.lblZugBf2, "Zwötzen");
    kopf(z.lblZugBf3, "Biebl.");
    kopf(z.lblZugBf4, "Langenb.");
    z.cmdOk.caption = "Okay, jetzt weis ich vollkommen Bescheid!";

    ui.frmStreckenInfo.caption = "Strecken-Informationen";
    ui.frmStreckenInfo.width = 9135;
    ui.frmStreckenInfo.height = 7800;
    ui.frmStreckenInfo.cmdOk.caption = "Okay, jetzt bin ich vollständig informiert!";

    ui.frmGleisInfo.caption = "Gleis-Informationen";
    ui.frmGleisInfo.width = 9600;
    ui.frmGleisInfo.height = 5900;
    ui.frmGleisInfo.cmdOk.caption = "Okay, jetzt habe ich den Durchblick!";

    FrmGrafik& gr = ui.frmGrafik;
    gr.caption = "Strecken-Profil";
    gr.width = 9150;
    gr.height = 5790;
    gr.cmdOk.caption = "Okay, jetzt habe ich genug gesehen!";
    // Red for the speed restrictions of faults, yellow for the slow zones; all hidden at first.
    gr.Line3.fill(Line{farbe::Rot, false});
    gr.Line4.fill(Line{farbe::Rot, false});
    gr.Line5.fill(Line{farbe::Gelb, false});
    gr.Line6.fill(Line{farbe::Gelb, false});
    gr.Line7.fill(Line{farbe::Gelb, false});

    FrmAuswertung& a = ui.frmAuswertung;
    a.caption = "Auswertung";
    a.width = 7455;
    a.height = 5760;
    a.cmdOk.caption = "Okay, das war genug Statistik!";

    FrmAusfahrt& f = ui.frmAusfahrt;
    f.caption = "Ausfahrt";
    f.width = 2895;
    f.height = 975;
    f.lblText.caption = "Einen kleinen Moment bitte, die Ausfahrt wird gestellt!";
}

void onFahrplanDetails(Game& g) {
    vorholen(g.ui.frmZugInfo);
}
void onStreckenDetails(Game& g) {
    vorholen(g.ui.frmStreckenInfo);
}
void onGleisInformationen(Game& g) {
    vorholen(g.ui.frmGleisInfo);
}
void onGrafischeUebersicht(Game& g) {
    vorholen(g.ui.frmGrafik);
}
void onAuswertung(Game& g) {
    vorholen(g.ui.frmAuswertung);
}
void onZugInfoOk(Game& g) {
    g.ui.frmZugInfo.visible = false;
}
void onStreckenInfoOk(Game& g) {
    g.ui.frmStreckenInfo.visible = false;
}
void onGleisInfoOk(Game& g) {
    g.ui.frmGleisInfo.visible = false;
}
void onGrafikOk(Game& g) {
    g.ui.frmGrafik.visible = false;
}
void onAuswertungOk(Game& g) {
    g.ui.frmAuswertung.visible = false;
}

void onAusfahrtFenster(Game& g) {
    // Only the flag changes: the refresh checks it before it shows the exit notice, so a notice
    // already on screen stays until the refresh hides it after its passes.
    g.ui.frmAusfahrt.abgeschaltet = !g.ui.frmAusfahrt.abgeschaltet;
}

void onZugMarkierung(Game& g) {
    // Any value other than 0 becomes 0, so the first press turns off a stray value; the track
    // labels brown leaving trains only while this is exactly 1.
    g.s.Helfer[5] = g.s.Helfer[5] == 0 ? 1 : 0;
}

// The help page is a local file opened by the desktop's own handler. Where that fails (no handler,
// the file missing) the player is told where the page lies, rather than left with nothing.
void onOnlineHilfe(Game& g) {
    // The pause is set before the page opens and is not lifted here, whether or not the opening
    // works.
    g.s.Pause = 1;
    g.ui.frmPause.visible = true;
    const std::filesystem::path seite = g.platform.programFolder() / kHilfeSeite;
    if (!g.platform.openWebPage(dateiUrl(seite)))
        zeigeHinweis(g, 2775,
                     "Die Hilfeseite konnte nicht geöffnet werden. Du findest sie hier: " +
                         auszug(seite.string(), 200));
}

bool telefonErlaubt(const Game& g) {
    // 0 means no announcement notice is running, and 5 is the value the refresh keeps once "not
    // again" is ticked; any other value is a notice counting through its passes.
    return g.s.Vormeld == 0 || g.s.Vormeld == 5;
}

// A zoom between the steps (never set by the menu) goes to the next step in the asked direction.
void onVergroessern(Game& g) {
    // Steps are scanned from the smallest, so the first one above the current zoom is taken: 110
    // and 100 both go to 125; at 200 no step is larger and the zoom stays.
    for (int z : kZoomStufen) {
        if (z > g.ui.zoom) {
            g.ui.zoom = z;
            return;
        }
    }
}

void onVerkleinern(Game& g) {
    // The same walk from the largest step down: 110 goes to 100, and at 75 the zoom stays.
    for (auto z = std::rbegin(kZoomStufen); z != std::rend(kZoomStufen); ++z) {
        if (*z < g.ui.zoom) {
            g.ui.zoom = *z;
            return;
        }
    }
}

void onNormalgroesse(Game& g) {
    g.ui.zoom = 100;
}

}  // namespace wl
