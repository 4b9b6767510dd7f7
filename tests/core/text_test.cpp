#include <gtest/gtest.h>

#include "core/text.h"

#include <string>

namespace wl {
namespace {

TEST(Text, DelayTexts) {
    struct Case {
        int minuten;
        const char* kurz;
        const char* lang;
    } cases[] = {
        {0, "+00", "+00"},     {5, "+05", "+05"},     {9, "+09", "+09"},      {10, "+10", "+10"},
        {98, "+98", "+98"},    {99, "+99", "+99"},    {120, "+99", "+120"},   {998, "+99", "+998"},
        {1500, "+99", "+999"}, {-1, "-01", "-01"},    {-9, "-09", "-09"},     {-10, "-10", "-10"},
        {-98, "-98", "-98"},   {-120, "-99", "-120"}, {-1500, "-99", "-999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(verspKurz(c.minuten), c.kurz) << c.minuten;
        EXPECT_EQ(verspLang(c.minuten), c.lang) << c.minuten;
    }
}

TEST(Text, AuszugIsShortAndPrintable) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        std::size_t zeichen;
        const char* erwartet;
    } cases[] = {
        {"", 5, ""},
        {"12,5", 5, "12,5"},
        {"123456", 5, "12345…"},
        {"Zwötzen", 3, "Zwö…"},            // umlauts count as one character each
        {"a\tb\rc\0d"s, 10, "a?b?c?d"},    // tab, CR, NUL
        {"\x7f\xc2\x85", 10, "??"},        // DEL and the C1 control NEL
        {"\xff\xfe", 10, "??"},            // bytes that start nothing
        {"\xc3", 10, "?"},                 // a sequence cut short
        {"\xc3(x", 10, "?(x"},             // a lead byte without its continuation
        {"\xc0\xaf", 10, "??"},            // an overlong "/"
        {"\xed\xa0\x80", 10, "???"},       // a surrogate
        {"\xf4\x90\x80\x80", 10, "????"},  // beyond U+10FFFF
        {"\xe2\x80\x9e\xf0\x9f\x9a\x82", 10, "„🚂"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(auszug(c.text, c.zeichen), c.erwartet) << c.text;
    EXPECT_EQ(auszug(std::string(1 << 20, 'x')).size(), 24u + std::string("…").size());
}

}  // namespace
}  // namespace wl
