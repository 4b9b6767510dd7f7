#include <gtest/gtest.h>

#include "core/json.h"
#include "core/spieler_datei.h"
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

// The help page goes to the desktop as a file URL; whatever the folder is called, the URL names
// that same file and nothing else.
TEST(Text, DateiUrl) {
    struct Case {
        const char* pfad;
        const char* url;
    } cases[] = {
        {"/opt/wendlinie/hilfe.html", "file:///opt/wendlinie/hilfe.html"},
        {"/home/jörg/Spiele/hilfe.html", "file:///home/j%C3%B6rg/Spiele/hilfe.html"},
        {"/a b/#x?y%z&;'$(ls)/hilfe.html",
         "file:///a%20b/%23x%3Fy%25z%26%3B%27%24%28ls%29/hilfe.html"},
        {"/x/A-Z_0.9~/h.html", "file:///x/A-Z_0.9~/h.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dateiUrl(c.pfad), c.url) << c.pfad;
    // A relative folder becomes absolute: the desktop's handler has another working folder.
    EXPECT_EQ(dateiUrl("hilfe.html").rfind("file:///", 0), 0u);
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

// Players' old name files are in Latin-1 or carry a byte-order mark; the game reads them as the
// name they hold and keeps and writes UTF-8 only.
TEST(Text, NamesFromOldFilesBecomeUtf8) {
    struct Case {
        const char* datei;
        const char* name;
    } cases[] = {
        {"\"J\xfcrgen\"\r\n", "Jürgen"},
        {"J\xfcrgen\r\n", "Jürgen"},
        {"\"Stra\xdf"
         "enbahner, Gera\"\r\n",
         "Straßenbahner, Gera"},
        {"\xef\xbb\xbf\"Erika\"\r\n", "Erika"},
        {"\xef\xbb\xbf"
         "Erika, Gera\r\n",
         "Erika"},
        {"\xef\xbb\xbf\xef\xbb\xbf\"Erika\"\r\n", "Erika"},  // every mark goes, not one a reading
        {"\"Jürgen\"\r\n", "Jürgen"},
        {"\"\"\r\n", ""},
    };
    for (const auto& c : cases) {
        const std::string name = spielerAusText(c.datei);
        EXPECT_EQ(name, c.name) << c.datei;
        EXPECT_EQ(spielerDateiText(name), "\"" + std::string(c.name) + "\"\r\n");
    }
}

// A report stays valid UTF-8 whatever bytes a text brings along.
TEST(Text, JsonTextIsAlwaysUtf8) {
    struct Case {
        const char* roh;
        const char* json;
    } cases[] = {
        {"J\xfcrgen", "\"J\xef\xbf\xbdrgen\""},
        {"Jürgen", "\"Jürgen\""},
        {"\xc3", "\"\xef\xbf\xbd\""},
        {"a\"b", "\"a\\\"b\""},
    };
    for (const auto& c : cases) {
        std::string out;
        json::text(out, c.roh);
        EXPECT_EQ(out, c.json) << c.roh;
        EXPECT_TRUE(istUtf8(out)) << c.roh;
    }
}

}  // namespace
}  // namespace wl
