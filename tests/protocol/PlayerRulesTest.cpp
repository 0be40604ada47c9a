/*
 * Checks what players may enter about themselves and what others get to read: names, profile,
 * contact details, free text and birth dates, and also which web addresses count as secure. Most
 * tests run one rule over a table of accepted and refused values, with the refused ones chosen
 * close to the accepted.
 */
#include "protocol/PlayerRules.h"

#include "protocol/WebAddress.h"

#include <gtest/gtest.h>

namespace zentara::protocol {
namespace {

TEST(PlayerRulesTest, DisplayNames) {
    std::string name;
    std::string error;
    // The last entry has 20 characters once trimmed, and name still holds its trimmed form after
    // the loop.
    for (const char* valid : {"Ann", "_-_", "  12345678901234567890\t"})
        EXPECT_TRUE(PlayerDisplayNameRules::TryValidate(valid, name, error)) << valid;
    EXPECT_EQ(name, "12345678901234567890");
    for (const char* invalid : {"", " ab ", "123456789012345678901", "An n", "Jürgen", "a.b"})
        EXPECT_FALSE(PlayerDisplayNameRules::TryValidate(invalid, name, error)) << invalid;
    // Left by "a.b", which is long enough but has a forbidden character; the message names the
    // length all the same.
    EXPECT_NE(error.find("3–20"), error.npos);
}

TEST(PlayerRulesTest, CommanderIds) {
    // An empty id is accepted, and the number may carry a plus sign.
    for (const char* valid : {"", "vudedu-20", "didurizi-1", "vanguard-8", "vudedu-+3"})
        EXPECT_TRUE(PlayerProfileRules::IsValidCommanderProfileId(valid)) << valid;
    // The highest number depends on the family: 20 for vudedu, 8 for vanguard. Upper case is not
    // folded.
    for (const char* invalid : {"vudedu-0", "vudedu-21", "vanguard-9", "Vudedu-1", "vudedu", "vudedu--1", "helion-1"})
        EXPECT_FALSE(PlayerProfileRules::IsValidCommanderProfileId(invalid)) << invalid;
}

TEST(PlayerRulesTest, BioAndTags) {
    using PlayerProfileRules::Validate;
    // Outer spaces are not counted. Length agrees with UTF-16 units: 199 + 1 for ü is 200 and
    // fits, while the emoji below takes two and makes 201.
    EXPECT_NO_THROW(Validate("", " " + std::string(199, 'x') + "ü ", {"pvp", "arena"}));
    EXPECT_THROW(Validate("", std::string(199, 'x') + "😀", {}), std::invalid_argument);
    // A repeated tag, one in the wrong case and an empty one.
    for (const char* second : {"pvp", "Arena", ""})
        EXPECT_THROW(Validate("", "", {"pvp", second}), std::invalid_argument) << second;
}

TEST(PlayerRulesTest, ContactDetails) {
    for (const char* text : {"ann@mail.example", "see HTTPS://x", "www.x", "chat.gg/abc", "+49 (170) 123-4567"})
        EXPECT_TRUE(PlayerProfileRules::HasContactDetails(text)) << text;
    // Near misses: "Tanks.Deal" begins like a .de address but goes on as a word, and years with a
    // version number do not make a phone number.
    for (const char* text : {"", "Ask @Ann.Now", "Tanks.Deal with it", "Champion 2024-2026, v1.2", "@", ".de"})
        EXPECT_FALSE(PlayerProfileRules::HasContactDetails(text)) << text;
}

TEST(PlayerRulesTest, TextsForOthersHoldWhatTheGamesEditorsMake) {
    using enum PlayerTextRules::Lines;
    // Joiners and simple direction marks pass, since emoji and right-to-left text use them;
    // embeddings, overrides and isolates do not. The bytes C0 8D are an overlong form of a
    // carriage return, which UTF-8 forbids.
    const struct {
        // A std::string, as the row with a zero byte needs its length of 8 given; a plain literal
        // would end at "nul".
        std::string text;
        bool oneLine, severalLines;
    } cases[] = {
        {"Grüße 😀 Привет 你好 مرحبا עברית ✓ ♥ ★", true, true},
        {"👨\u200D👩\u200D👧 \u200Emark\u200F \u200Bzero\uFEFF", true, true},
        {"", true, true},
        {"first\nsecond\tcolumn", false, true},
        {"FAKE\r\nLINE", false, false},
        {"carriage\rreturn", false, false},
        {std::string("nul\0byte", 8), false, false},
        {"escape\x1B[31m", false, false},
        {"bell\a", false, false},
        {"delete\x7F", false, false},
        {"next\u0085line", false, false},
        {"c1\u009B", false, false},
        {"\u202Aembed", false, false},
        {"rev\u202Eersed", false, false},
        {"iso\u2066late\u2069", false, false},
        {"first\u2068strong", false, false},
        {"broken \xC0\x8D bytes", false, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(PlayerTextRules::IsValidText(row.text, One), row.oneLine);
        EXPECT_EQ(PlayerTextRules::IsValidText(row.text, Several), row.severalLines);
    }
}

TEST(PlayerRulesTest, NamesShowAVisibleCharacterAndHideNothing) {
    for (const char* valid : {"Löwen 🦁", "Орден", "龍の騎士団", "عرب", "_-_", "A", "!"})
        EXPECT_TRUE(PlayerTextRules::IsValidName(valid)) << valid;
    // Stricter than the free text above: a zero width space is refused even between letters.
    // U+3164 and U+2800 count as characters but draw nothing, and U+0301 has no letter to sit on.
    for (const char* invalid :
         {"", "   ", "\u200B", "\uFEFF", "\u202E", "\u2060", "\u3164", "\u2800", "\u0301", "Wolf\u0085pack",
          "Wolf\x7Fpack", "Wolf\u202Epack", "Wolf\u200Bpack", "Wolf\tpack", "Wolf\npack"})
        EXPECT_FALSE(PlayerTextRules::IsValidName(invalid)) << invalid;
}

TEST(PlayerRulesTest, BirthDates) {
    const UtcTime firstOfMarch = UtcTime::FromCalendar({2030, 3, 1});
    // Months are compared without a day: on 1 March 2030, March 2014 counts as sixteen and April
    // 2014 does not. A year may lie up to 120 back, and a later month of the current year is still
    // valid. The two rules are separate, so 1909 is invalid yet at least sixteen.
    const struct {
        int month, year;
        bool valid, sixteen;
    } cases[] = {{3, 2014, true, true},    {4, 2014, true, false},  {12, 2013, true, true},  {1, 1910, true, true},
                 {1, 1909, false, true},   {12, 2030, true, false}, {1, 2031, false, false}, {0, 2000, false, false},
                 {13, 2000, false, false}, {1, 0, false, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.month << "/" << row.year);
        EXPECT_EQ(PlayerAgeRules::IsValid(row.month, row.year, firstOfMarch), row.valid);
        EXPECT_EQ(PlayerAgeRules::IsAtLeast16(row.month, row.year, firstOfMarch), row.sixteen);
    }
}

TEST(WebAddressTest, PlainHttpOnlyToThisMachine) {
    // The whole 127 block counts as this machine, and an at sign in the query does not affect the
    // host.
    for (const char* address : {"https://zentara.test", "HTTPS://a.test:8443/x?y@z", "http://localhost:80/a",
                                "http://127.0.0.1", "http://127.9.9.9:1", "http://[::1]:8470/"})
        EXPECT_TRUE(IsSecureOrLoopback(address)) << address;
    for (const char* address :
         {"", "https://", "zentara.test", "file:///etc/passwd", "http://zentara.test", "http://localhost.evil.test",
          "http://127.0.0.1.evil.test", "http://127.0.0.1@evil.test", "http://localhost:80@evil.test",
          "http://localhost\\@evil.test", "http://evil.test#@localhost", "http://[::2]", "https://a.test/\r\nX: y"})
        EXPECT_FALSE(IsSecureOrLoopback(address)) << address;
}

} // namespace
} // namespace zentara::protocol
