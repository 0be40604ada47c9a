/*
 * Checks the alliance rules that need neither server nor screen: the faults a draft reports when
 * founding or editing, the ranges of tag, emblem and bot limit, and the wording of power and
 * refusals. The fixture supplies an own alliance and a list that holds it beside a rival, and
 * drafts are judged against these.
 */
#include "rankings/AllianceDraft.h"
#include "rankings/AllianceTexts.h"
#include "services/AllianceDataSource.h"

#include <gtest/gtest.h>

namespace zentara::rankings {
namespace {

using protocol::AllianceData;

class AllianceRulesTest : public testing::Test {
protected:
    // The language is global and one test leaves it German, so English is set anew before each
    // test.
    AllianceRulesTest() { Localization::SetCurrent(GameLanguage::English); }

    // The order of these fields matters: own copies founded, and all copies own.
    const UtcTime founded = UtcTime::FromCalendar({2026, 3, 4, 12});
    const AllianceData own{.AllianceId = "1", .Name = "Wolves", .Tag = "WO", .EmblemId = "hel4", .CreatedAt = founded};
    const std::vector<AllianceData> all{own, {.AllianceId = "2", .Name = "Bären", .Tag = "BA"}};
};

TEST_F(AllianceRulesTest, AFoundingReportsItsFirstFault) {
    const auto faction = protocol::AllianceFaction::DiduriziVeyra;
    // The rows show the order of the checks: Wolves is already taken, yet the missing faction is
    // named first.
    const std::pair<AllianceDraft, std::string_view> cases[] = {
        {{.name = "  "}, "Alliance name is required."},
        {{.name = "Owls", .tag = "O"}, "Tag requires 2–5 letters."},
        {{.name = "Wolves", .tag = "OW"}, "Choose a faction."},
        {{.name = " BÄREN ", .tag = "OW", .faction = faction}, "Name or tag is already used."},
        {{.name = "Owls", .tag = "BA", .faction = faction}, "Name or tag is already used."},
        {{.name = "Owls", .tag = "OW", .faction = faction}, ""},
    };
    for (const auto& [draft, error] : cases)
        EXPECT_EQ(draft.FoundingError(all), error) << draft.name;
}

TEST_F(AllianceRulesTest, AnEditNeedsARealChangeAndANewNameThirtyDays) {
    AllianceDraft draft;
    draft.TakeFrom(own);
    // While bots are off, neither another limit nor a blank description counts as a change.
    draft.maxBots = 9;
    draft.description = " ";
    EXPECT_EQ(draft.EditingError(own, all, founded), "No changes to save.");
    draft.ToggleBots();
    EXPECT_EQ(draft.EditingError(own, all, founded), "");

    // A change of case alone already counts as a new name and has to wait the full 30 days.
    draft.name = "WOLVES";
    EXPECT_EQ(draft.EditingError(own, all, founded.AddDays(29.9)), IdentityCooldownText.english);
    EXPECT_EQ(draft.EditingError(own, all, founded.AddDays(30)), "");
    // On day 0 the waiting time would refuse this too, but the taken tag is reported first.
    draft.tag = "BA";
    EXPECT_EQ(draft.EditingError(own, all, founded), NameOrTagTakenText.english);
}

TEST_F(AllianceRulesTest, TagEmblemAndBotLimitStayInRange) {
    // The ä, the hyphen and the 1 drop out; the rest becomes BCDEFG and is cut to five letters.
    EXPECT_EQ(SanitizeAllianceTag("äb-1cdefg"), "BCDEF");
    // Ids count from 1 and the index from 0, so hel0 and hel11 below fall outside.
    EXPECT_EQ(AllianceEmblemIndex("dom10"), 9);
    for (const std::string_view id : {"", "hel", "hel0", "hel11", "helx"})
        EXPECT_FALSE(AllianceEmblemIndex(id)) << id;

    AllianceDraft draft{.maxBots = 0};
    draft.ChangeMaxBots(-1);
    draft.ToggleBots();
    EXPECT_EQ(draft.maxBots, 3);
    draft.ChangeMaxBots(99);
    EXPECT_EQ(draft.maxBots, 40);
}

TEST_F(AllianceRulesTest, PowerIsShortened) {
    // The unit is chosen before rounding, so 999'999 stays in K and becomes 1000K instead of 1M.
    const std::pair<std::int64_t, std::string_view> cases[] = {
        {999, "999"}, {1000, "1K"}, {12'345, "12.3K"}, {999'999, "1000K"}, {1'000'000, "1M"}, {1'240'000, "1.2M"}};
    for (const auto& [power, text] : cases)
        EXPECT_EQ(FormatAlliancePower(power), text);
    Localization::SetCurrent(GameLanguage::German);
    EXPECT_EQ(FormatAlliancePower(1'240'000), "1,2M");
}

TEST_F(AllianceRulesTest, ARefusalIsExplainedByItsCode) {
    // The expected text stops inside the day number, so the exact day is left open.
    EXPECT_TRUE(
        AllianceServiceError({"IdentityCooldown", founded}).starts_with("Name/tag can be changed from 2026-03-0"));
    EXPECT_EQ(AllianceServiceError({"IdentityCooldown", {}}), IdentityCooldownText.english);
    EXPECT_EQ(AllianceServiceError({"Banned", {}}), "Alliance action failed. Please try again.");
}

} // namespace
} // namespace zentara::rankings
