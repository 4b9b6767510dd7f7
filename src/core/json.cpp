/*
 * Appends JSON pieces to one string: texts are made valid UTF-8 and then escaped, doubles are
 * written with nine significant digits or as null, and colours are written as hex.
 */
#include "core/json.h"

#include <cmath>
#include <cstdio>

#include "core/text.h"

namespace wl::json {

void text(std::string& out, std::string_view roh) {
    // A report must be valid UTF-8 whatever a player's file held.
    const std::string s = gueltigesUtf8(roh);
    out += '"';
    for (char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += c;  // UTF-8 passes through as it is
                }
        }
    }
    out += '"';
}

void number(std::string& out, double v) {
    // JSON has no NaN or infinity, so these become null.
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[32];
    // Nine significant digits bring a float back exactly: 0.1f, widened to double, prints as
    // 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", v);
    out += buf;
}

std::string colour(uint32_t rgb) {
    char buf[8];
    // Only the low 24 bits are kept, so 0xFF123456 gives "#123456".
    std::snprintf(buf, sizeof buf, "#%06X", rgb & 0xFFFFFFu);
    return buf;
}

}  // namespace wl::json
