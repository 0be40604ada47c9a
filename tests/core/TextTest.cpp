/*
 * Pins down the edge cases of the small helpers for text, numbers, time, encoding and random
 * draws. Lengths are counted in UTF-16 units although the strings are UTF-8, and parsers answer
 * bad input with an empty result instead of an exception.
 */
#include "core/Text.h"
#include "core/Encoding.h"
#include "core/Math.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/UtcTime.h"

#include <gtest/gtest.h>
#include <set>

namespace zentara::core {
namespace {

TEST(Text, CountsSixteenBitUnitsAndNeverSplitsACharacter) {
    const std::string text = "aä😀b";
    EXPECT_EQ(Utf16Length(text), 5);
    // The emoji takes units 3 and 4, so a limit of 3 would split its surrogate pair and the cut
    // falls before it.
    EXPECT_EQ(Truncate(text, 3), "aä");
    EXPECT_EQ(Truncate(text, 4), "aä😀");
    EXPECT_EQ(Truncate(text, -1), "");
    EXPECT_EQ(WithoutLastCharacter("aä😀"), "aä");
    EXPECT_EQ(ToUtf16(text), u"aä😀b");
    EXPECT_EQ(ToUtf8(u"aä😀b"), text);
}

TEST(Text, MalformedInputBecomesTheReplacementCharacter) {
    EXPECT_FALSE(IsValidUtf8("a\xC3"));
    EXPECT_EQ(SanitizeUtf8("a\xC3"), "a\uFFFD");
    // A high surrogate without its low half is replaced, and the letter after it is kept.
    EXPECT_EQ(ToUtf8(std::u16string{0xD83D, 'x'}), "\uFFFDx");
}

TEST(Text, KnowsUnicodeBlanksCaseAndOrder) {
    EXPECT_TRUE(IsBlank("\u00A0\u2003\t\n"));
    EXPECT_EQ(Trim("\u3000 a b\u00A0"), "a b");
    EXPECT_EQ(ToUpper("Späher ß"), "SPÄHER ß");
    EXPECT_TRUE(EqualsIgnoreCase("ÄRGER", "ärger"));
    // The first units are 0xD83D against 0xFF21, while the first bytes are 0xF0 against 0xEF.
    EXPECT_LT(CompareOrdinal("😀", "\uFF21"), 0) << "surrogates sort below U+FF21, though their bytes do not";
    EXPECT_EQ(Join(Split(",a,,b", ','), "|"), "|a||b");
}

TEST(Numbers, ParseOnlyWholeTextsInRange) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* text : {"", "+", "+-1", "1.5", "1x", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseDouble("nan"));
}

TEST(Numbers, FormatAndRound) {
    EXPECT_EQ(FormatGrouped(-123456), "-123,456");
    EXPECT_EQ(FormatGrouped(1000000, '.'), "1.000.000");
    // A half is rounded away from zero here, unlike RoundToInt below, which takes the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(FormatFixed(0.25, 1), "0.3");
    EXPECT_EQ(FormatUpTo(100, 2), "100");
    // What rounds to zero loses its minus sign.
    EXPECT_EQ(FormatUpTo(-0.001, 2), "0");
    EXPECT_EQ(FormatShortest(0.0001f), "0.0001");
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    // Values beyond the int range end at its limit.
    EXPECT_EQ(CeilToInt(1e30), 2147483647);
}

TEST(UtcTime, ReadsAndWritesIsoText) {
    // 23:30 at one hour behind UTC is 00:30 on the next day, which is 1 March after the leap day.
    // Digits past the milliseconds are cut, not rounded.
    const auto time = UtcTime::ParseIso("2024-02-29T23:30:05.1239-01:00");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->ToIso(), "2024-03-01T00:30:05.1230000Z");
    EXPECT_EQ(UtcTime().ToIso(), "0001-01-01T00:00:00.0000000Z");
    // Adding too many days stops at the last date of the calendar.
    EXPECT_EQ(FormatTime(time->AddDays(1e12).Calendar(), "dd.MM.yyyy"), "31.12.9999");
    for (const char* text : {"2023-02-29 10:00", "2024-01-01 24:00", "2024-1-01 10:00", "2024-01-01 10:00 "})
        EXPECT_FALSE(UtcTime::ParseMinutes(text)) << text;
}

TEST(Encoding, Base64RoundTripsAndRefusesGarbage) {
    EXPECT_EQ(ToBase64("tank"), "dGFuaw==");
    // Lengths 0 to 3 cover each case of padding.
    for (const std::string bytes : {"", "\xFF", "\xFF\xFE", "\x01\x80\xFF"})
        EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
    for (const char* text : {"dGFuaw=", "dG=uaw==", "d===", "dGF*"})
        EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Random, ACopyContinuesAlikeAndRangesExcludeTheirTop) {
    SeededRandom random(7);
    // The copy takes the generator's state along, so both must give the same draws from here on.
    SeededRandom saved = random;
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        const int value = random.Range(-1, 2);
        EXPECT_EQ(value, saved.Range(-1, 2));
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
}

} // namespace
} // namespace zentara::core
