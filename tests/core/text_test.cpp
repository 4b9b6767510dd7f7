#include <gtest/gtest.h>

#include "core/text.h"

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

}  // namespace
}  // namespace wl
