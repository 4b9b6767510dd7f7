/*
 * Writes the train graph as one SVG string in paint order, so later elements draw over earlier
 * ones: white background, restriction bands, hour and place lines with their labels, each train's
 * planned and actual paths, crossing circles, and finally the blue line of the present moment. A
 * Leinwand built from the graph's first second maps game seconds to x and line positions to y.
 * Every number goes through zahl with one decimal, and every name goes through xml.
 */
#include <cstdio>

#include "core/text.h"
#include "display/bildfahrplan.h"

namespace wl {

namespace {

// Scale of the picture: four pixels a minute across, 28 pixels a kilometre down.
constexpr double kProMinute = 4.0;
constexpr double kProKm = 28.0;
constexpr double kLinks = 90;  // room for the station names
constexpr double kOben = 40;   // room for the hours
constexpr double kUnten = 30;

struct Leinwand {
    int32_t von;
    // With von = 21600 (6:00), zeit = 25200 (7:00) gives 90 + 60 × 4 = 330 px.
    double x(int32_t zeit) const { return kLinks + (zeit - von) / 60.0 * kProMinute; }
    // The far end at 24.9 km lies at 40 + 24.9 × 28 = 737.2 px.
    static double y(float pos) { return kOben + pos * kProKm; }
};

void farbe(std::string& out, uint32_t rgb) {
    char buf[8];
    // Masking to 24 bits keeps the output at exactly '#' and six hex digits, which fits the 8-byte
    // buffer with its terminator.
    std::snprintf(buf, sizeof buf, "#%06X", rgb & 0xFFFFFF);
    out += buf;
}

void zahl(std::string& out, double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    out += buf;
}

// Text for an XML attribute or element: the station names carry umlauts, which UTF-8 keeps; only
// the markup characters need escaping.
void xml(std::string& out, const std::string& t) {
    for (char c : t) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
}

void pfad(std::string& out, const Leinwand& l, const std::vector<Messpunkt>& p, uint32_t rgb,
          double breite, const char* extra) {
    // A single point draws no line, so a train that has not run yet shows only its plan.
    if (p.size() < 2)
        return;
    out += "<polyline fill=\"none\" stroke=\"";
    farbe(out, rgb);
    out += "\" stroke-width=\"";
    zahl(out, breite);
    out += '"';
    out += extra;
    out += " points=\"";
    for (const Messpunkt& m : p) {
        zahl(out, l.x(m.zeit));
        out += ',';
        // Positions are clamped to 0–24.9 km, the drawn span of the line.
        float pos = m.pos < 0 ? 0 : (m.pos > 24.9f ? 24.9f : m.pos);
        zahl(out, Leinwand::y(pos));
        out += ' ';
    }
    out += "\"/>\n";
}

uint32_t bandFarbe(BandArt a) {
    switch (a) {
        case BandArt::Gesperrt:
            return 0xE04040;
        case BandArt::Langsam:
            return 0xF0C000;
        case BandArt::Befehl:
            return 0x4080FF;
        case BandArt::Vorsicht:
            return 0x80C080;
    }
    // Reached only by a value outside the four named kinds; it is drawn grey.
    return 0x808080;
}

}  // namespace

std::string bildfahrplanSvg(const Bildfahrplan& b) {
    const Leinwand l{b.von};
    // The extra 20 px is a right margin; the place lines stop at breite - 20, which is the x of
    // b.bis.
    const double breite = l.x(b.bis) + 20;
    const double hoehe = Leinwand::y(24.9f) + kUnten;
    std::string out;
    // Reserving 1 MiB up front means the many polylines rarely force a reallocation.
    out.reserve(1 << 20);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" font-family=\"sans-serif\" font-size=\"11\" ";
    out += "width=\"";
    zahl(out, breite);
    out += "\" height=\"";
    zahl(out, hoehe);
    out += "\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";

    // Bands under everything: a closed or slow stretch for as long as it lasted.
    for (const Band& band : b.baender) {
        // A band still open (ende -1) is drawn up to the present moment.
        int32_t ende = band.ende < 0 ? b.jetzt : band.ende;
        out += "<rect fill-opacity=\"0.3\" fill=\"";
        farbe(out, bandFarbe(band.art));
        out += "\" x=\"";
        zahl(out, l.x(band.beginn));
        out += "\" y=\"";
        zahl(out, Leinwand::y(band.von));
        out += "\" width=\"";
        zahl(out, l.x(ende) - l.x(band.beginn));
        out += "\" height=\"";
        zahl(out, (band.bis - band.von) * kProKm);
        out += "\"/>\n";
    }

    // Hours across, places down.
    for (int32_t h = (b.von + 3599) / 3600 * 3600; h <= b.bis; h += 3600) {
        double x = l.x(h);
        out += "<line stroke=\"#C0C0C0\" x1=\"";
        zahl(out, x);
        out += "\" x2=\"";
        zahl(out, x);
        out += "\" y1=\"";
        zahl(out, kOben - 8);
        out += "\" y2=\"";
        zahl(out, hoehe - kUnten);
        out += "\"/>\n<text text-anchor=\"middle\" x=\"";
        zahl(out, x);
        out += "\" y=\"";
        zahl(out, kOben - 14);
        out += "\">" + zweistellig(h / 3600 % 24) + ":00</text>\n";
    }
    for (const GraphOrt& o : kGraphOrte) {
        double y = Leinwand::y(o.pos);
        out += "<line stroke=\"";
        // Stations get a darker line and a bold name, while halts stay pale.
        out += o.bahnhof ? "#808080" : "#D0D0D0";
        out += "\" x1=\"";
        zahl(out, kLinks);
        out += "\" x2=\"";
        zahl(out, breite - 20);
        out += "\" y1=\"";
        zahl(out, y);
        out += "\" y2=\"";
        zahl(out, y);
        out += "\"/>\n<text x=\"4\" y=\"";
        zahl(out, y + 4);
        out += o.bahnhof ? "\" font-weight=\"bold\">" : "\">";
        xml(out, o.name);
        out += "</text>\n";
    }

    // Plans thin, actual runs thick, each in its category's colour.
    for (const GraphZug& z : b.zuege) {
        // The title inside the group gives one hover tooltip for both paths of the train.
        out += "<g><title>";
        xml(out, std::string(z.gattung) + " " + std::to_string(z.nummer));
        out += "</title>\n";
        pfad(out, l, z.plan, z.farbe, 0.8, " stroke-opacity=\"0.7\"");
        pfad(out, l, z.verlauf, z.farbe, 2.2, "");
        out += "</g>\n";
    }

    for (const Kreuzung& k : b.kreuzungen) {
        out += "<circle fill=\"none\" stroke=\"";
        // Black marks a planned crossing, and magenta marks one where the actual paths met.
        out += k.geplant ? "#000000" : "#FF00FF";
        out += "\" r=\"4\" cx=\"";
        zahl(out, l.x(k.zeit));
        out += "\" cy=\"";
        zahl(out, Leinwand::y(k.pos));
        out += "\"/>\n";
    }

    // The present moment is drawn last, so it stays visible above every path.
    double x = l.x(b.jetzt);
    out += "<line stroke=\"#0000FF\" stroke-width=\"1.5\" x1=\"";
    zahl(out, x);
    out += "\" x2=\"";
    zahl(out, x);
    out += "\" y1=\"";
    zahl(out, kOben - 8);
    out += "\" y2=\"";
    zahl(out, hoehe - kUnten);
    out += "\"/>\n</svg>\n";
    return out;
}

}  // namespace wl
