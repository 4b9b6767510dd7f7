#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/table.h"

namespace wl::json {

// A small writer for the state dumps and reports: enough JSON for numbers, texts, booleans and
// arrays, written straight into one string.

void text(std::string& out, std::string_view s);
inline void number(std::string& out, int64_t v) {
    out += std::to_string(v);
}
void number(std::string& out, double v);
inline void boolean(std::string& out, bool b) {
    out += b ? "true" : "false";
}

inline void value(std::string& out, const std::string& v) {
    text(out, v);
}
inline void value(std::string& out, float v) {
    number(out, static_cast<double>(v));
}
inline void value(std::string& out, double v) {
    number(out, v);
}
template <class T>
void value(std::string& out, T v) {
    number(out, static_cast<int64_t>(v));
}
template <class T, int Hi>
void value(std::string& out, const Table<T, Hi>& t) {
    out += '[';
    for (int i = 0; i <= Hi; ++i) {
        if (i > 0)
            out += ',';
        value(out, t[i]);
    }
    out += ']';
}

// "name": value, with the comma in front when it is not the first member.
template <class T>
void member(std::string& out, bool& first, std::string_view name, const T& v) {
    if (!first)
        out += ',';
    first = false;
    text(out, name);
    out += ':';
    value(out, v);
}

// "#RRGGBB"
std::string colour(uint32_t rgb);

}  // namespace wl::json
