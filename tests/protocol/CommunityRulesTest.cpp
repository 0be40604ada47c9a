/*
 * Checks the rules for leagues, ranking periods, alliances, bug report addresses and bot names,
 * mostly at the edges of what they allow. The functions are called directly with plain values, and
 * the time is passed in, so the results do not depend on the day of the run.
 */
#include "protocol/AllianceRules.h"
#include "protocol/BotAdministration.h"
#include "protocol/BugReport.h"
#include "protocol/PlayerLeague.h"
#include "protocol/RankingPeriod.h"

#include <gtest/gtest.h>

namespace zentara::protocol {
namespace {

using namespace RankingHistoryPeriodRules;

// With this as the present, December 2025 is the last finished month and 2025 the last finished
// year.
const UtcTime January2026 = UtcTime::FromCalendar({2026, 1, 15});

TEST(PlayerLeagueRules, LeaguesEndAtTheirLastPlace) {
    using enum PlayerLeague;
    const std::pair<int32_t, PlayerLeague> cases[] = {
        {-5, OutsideLeagues}, {0, OutsideLeagues}, {1, Gold},       {1000, Gold},           {1001, Silver},
        {5000, Silver},       {5001, Bronze},      {10000, Bronze}, {10001, OutsideLeagues}};
    for (const auto& [rank, league] : cases)
        EXPECT_EQ(PlayerLeagueRules::GetLeagueForRank(rank), league) << rank;
    // A value outside the enum is treated like OutsideLeagues, whose ranks begin after the last
    // Bronze place.
    EXPECT_EQ(PlayerLeagueRules::GetRankRange(static_cast<PlayerLeague>(7)).firstRank, 10001);
}

TEST(RankingHistoryPeriodRules, MonthsRunFrom2000ToTheLastFinishedOne) {
    EXPECT_EQ(TryShiftMonth({2025, 12}, -1, January2026), (YearMonth{2025, 11}));
    // The running month may be left backwards, although stepping into it is refused.
    EXPECT_EQ(TryShiftMonth({2026, 1}, -1, January2026), (YearMonth{2025, 12}));
    EXPECT_EQ(TryShiftMonth({2024, 12}, 1, January2026), (YearMonth{2025, 1}));
    EXPECT_FALSE(TryShiftMonth({2025, 12}, 1, January2026));
    // One month back from February is January 2026, which is still running.
    EXPECT_FALSE(TryShiftMonth({2026, 2}, -1, January2026));
    EXPECT_FALSE(TryShiftMonth({2000, 1}, -1, January2026));
    // August 2025 is long finished, so it is the step of two that is refused.
    EXPECT_FALSE(TryShiftMonth({2025, 6}, 2, January2026));
    EXPECT_FALSE(TryShiftMonth({2025, 13}, -1, January2026));
}

TEST(RankingHistoryPeriodRules, AYearStepNeverReachesAnUnfinishedPeriod) {
    using enum RankingPeriod;
    const UtcTime march2026 = UtcTime::FromCalendar({2026, 3, 10});
    EXPECT_EQ(TryShiftYear(Month, {2024, 12}, 1, January2026), (YearMonth{2025, 12}));
    EXPECT_EQ(TryShiftYear(Year, {2024, 5}, 1, January2026), (YearMonth{2025, 5}));
    // July 2026 is not finished, so the step stops at February 2026, the last finished month. By
    // year there is nothing to stop at, and the same step fails.
    EXPECT_EQ(TryShiftYear(Month, {2025, 7}, 1, march2026), (YearMonth{2026, 2}));
    EXPECT_FALSE(TryShiftYear(Year, {2025, 7}, 1, march2026));
    // Stopping at the last finished month would give December 2025 again, which is no step at all.
    EXPECT_FALSE(TryShiftYear(Month, {2025, 12}, 1, January2026));
    EXPECT_FALSE(TryShiftYear(Current, {2024, 5}, -1, January2026));
    EXPECT_FALSE(TryShiftYear(Year, {2000, 1}, -1, January2026));
    EXPECT_FALSE(TryShiftYear(Year, {2024, 13}, -1, January2026));
}

TEST(AllianceRules, EachSettingIsChecked) {
    AllianceSettings valid;
    // Exactly 30 characters but 32 bytes, so the limit has to count characters. The other values
    // sit at their upper limits too, and one more letter or bot makes them invalid.
    valid.name = "Überflieger mit dreißig Zeiche";
    valid.tag = "ABCDE";
    valid.emblemId = "hel10";
    valid.description = std::string(200, 'x');
    valid.maxBots = 40;
    EXPECT_TRUE(AreValidAllianceSettings(valid));

    // Each entry spoils one setting of a valid copy, so a refusal has a single cause. Among them
    // are a name with nothing visible and marks that change the direction of the text.
    void (*const faults[])(AllianceSettings&) = {
        [](AllianceSettings& settings) { settings.name += "n"; },
        [](AllianceSettings& settings) { settings.name = ""; },
        [](AllianceSettings& settings) { settings.name = "Two\nlines"; },
        [](AllianceSettings& settings) { settings.name = "\u200B"; },
        [](AllianceSettings& settings) { settings.name = "Wolf\u202Epack"; },
        [](AllianceSettings& settings) { settings.description = "FAKE\r\nLINE"; },
        [](AllianceSettings& settings) { settings.messageToAll = "iso\u2066late"; },
        [](AllianceSettings& settings) { settings.tag = "A"; },
        [](AllianceSettings& settings) { settings.tag = "ABCDEF"; },
        [](AllianceSettings& settings) { settings.tag = "Ab"; },
        [](AllianceSettings& settings) { settings.emblemId = "dom1"; },
        [](AllianceSettings& settings) { settings.emblemId = "hel11"; },
        [](AllianceSettings& settings) { settings.description += "x"; },
        [](AllianceSettings& settings) { settings.messageToAll = std::string(201, 'x'); },
        [](AllianceSettings& settings) { settings.recruitmentStatus = static_cast<AllianceRecruitmentStatus>(3); },
        [](AllianceSettings& settings) { settings.maxBots = 41; },
    };
    for (size_t index = 0; index < std::size(faults); ++index) {
        AllianceSettings settings = valid;
        faults[index](settings);
        EXPECT_FALSE(AreValidAllianceSettings(settings)) << index;
    }
}

TEST(AllianceRules, WhatTheAllianceShowsAlreadyPassesAsItStands) {
    // Name, description and message each break a rule for new text. They pass when equal to what
    // the alliance already has, so old data does not block a change to another setting.
    const AllianceData kept{.Name = "Wolf\u200Bpack", .Description = "old\r\ntext", .MessageToAll = "\u202Eold"};
    AllianceSettings settings{.name = kept.Name,
                              .tag = "WP",
                              .description = kept.Description,
                              .messageToAll = kept.MessageToAll,
                              .emblemId = "hel1"};
    EXPECT_TRUE(AreValidAllianceSettings(settings, &kept));
    EXPECT_FALSE(AreValidAllianceSettings(settings));
    // Once edited, the description loses that exemption and its carriage return is refused, while
    // a plain line feed is fine. Name and message still pass as kept.
    settings.description = "new\r\ntext";
    EXPECT_FALSE(AreValidAllianceSettings(settings, &kept));
    settings.description = "Zeile eins\nZeile zwei";
    EXPECT_TRUE(AreValidAllianceSettings(settings, &kept));
}

TEST(BugReportRules, AnAddressNeedsOneAtSignAndADottedDomain) {
    EXPECT_TRUE(BugReportRules::IsValidEmail("a@b.c"));
    EXPECT_TRUE(BugReportRules::IsValidEmail("é@b.c"));
    // In "a.a@bb" the dot stands before the at sign and does not count; in "aa@.cc" and "a@b." it
    // lacks a neighbour within the domain.
    for (const char* address : {"", "a@b.", "é@b.", "@bb.cc", "a@b@c.d", "aa@.cc", "a.a@bb", "aaaa@", "aa.bb"})
        EXPECT_FALSE(BugReportRules::IsValidEmail(address)) << address;
}

TEST(BotNames, AllowAnyScriptButNoMarkup) {
    for (const char* name : {"Zoë", "D'Arc the 2nd_-", "Командир"})
        EXPECT_TRUE(IsValidBotName(name)) << name;
    // "Zö" has three bytes but two characters and is too short, whereas "Zoë" with three
    // characters passes. The last name, with 33 characters, is too long.
    for (const char* name : {"Zö", "<b>Bold", "a.b", "abcdefghijklmnopqrstuvwxyz1234567"})
        EXPECT_FALSE(IsValidBotName(name)) << name;
}

} // namespace
} // namespace zentara::protocol
