#include "core/json.h"
#include "core/screen.h"
#include "game/commands.h"
#include "game/dump.h"

namespace wl {

namespace {

// Writes each control as a JSON member; a table of controls becomes an array from index 0.
struct ScreenWriter : ControlVisitor {
    std::string out = "{";
    bool first = true;
    std::string prefix;     // "frmHinweis." for the controls of a dialog, "" on the main window
    std::string arrayName;  // the table being written, while one is open

    void key(std::string_view name) {
        if (!first)
            out += ',';
        first = false;
        json::text(out, name);
        out += ':';
    }
    // Opens the object of one control: a member of its own, or the next cell of its table.
    void open(std::string_view name, int index) {
        if (index <= 0 || prefix + std::string(name) != arrayName)
            endArray();
        if (index < 0) {
            key(prefix + std::string(name));
        } else if (index == 0) {
            arrayName = prefix + std::string(name);
            key(arrayName);
            out += '[';
        } else {
            out += ',';
        }
        out += '{';
    }
    void endArray() {
        if (!arrayName.empty())
            out += ']';
        arrayName.clear();
    }
    void member(bool& f, std::string_view name, bool v) {
        if (!f)
            out += ',';
        f = false;
        json::text(out, name);
        out += ':';
        json::boolean(out, v);
    }

    void label(std::string_view name, int index, const Label& l) override {
        open(name, index);
        bool f = true;
        json::member(out, f, "caption", l.caption);
        json::member(out, f, "colour", json::colour(l.foreColour));
        json::member(out, f, "backColour", json::colour(l.backColour));
        member(f, "enabled", l.enabled);
        member(f, "visible", l.visible);
        json::member(out, f, "tag", l.tag);
        out += '}';
    }
    void button(std::string_view name, int index, const Button& b) override {
        open(name, index);
        bool f = true;
        json::member(out, f, "caption", b.caption);
        member(f, "enabled", b.enabled);
        member(f, "visible", b.visible);
        json::member(out, f, "tag", b.tag);
        out += '}';
    }
    void checkBox(std::string_view name, int index, const CheckBox& c) override {
        open(name, index);
        bool f = true;
        json::member(out, f, "caption", c.caption);
        member(f, "checked", c.checked);
        member(f, "enabled", c.enabled);
        member(f, "visible", c.visible);
        out += '}';
    }
    void option(std::string_view name, int index, const OptionButton& o) override {
        open(name, index);
        bool f = true;
        json::member(out, f, "caption", o.caption);
        member(f, "selected", o.selected);
        member(f, "enabled", o.enabled);
        member(f, "visible", o.visible);
        out += '}';
    }
    void line(std::string_view name, int index, const Line& l) override {
        open(name, index);
        bool f = true;
        json::member(out, f, "colour", json::colour(l.colour));
        member(f, "visible", l.visible);
        out += '}';
    }
    void shape(std::string_view name, int index, const Shape& s) override {
        open(name, index);
        bool f = true;
        json::member(out, f, "colour", json::colour(s.fillColour));
        member(f, "visible", s.visible);
        out += '}';
    }
    void scrollBar(std::string_view name, int index, const ScrollBar& b) override {
        open(name, index);
        bool f = true;
        json::member(out, f, "value", b.value);
        out += '}';
    }

    // A window; `text` is its main text where it has one (the notice, the question).
    void window(std::string_view name, const Window& w, const std::string* text) {
        endArray();
        key(name);
        out += '{';
        bool f = true;
        json::member(out, f, "caption", w.caption);
        member(f, "visible", w.visible);
        json::member(out, f, "width", w.width);
        json::member(out, f, "height", w.height);
        json::member(out, f, "tag", w.tag);
        if (text)
            json::member(out, f, "text", *text);
        out += '}';
    }
};

// Finds the caption of one label of a window: the window's main text in the snapshot.
struct TextFinder : ControlVisitor {
    std::string_view gesucht;
    const std::string* text = nullptr;
    void label(std::string_view name, int index, const Label& l) override {
        if (index < 0 && name == gesucht)
            text = &l.caption;
    }
    void button(std::string_view, int, const Button&) override {}
    void checkBox(std::string_view, int, const CheckBox&) override {}
    void option(std::string_view, int, const OptionButton&) override {}
    void line(std::string_view, int, const Line&) override {}
    void shape(std::string_view, int, const Shape&) override {}
    void scrollBar(std::string_view, int, const ScrollBar&) override {}
};

}  // namespace

std::string screenAlsJson(const Screen& ui) {
    ScreenWriter w;
    for (const Fenster& f : fensterTabelle()) {
        TextFinder t;
        t.gesucht = f.text;
        if (!f.text.empty())
            f.felder(ui, t);
        w.window(f.name, fensterModell(ui, f), t.text);
        // The main window's controls go by their own names, a dialog's by "window.control".
        w.prefix = f.name == "frmHaupt" ? "" : std::string(f.name) + ".";
        f.felder(ui, w);
        w.endArray();
    }
    w.out += '}';
    return w.out;
}

}  // namespace wl
