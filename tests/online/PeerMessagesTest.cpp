#include "online/PeerMessages.h"
#include "online/OfficerDraw.h"

#include <gtest/gtest.h>

namespace zentara::online {
namespace {

TEST(PeerMessages, EachRecordTravelsUnderItsOwnName) {
    const std::pair<PeerMessage, std::string> cases[] = {
        {rules::MatchAction{.UnitId = 7}, "Action"},
        {OnlineStateEnvelope{.Snapshot = rules::ZentarisModelSnapshot{.Rows = 3}}, "State"},
        {ReadySignal(), "Ready"},
        {ReadyAckSignal(), "ReadyAck"},
        {OnlineMatchSetupState{.HostPlayerName = "Änn"}, "Setup"},
        {GuestMatchSetupState{.GuestOfficerMask = 5}, "GuestSetup"},
        {PauseControlMessage{.Decline = true}, "Pause"},
        {arena::ArenaInputMessage{.X = 0.1f}, "ArenaInput"},
        {arena::ArenaStateMessage{.DefenderShots = 3}, "ArenaState"},
        {ForfeitSignal(), "Forfeit"},
    };
    for (const auto& [message, name] : cases) {
        const auto decoded = Decode("Zentara." + name + ".v1", Encode(message));
        ASSERT_TRUE(decoded) << name;
        EXPECT_EQ(decoded->index(), message.index());
        EXPECT_EQ(Encode(*decoded), Encode(message));
    }
    EXPECT_EQ(Encode(ForfeitSignal()), "{}");
    EXPECT_TRUE(Encode(OnlineStateEnvelope()).starts_with(R"({"Result":null,)"));
}

TEST(PeerMessages, UnsoundOnesAreDropped) {
    const std::pair<std::string, std::string> cases[] = {
        {"Unknown", "{}"},
        {"Forfeit", "{"},
        {"Forfeit", "null"},
        {"Action", R"({"Type":11})"},
        {"Action", R"({"UnitParameter":-1})"},
        {"Setup", R"({"Biome":6})"},
        {"ArenaInput", R"({"X":1e39})"},
        {"ArenaState", R"({"AttackerHp":NaN})"},
        {"State", "{}"},
        {"State", R"({"Snapshot":{},"PauseOfferPlayer":3})"},
        {"State", R"({"Snapshot":{"Turn":2}})"},
        {"State", R"({"Snapshot":{"Cells":[null,{"Terrain":7}]}})"},
        {"State", R"({"Snapshot":{"Cells":[{"Unit":{"Cargo":[{"Type":7}]}}]}})"},
        {"State", R"({"Snapshot":{"OfficerDeployments":[{"Unit":{"Owner":2}}]}})"},
    };
    for (const auto& [name, text] : cases)
        EXPECT_FALSE(Decode("Zentara." + name + ".v1", text)) << name << " " << text;
}

TEST(OfficerDraw, TrimmingKeepsTheLowestOfTheSix) {
    EXPECT_EQ(TrimMask(0b101010, 2), 0b001010);
    EXPECT_EQ(TrimMask(-1, 9), 0b111111);
    EXPECT_EQ(TrimMask(0b1, -1), 0);
}

TEST(OfficerDraw, TheComputerVariesItsChoice) {
    OfficerDraw draw{core::Random(1)};
    for (int count = 1; count < 6; ++count) {
        int last = draw.SelectBotOfficers(count);
        for (int round = 0; round < 50; ++round) {
            const int mask = draw.SelectBotOfficers(count);
            EXPECT_EQ(CountBits(mask), count);
            EXPECT_NE(mask, last);
            EXPECT_EQ(mask & last & 1, 0);
            last = mask;
        }
    }
    EXPECT_EQ(draw.SelectBotOfficers(6), 0b111111);
    EXPECT_EQ(draw.SelectBotOfficers(0), 0);
}

} // namespace
} // namespace zentara::online
