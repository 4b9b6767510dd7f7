#include "game/actions.h"

#include <array>

#include "core/game.h"
#include "game/windows.h"
#include "interlocking/interlocking.h"
#include "interlocking/layout.h"
#include "operations/operations.h"
#include "traffic/vormeldung.h"

namespace wl {

namespace {

using Handler = void (*)(Game&);

struct Knopf {
    const Window* fenster;
    const Button* knopf;
    Handler handler;
};

// The buttons of the windows; a button counts only while its window is open.
std::array<Knopf, 15> knoepfe(const Screen& ui) {
    return {{
        {&ui.frmEinfahrt, &ui.frmEinfahrt.cmdOK, onEinfahrtStellen},
        {&ui.frmEinfahrt, &ui.frmEinfahrt.cmdAbbruch, onEinfahrtAbbrechen},
        {&ui.frmVamo, &ui.frmVamo.cmdOk, onAboutOk},
        {&ui.frmPause, &ui.frmPause.cmdWeiter, onPauseWeiter},
        {&ui.frmHinweis, &ui.frmHinweis.cmdOk, onNoticeOk},
        {&ui.frmFrage, &ui.frmFrage.cmdJa, onQuestionYes},
        {&ui.frmFrage, &ui.frmFrage.cmdNein, onQuestionNo},
        {&ui.frmAufhören, &ui.frmAufhören.cmdJa, onAufhoerenJa},
        {&ui.frmAufhören, &ui.frmAufhören.cmdNein, onAufhoerenNein},
        {&ui.frmTeleFdl, &ui.frmTeleFdl.cmdOK, onTeleFdlOk},
        {&ui.frmTeleFdl, &ui.frmTeleFdl.cmdNO, onTeleFdlAbbrechen},
        {&ui.frmTeleBef, &ui.frmTeleBef.cmdOK, onTeleBefOk},
        {&ui.frmStörHilfe, &ui.frmStörHilfe.cmdOK, onStoerHilfeOk},
        {&ui.frmStörHilfe, &ui.frmStörHilfe.cmdNO, onStoerHilfeNein},
        {&ui.frmNothalt, &ui.frmNothalt.cmdWeiter, onNothaltAufheben},
    }};
}

struct Menue {
    std::string_view caption;
    Handler handler;
};

const Menue kMenues[] = {
    {"Pause", onPause},
    {"Neu starten", onNeuStarten},
    {"Beenden", onBeenden},
    {"Vormeldungs-Anzeige", onVormeldungsAnzeige},
    {"Über Wendlinie", onAboutMenu},
    {"Verbindung mit Lokführer", onTelefon},
    {"Nothalt (alle Züge anhalten)", onNothalt},
    {"Entstörung", onStoerung},
};

// "Li"/"Re" and a row 1..5 of the announcement panels.
bool tafelZeile(std::string_view seite, int zeile, Seite& s) {
    if (zeile < 1 || zeile > kPanelRows)
        return false;
    if (seite == "Li") {
        s = Seite::Links;
    } else if (seite == "Re") {
        s = Seite::Rechts;
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool klickeLabel(Game& g, std::string_view name) {
    if (name == "lblUhr") {
        onClockClicked(g);
        return true;
    }
    for (const DiagramTrackLabel& l : kDiagramTrackLabels) {
        if (name == l.name) {
            onGleisClicked(g, l.gleis);
            return true;
        }
    }
    // Gleis_Vorm_Li1 .. Gleis_Vorm_Re5
    constexpr std::string_view vorm = "Gleis_Vorm_";
    if (name.size() == vorm.size() + 3 && name.substr(0, vorm.size()) == vorm) {
        Seite seite;
        if (!tafelZeile(name.substr(vorm.size(), 2), name.back() - '0', seite))
            return false;
        onVormLabelClicked(g, seite, name.back() - '0');
        return true;
    }
    return false;
}

bool drueckeKnopf(Game& g, std::string_view caption) {
    for (const Knopf& k : knoepfe(g.ui)) {
        if (k.fenster->visible && k.knopf->caption == caption) {
            k.handler(g);
            return true;
        }
    }
    return false;
}

bool waehleMenue(Game& g, std::string_view caption) {
    for (const Menue& m : kMenues) {
        if (m.caption == caption) {
            m.handler(g);
            return true;
        }
    }
    return false;
}

bool setzeHaken(Game& g, std::string_view seite, int zeile) {
    Seite s;
    if (!tafelZeile(seite, zeile, s))
        return false;
    const CheckBox& box = s == Seite::Links ? g.ui.chkVorm_Li[zeile] : g.ui.chkVorm_Re[zeile];
    if (!box.enabled)
        return false;
    onVormCheckClicked(g, s, zeile);
    return true;
}

bool waehleOption(Game& g, int n) {
    const Screen& ui = g.ui;
    if (ui.frmEinfahrt.visible) {
        if (n < 1 || n > 4 || !ui.frmEinfahrt.optGleis[n].enabled)
            return false;
        onEinfahrtOption(g, n);
        return true;
    }
    if (ui.frmTeleFdl.visible) {
        if (n < 0 || n > 8 || !ui.frmTeleFdl.optZugAusw[n].enabled)
            return false;
        onTeleFdlOption(g, n);
        return true;
    }
    if (ui.frmStörHilfe.visible) {
        if (n < 0 || n > 2)
            return false;
        onStoerHilfeOption(g, n);
        return true;
    }
    return false;
}

}  // namespace wl
