/*
 * Serialises the game State into one JSON object text, with one member per listed field in the
 * order written below. Each member is appended by json::member, which receives the growing output
 * string and a shared first-member flag along with the key and the field's value. The keys are
 * produced from the field names themselves, so the dump's names always match the State's spelling.
 */
#include "game/dump.h"

#include "core/json.h"
#include "core/screen.h"
#include "core/state.h"

namespace wl {

// The object is opened and closed by hand here. Only the fields named in the list below appear, so
// a new State field shows up in the dump only once it gets its own line.
std::string zustandAlsJson(const State& s) {
    std::string out = "{";
    bool first = true;
// #name turns the field's identifier into the key string: WL_MEMBER(Pause) writes the key "Pause"
// with the value of s.Pause, and renaming a field renames its key too.
#define WL_MEMBER(name) json::member(out, first, #name, s.name)
    WL_MEMBER(Spiel);
    WL_MEMBER(Spieler);
    WL_MEMBER(SpeedNeu);
    WL_MEMBER(SpeedAlt);
    WL_MEMBER(Pause);
    WL_MEMBER(Nothalt);
    WL_MEMBER(Ausfahrt);
    WL_MEMBER(Vormeld);
    WL_MEMBER(Pieps);
    WL_MEMBER(Automatik);
    WL_MEMBER(AutomatikBenutzt);
    WL_MEMBER(ZeitWert);
    WL_MEMBER(ZeitZeit);
    WL_MEMBER(ZeitStd);
    WL_MEMBER(ZeitMin);
    WL_MEMBER(ZeitSek);
    WL_MEMBER(ZeitHilfe);
    WL_MEMBER(ZeitDiff);
    WL_MEMBER(ZeitPaus);
    WL_MEMBER(ZeitAlt);
    WL_MEMBER(ZeitEnde);
    WL_MEMBER(Sonne1);
    WL_MEMBER(Sonne2);
    WL_MEMBER(Sonne3);
    WL_MEMBER(VerspRz);
    WL_MEMBER(VerspGz);
    WL_MEMBER(PktGesamt);
    WL_MEMBER(PktRzVersp);
    WL_MEMBER(PktGzVersp);
    WL_MEMBER(PktBonVerfr);
    WL_MEMBER(PktBonLangs);
    WL_MEMBER(PktErsVersp);
    WL_MEMBER(PktErsStör);
    WL_MEMBER(PktErsAusf);
    WL_MEMBER(PktStrBü);
    WL_MEMBER(PktStrCheat);
    WL_MEMBER(PktStrGl);
    WL_MEMBER(PktStrPass);
    WL_MEMBER(PktStrAnnehm);
    WL_MEMBER(ZuegeGesamt);
    WL_MEMBER(ZuegeFertig);
    WL_MEMBER(ZuegeAktiv);
    WL_MEMBER(GzAusfallStart);
    WL_MEMBER(SonderZuege);
    WL_MEMBER(TelZug);
    WL_MEMBER(ZugEingabe);
    WL_MEMBER(BestList);
    WL_MEMBER(ZugNr);
    WL_MEMBER(ZugFolgePos);
    WL_MEMBER(ZugFolge);
    WL_MEMBER(ZugRicht);
    WL_MEMBER(ZugHG);
    WL_MEMBER(ZugLaenge);
    WL_MEMBER(ZugGew);
    WL_MEMBER(ZugAchsen);
    WL_MEMBER(ZugBf0);
    WL_MEMBER(ZugBf1);
    WL_MEMBER(ZugBf2);
    WL_MEMBER(ZugBf3);
    WL_MEMBER(ZugBf4);
    WL_MEMBER(ZugGleisBf1);
    WL_MEMBER(ZugGleisBf2);
    WL_MEMBER(ZugGleisBf3);
    WL_MEMBER(ZugStatus);
    WL_MEMBER(ZugBem);
    WL_MEMBER(ZugGleis);
    WL_MEMBER(ZugPos);
    WL_MEMBER(ZugZiel);
    WL_MEMBER(ZugSoll);
    WL_MEMBER(ZugGeschw);
    WL_MEMBER(ZugBeschl);
    WL_MEMBER(ZugNeigung);
    WL_MEMBER(ZugVersp);
    WL_MEMBER(ZugVerspEin);
    WL_MEMBER(ZugVerspAus);
    WL_MEMBER(ZugBilanz);
    WL_MEMBER(ZugAusfall);
    WL_MEMBER(ZugHaltZeit);
    WL_MEMBER(ZugBueZeit);
    WL_MEMBER(ZugMerker);
    WL_MEMBER(ZugBefehl);
    WL_MEMBER(ZugErledigt);
    WL_MEMBER(ZugGezaehlt);
    WL_MEMBER(ZugGewertet);
    WL_MEMBER(ZugHinwDeb);
    WL_MEMBER(ZugHinwZwoe);
    WL_MEMBER(ZugHinwBie);
    WL_MEMBER(GleisZug);
    WL_MEMBER(GleisRicht);
    WL_MEMBER(GleisZugNr);
    WL_MEMBER(GleisLaenge);
    WL_MEMBER(GleisHG);
    WL_MEMBER(WeicheLage);
    WL_MEMBER(FahrStr);
    WL_MEMBER(SigFahrt);
    WL_MEMBER(HilfeZahl);
    WL_MEMBER(Stoer);
    WL_MEMBER(StoerListe);
    WL_MEMBER(BueStoer);
    WL_MEMBER(Streckenband);
    WL_MEMBER(EinLi);
    WL_MEMBER(EinRe);
    WL_MEMBER(VormLi);
    WL_MEMBER(VormRe);
    WL_MEMBER(Helfer);
    WL_MEMBER(StatProzent);
    WL_MEMBER(BestName);
    WL_MEMBER(BestPkt);
    WL_MEMBER(BestSchnitt);
#undef WL_MEMBER
    // The closing brace is added unconditionally, after the last listed member.
    out += '}';
    return out;
}

}  // namespace wl
