#include "game/dump.h"
#include "core/json.h"
#include "core/screen.h"
#include "interlocking/layout.h"

namespace wl {

namespace {

// One writer per kind of control; each writes the fields the control has.
struct ScreenWriter {
    std::string out = "{";
    bool first = true;

    void open(std::string_view name) {
        if (!first)
            out += ',';
        first = false;
        json::text(out, name);
        out += ":{";
    }
    void close() { out += '}'; }

    void label(std::string_view name, const Label& l) {
        open(name);
        bool f = true;
        json::member(out, f, "caption", l.caption);
        json::member(out, f, "colour", json::colour(l.foreColour));
        json::member(out, f, "backColour", json::colour(l.backColour));
        member(f, "enabled", l.enabled);
        member(f, "visible", l.visible);
        json::member(out, f, "tag", l.tag);
        close();
    }
    void button(std::string_view name, const Button& b) {
        open(name);
        bool f = true;
        json::member(out, f, "caption", b.caption);
        member(f, "enabled", b.enabled);
        member(f, "visible", b.visible);
        json::member(out, f, "tag", b.tag);
        close();
    }
    void checkBox(std::string_view name, const CheckBox& c) {
        open(name);
        bool f = true;
        json::member(out, f, "caption", c.caption);
        member(f, "checked", c.checked);
        member(f, "enabled", c.enabled);
        member(f, "visible", c.visible);
        close();
    }
    void option(std::string_view name, const OptionButton& o) {
        open(name);
        bool f = true;
        json::member(out, f, "caption", o.caption);
        member(f, "selected", o.selected);
        member(f, "enabled", o.enabled);
        member(f, "visible", o.visible);
        close();
    }
    void line(std::string_view name, const Line& l) {
        open(name);
        bool f = true;
        json::member(out, f, "colour", json::colour(l.colour));
        member(f, "visible", l.visible);
        close();
    }
    void shape(std::string_view name, const Shape& s) {
        open(name);
        bool f = true;
        json::member(out, f, "colour", json::colour(s.fillColour));
        member(f, "visible", s.visible);
        close();
    }
    void scrollBar(std::string_view name, const ScrollBar& b) {
        open(name);
        bool f = true;
        json::member(out, f, "value", b.value);
        close();
    }
    // A window; `text` is its main text where it has one (the notice, the question).
    void window(std::string_view name, const Window& w, const std::string* text = nullptr) {
        open(name);
        bool f = true;
        json::member(out, f, "caption", w.caption);
        member(f, "visible", w.visible);
        json::member(out, f, "width", w.width);
        json::member(out, f, "height", w.height);
        json::member(out, f, "tag", w.tag);
        if (text)
            json::member(out, f, "text", *text);
        close();
    }

    // A table of controls as a JSON array from index 0, e.g. "chkVorm_Li": [...].
    template <class T, int Hi, class Write>
    void array(std::string_view name, const Table<T, Hi>& t, Write write) {
        if (!first)
            out += ',';
        first = false;
        json::text(out, name);
        out += ":[";
        for (int i = 0; i <= Hi; ++i) {
            if (i > 0)
                out += ',';
            ScreenWriter item;
            item.out.clear();
            item.first = true;
            write(item, t[i]);
            // Each item was written as one named member; keep only its value.
            out += item.out.substr(item.out.find(':') + 1);
        }
        out += ']';
    }

    void member(bool& f, std::string_view name, bool v) {
        if (!f)
            out += ',';
        f = false;
        json::text(out, name);
        out += ':';
        json::boolean(out, v);
    }
};

}  // namespace

std::string screenAlsJson(const Screen& ui) {
    ScreenWriter w;
    w.window("frmHaupt", ui.frmHaupt);
    w.label("lblName", ui.lblName);
    w.label("lblUhr", ui.lblUhr);
    w.scrollBar("hscSpeed", ui.hscSpeed);
    w.label("lblSpeed", ui.lblSpeed);

    w.window("frmVamo", ui.frmVamo);
    w.button("frmVamo.cmdOk", ui.frmVamo.cmdOk);
    w.window("frmPause", ui.frmPause);
    w.window("frmHinweis", ui.frmHinweis, &ui.frmHinweis.lblHinweis.caption);
    w.window("frmFrage", ui.frmFrage, &ui.frmFrage.lblFrage.caption);
    w.button("frmFrage.cmdJa", ui.frmFrage.cmdJa);
    w.window("frmAufhören", ui.frmAufhören);

    w.window("frmEinfahrt", ui.frmEinfahrt, &ui.frmEinfahrt.lblFrage.caption);
    w.button("frmEinfahrt.cmdOK", ui.frmEinfahrt.cmdOK);
    for (int i = 1; i <= 4; ++i) {
        w.option("frmEinfahrt.optGleis0" + std::to_string(i), ui.frmEinfahrt.optGleis[i]);
    }
    for (const DiagramTrackLabel& l : kDiagramTrackLabels)
        w.label(l.name, ui.*l.member);
    for (const DiagramSignal& sig : kDiagramSignals)
        w.shape(sig.name, ui.*sig.member);
    for (const DiagramPlatform& p : kDiagramPlatforms)
        w.shape(p.name, ui.*p.member);
    for (const DiagramLine& l : kDiagramLines)
        w.line(l.name, ui.*l.member);
    for (const DiagramLine& l : kDiagramCrossings)
        w.line(l.name, ui.*l.member);

    w.array("chkVorm_Li", ui.chkVorm_Li,
            [](ScreenWriter& i, const CheckBox& c) { i.checkBox("", c); });
    w.array("chkVorm_Re", ui.chkVorm_Re,
            [](ScreenWriter& i, const CheckBox& c) { i.checkBox("", c); });
    w.array("Gleis_Vorm_Li", ui.Gleis_Vorm_Li,
            [](ScreenWriter& i, const Label& l) { i.label("", l); });
    w.array("Gleis_Vorm_Re", ui.Gleis_Vorm_Re,
            [](ScreenWriter& i, const Label& l) { i.label("", l); });
    w.window("frmVormeldung", ui.frmVormeldung, &ui.frmVormeldung.lblText.caption);
    w.checkBox("frmVormeldung.chkNichtMehr", ui.frmVormeldung.chkNichtMehr);
    w.window("frmNothalt", ui.frmNothalt, &ui.frmNothalt.lblNothalt.caption);
    w.out += '}';
    return w.out;
}

}  // namespace wl
