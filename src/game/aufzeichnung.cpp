/*
 * A platform wrapper that forwards every call to the real platform and writes what happened as one
 * text line to a recording file, plus the reader that parses such a file back into events. The
 * file starts with a header line and a seed line. After that, each clock reading, date, input-box
 * answer, message box, tick, player command and quit adds a line tagged by its first letter.
 * `Aufnahme` objects on the stack mark ticks and commands and share a nesting depth on the
 * recorder: a command is written only when it starts at depth zero, so none is written while
 * another `Aufnahme` is alive. `aufzeichnungLesen` checks the shape of each line strictly and
 * fails with a message naming the line.
 */
#include "game/aufzeichnung.h"

#include <charconv>
#include <fstream>

#include "core/files.h"
#include "core/game.h"
#include "game/commands.h"

namespace wl {

namespace {

// The reader requires this exact text as the first line.
constexpr const char* kKopf = "wendlinie-aufzeichnung 1";

// Answers and arguments are kept on one line: a backslash and a line break are written escaped.
std::string maskieren(std::string_view t) {
    // Example: a backslash becomes two backslashes, and a line break becomes the two characters
    // backslash and n.
    std::string out;
    for (char c : t) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::string demaskieren(std::string_view t) {
    std::string out;
    for (size_t i = 0; i < t.size(); ++i) {
        // A lone backslash at the very end is kept as is; any other escaped character stands for
        // itself, so two backslashes give one.
        if (t[i] == '\\' && i + 1 < t.size()) {
            char n = t[++i];
            out += n == 'n' ? '\n' : (n == 'r' ? '\r' : n);
        } else {
            out += t[i];
        }
    }
    return out;
}

// Unlike the parser for player input, this one does not trim, and empty text fails. It serves both
// the integer fields and the clock seconds as a double.
template <class T>
bool zahl(std::string_view t, T& out) {
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return ec == std::errc() && p == t.data() + t.size();
}

}  // namespace

AufzeichnendePlattform::AufzeichnendePlattform(Platform& echt, const std::filesystem::path& datei,
                                               const std::filesystem::path& alt, uint64_t seed)
    : echt_(echt) {
    // An existing recording is first moved to `alt`. Errors from `exists` or `rename` are
    // swallowed through `ec`, and the new file is opened in any case.
    std::error_code ec;
    if (std::filesystem::exists(datei, ec))
        std::filesystem::rename(datei, alt, ec);
    datei_ = std::fopen(datei.c_str(), "w");
    // Without a file every write is skipped, but the calls are still forwarded to the real
    // platform.
    if (datei_ == nullptr)
        return;
    zeile(kKopf);
    zeile("s " + std::to_string(seed));
}

AufzeichnendePlattform::~AufzeichnendePlattform() {
    if (datei_ != nullptr)
        std::fclose(datei_);
}

void AufzeichnendePlattform::zeile(const std::string& z) {
    if (datei_ == nullptr)
        return;
    std::fputs(z.c_str(), datei_);
    std::fputc('\n', datei_);
}

void AufzeichnendePlattform::takt() {
    // What is on disk is at most one tick behind, should the program end without warning.
    if (datei_ != nullptr)
        std::fflush(datei_);
    zeile("t");
}

void AufzeichnendePlattform::befehl(const std::string& name, int wert) {
    // The value comes before the name because the name is the rest of the line and may contain
    // spaces.
    zeile("b " + std::to_string(wert) + " " + maskieren(name));
    if (datei_ != nullptr)
        std::fflush(datei_);
}

// A tick marker: it writes "t" and raises the depth for its lifetime, so commands issued during it
// are not written.
Aufnahme::Aufnahme(Game& g) : rec_(dynamic_cast<AufzeichnendePlattform*>(&g.platform)) {
    if (rec_ == nullptr)
        return;
    rec_->takt();
    ++rec_->tiefe_;
}

Aufnahme::Aufnahme(Game& g, const Befehl& b, int wert)
    : rec_(dynamic_cast<AufzeichnendePlattform*>(&g.platform)) {
    // Post-increment: only the `Aufnahme` that finds the depth at zero writes, but every one
    // raises it and the destructor lowers it again.
    if (rec_ != nullptr && rec_->tiefe_++ == 0)
        rec_->befehl(steuerungsName(b), wert);
}

Aufnahme::~Aufnahme() {
    if (rec_ != nullptr)
        --rec_->tiefe_;
}

double AufzeichnendePlattform::clockSeconds() {
    double t = echt_.clockSeconds();
    char buf[64];
    // `to_chars` writes the shortest text that reads back to the same double, so a replay sees the
    // exact clock value. On failure an empty number is written, which the reader rejects.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, t);
    zeile("c " + std::string(buf, ec == std::errc() ? p : buf));
    return t;
}

Date AufzeichnendePlattform::today() {
    Date d = echt_.today();
    zeile("d " + std::to_string(d.year) + " " + std::to_string(d.month) + " " +
          std::to_string(d.day));
    return d;
}

std::optional<std::string> AufzeichnendePlattform::inputBox(std::string_view title,
                                                            std::string_view prompt,
                                                            std::string_view defaultText) {
    auto a = echt_.inputBox(title, prompt, defaultText);
    // A cancelled box is written as "i-", which keeps it apart from "i " followed by an empty
    // answer.
    zeile(a ? "i " + maskieren(*a) : std::string("i-"));
    return a;
}

void AufzeichnendePlattform::messageBox(std::string_view text) {
    echt_.messageBox(text);
    zeile("m");
}

// The line is written and flushed before the real quit is called.
void AufzeichnendePlattform::quit() {
    zeile("q");
    if (datei_ != nullptr)
        std::fflush(datei_);
    echt_.quit();
}

std::optional<Aufzeichnung> aufzeichnungLesen(const std::filesystem::path& datei,
                                              std::string& fehler) {
    std::ifstream in(datei);
    if (!in) {
        fehler = datei.string() + ": cannot be read";
        return std::nullopt;
    }
    Aufzeichnung a;
    std::string z;
    int nr = 0;
    bool kopf = false;
    bool zuLang = false;
    // A recording has one short line per event, a few hundred thousand in a whole shift; a file
    // beyond that (or a device without line ends) is no recording and is not read to its end.
    constexpr std::size_t kZeileHoechstens = 4096;
    constexpr int kZeilenHoechstens = 5000000;
    // The loop also stops when `zeileLesen` flags a line that is too long; that flag is checked
    // after the loop.
    while (zeileLesen(in, z, kZeileHoechstens, zuLang)) {
        ++nr;
        if (nr > kZeilenHoechstens) {
            fehler = datei.string() + ": more than " + std::to_string(kZeilenHoechstens) +
                     " lines, not a replay";
            return std::nullopt;
        }
        auto falsch = [&] {
            fehler = datei.string() + " line " + std::to_string(nr) + ": not a replay event";
            return std::nullopt;
        };
        if (!kopf) {
            if (z != kKopf)
                return falsch();
            kopf = true;
            continue;
        }
        if (z.empty())
            continue;
        // The text after the tag letter and its separator; tags that stand alone have an empty
        // rest.
        std::string_view rest = z.size() > 2 ? std::string_view(z).substr(2) : std::string_view();
        Ereignis e;
        e.art = z[0];
        switch (z[0]) {
            case 's':
                // The seed adds no event, and a later seed line overwrites an earlier one.
                if (!zahl(rest, a.seed))
                    return falsch();
                continue;
            case 't':
            case 'm':
            case 'q':
                if (z.size() != 1)
                    return falsch();
                break;
            case 'c':
                if (!zahl(rest, e.sekunden))
                    return falsch();
                break;
            case 'd': {
                int y = 0, m = 0, d = 0;
                char extra = 0;
                // The trailing `%c` catches extra text: exactly three numbers give 3, while "d 1 2
                // 3 x" gives 4 and is rejected.
                if (std::sscanf(z.c_str() + 1, "%d %d %d %c", &y, &m, &d, &extra) != 3)
                    return falsch();
                e.datum = Date{y, m, d};
                break;
            }
            case 'i':
                if (z == "i-")
                    break;
                if (z.size() < 2 || z[1] != ' ')
                    return falsch();
                e.text = demaskieren(rest);
                break;
            case 'b': {
                auto sp = rest.find(' ');
                // Example: "b 2 hscSpeed" gives value 2 and name "hscSpeed". A missing space, an
                // empty name or a value that is not a number is rejected.
                if (sp == std::string_view::npos || sp + 1 == rest.size() ||
                    !zahl(rest.substr(0, sp), e.wert))
                    return falsch();
                e.text = demaskieren(rest.substr(sp + 1));
                break;
            }
            default:
                return falsch();
        }
        a.ereignisse.push_back(std::move(e));
    }
    if (zuLang) {
        // The line reported is the one after the last line that was read whole.
        fehler = datei.string() + " line " + std::to_string(nr + 1) + ": longer than " +
                 std::to_string(kZeileHoechstens) + " characters, not a replay";
        return std::nullopt;
    }
    // Only reached when the file had no lines at all, since a wrong first line has already
    // returned.
    if (!kopf) {
        fehler = datei.string() + ": empty";
        return std::nullopt;
    }
    return a;
}

}  // namespace wl
