/*
 * Turns the screen's controls into one JSON object whose keys are control names and whose values
 * are objects of that control's fields. screenAlsJson drives a ScreenWriter through a fixed list
 * of controls. Each writer method opens a keyed sub-object, appends the fields through the json
 * helpers or its own boolean member, and closes it. The buffer starts as "{", and the caller
 * appends the final "}" itself, so the text is complete JSON only at the end.
 */
#include "core/dump.h"
#include "core/json.h"
#include "core/screen.h"

namespace wl {

namespace {

// One writer per kind of control; each writes the fields the control has.
struct ScreenWriter {
    std::string out = "{";
    // True until the first control is written; open puts a comma before every later control so
    // that the entries are separated and none has a leading comma.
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
        // The same first-field flag for the fields inside this control's object. It is passed by
        // reference, so whichever member call runs first clears it for the rest.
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
        // Only the notice and the question windows pass a text, so only their objects carry a
        // "text" field.
        if (text)
            json::member(out, f, "text", *text);
        close();
    }

    // Writes one boolean field, with a comma unless it is the object's first field. With f false,
    // the name "enabled" and the value true append ,"enabled":true.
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
    // The window's main text is the caption of its label, so the message shows up inside the
    // window's own object.
    w.window("frmHinweis", ui.frmHinweis, &ui.frmHinweis.lblHinweis.caption);
    w.window("frmFrage", ui.frmFrage, &ui.frmFrage.lblFrage.caption);
    w.button("frmFrage.cmdJa", ui.frmFrage.cmdJa);
    w.window("frmAufhören", ui.frmAufhören);

    w.line("LineBü01", ui.LineBü01);
    w.line("LineBü03", ui.LineBü03);
    w.line("LineBü05", ui.LineBü05);
    // Closes the outer object that out opened with "{" at construction.
    w.out += '}';
    return w.out;
}

}  // namespace wl
