/*
 * Tests of the text helpers the display uses: timetable minutes as clock times, line km and
 * percentages with a decimal comma, two-decimal numbers, and train numbers with their category by
 * slot. Each check calls one free function with a fixed input and compares the returned text, so
 * it needs no game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "display/format.h"
#include "interlocking/layout.h"
#include "traffic/timetable.h"

namespace wl {
namespace {

// Minutes up to 1439 read as two-digit hours, 1440 and above wrap to a one-digit hour (1517 - 1440
// = 77 minutes, "1:17"), and 0 or less gives an empty text.
TEST(Format, TimetableMinutes) {
    struct Case {
        int m;
        const char* text;
    } cases[] = {
        {0, ""},        {-3, ""},        {1, "00:01"},   {302, "05:02"}, {599, "09:59"},
        {600, "10:00"}, {1439, "23:59"}, {1440, "0:00"}, {1517, "1:17"}, {1500, "1:00"},
    };
    // The streamed minute value names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(fahrplanZeit(c.m), c.text) << c.m;
}

TEST(Format, LineKmAndNumbers) {
    // Line km is the position plus 21.6, to one decimal: 0 gives 21,6 and 24.9 gives 46,5.
    EXPECT_EQ(streckenKmText(0.0f), "21,6");
    EXPECT_EQ(streckenKmText(7.3f), "28,9");
    EXPECT_EQ(streckenKmText(7.4f), "29,0");
    EXPECT_EQ(streckenKmText(24.9f), "46,5");
    // Rounding goes to the nearest tenth: 28.949 shows 28,9 and 28.951 shows 29,0.
    EXPECT_EQ(streckenKmText(7.349f), "28,9");
    EXPECT_EQ(streckenKmText(7.351f), "29,0");
    // Percentages keep one decimal and a space before the sign, so 12.345 gives "12,3 %".
    EXPECT_EQ(prozentText(0), "0,0 %");
    EXPECT_EQ(prozentText(12.345), "12,3 %");
    EXPECT_EQ(prozentText(100), "100,0 %");
    // Negative values below one keep their sign and leading zero, as -0,04 does.
    EXPECT_EQ(zweiDezimalen(0), "0,00");
    EXPECT_EQ(zweiDezimalen(-1.25), "-1,25");
    EXPECT_EQ(zweiDezimalen(3.5), "3,50");
    EXPECT_EQ(zweiDezimalen(-0.04), "-0,04");
    // A damaged save can hold any float; its percentage and points per train are still texts.
    EXPECT_EQ(prozentText(8.04e19), "100000000000000,0 %");
    EXPECT_EQ(prozentText(std::nan("")), "0,0 %");
    EXPECT_EQ(zweiDezimalen(-1e30), "-10000000000000,00");
}

// Slot to train number and number to category: slots 21 to 40 give 3051 to 3070 (RE), and slot 41
// starts the RB numbers at 6401.
TEST(Format, TrainNumbersAndCategories) {
    struct Case {
        int slot;
        int32_t nr;
        const char* art;
    } cases[] = {
        {1, 761, "IC"},      {18, 778, "IC"},     {19, 225, "EC"},    {20, 226, "EC"},
        {21, 3051, "RE"},    {40, 3070, "RE"},    {41, 6401, "RB"},   {84, 6444, "RB"},
        {85, 80902, "SDZ"},  {88, 80905, "SDZ"},  {91, 45071, "TEC"}, {101, 50711, "ICG"},
        {111, 51671, "DG"},  {121, 52341, "DG"},  {131, 60881, "NG"}, {141, 47181, "GAG"},
        {146, 47186, "GAG"}, {147, 88996, "DST"},
    };
    // Every listed number must map to a category, checked before the text comparison so that a
    // null is never compared as a string.
    for (const auto& c : cases) {
        EXPECT_EQ(zugNummer(c.slot), c.nr) << c.slot;
        ASSERT_NE(gattungNachNummer(c.nr), nullptr) << c.nr;
        EXPECT_STREQ(gattungNachNummer(c.nr), c.art) << c.nr;
    }
    // The thresholds themselves belong to the category below; nothing claims numbers up to 220.
    EXPECT_EQ(gattungNachNummer(220), nullptr);
    EXPECT_STREQ(gattungNachNummer(760), "EC");
    EXPECT_STREQ(gattungNachNummer(3050), "IC");
}

}  // namespace
}  // namespace wl
