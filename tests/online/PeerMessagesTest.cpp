/*
 * Checks the messages that two players' games exchange: each record is encoded to JSON and decoded
 * again by its name, and unsound text must decode to nothing. The largest state is taken the whole
 * way, from the host's model through snapshot, text and frame to a guest's model, with a hash to
 * compare both ends. The last tests cover the officer choice, which is held as a mask with one bit
 * for each of six officers.
 */
#include "online/PeerMessages.h"
#include "online/OfficerDraw.h"
#include "protocol/Relay.h"
#include "rules/MatchStateHasher.h"
#include "rules/OfficerCatalog.h"

#include <gtest/gtest.h>

namespace zentara::online {
namespace {

TEST(PeerMessages, EachRecordTravelsUnderItsOwnName) {
    const std::pair<PeerMessage, std::string> cases[] = {
        {rules::MatchAction{.UnitId = 7}, "Action"},
        {OnlineStateEnvelope{.Snapshot = rules::ZentarisModelSnapshot{.Rows = 3}}, "State"},
        {OnlineStateEnvelope{.Result =
                                 rules::MatchActionResult{.TurnAfter = rules::Player::P2,
                                                          .OwnerChanges = {{4, rules::Player::P1, rules::Player::P2}}},
                             .Snapshot = rules::ZentarisModelSnapshot()},
         "State"},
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
        // Compares the texts, not the records. Most rows set a field to an unusual value, so a
        // field that Decode lost would come back as its default and change the second text.
        EXPECT_EQ(Encode(*decoded), Encode(message));
    }
    EXPECT_EQ(Encode(ForfeitSignal()), "{}");
    EXPECT_TRUE(Encode(OnlineStateEnvelope()).starts_with(R"({"Result":null,)"));
}

TEST(PeerMessages, UnsoundOnesAreDropped) {
    // Most rows are valid JSON with one value out of range, some of them deep inside, such as a
    // unit in another unit's cargo. 1e39 is too large for a float, and NaN is not JSON. A state
    // may lack its Result, as a row of the test above does, but not its Snapshot.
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
        {"State", R"({"Snapshot":{},"Result":{"TurnAfter":-1}})"},
        {"State", R"({"Snapshot":{},"Result":{"OwnerChanges":[{"After":2}]}})"},
        {"State", R"({"Snapshot":{"Cells":[null,{"Terrain":7}]}})"},
        {"State", R"({"Snapshot":{"Cells":[{"Unit":{"Cargo":[{"Type":7}]}}]}})"},
        {"State", R"({"Snapshot":{"OfficerDeployments":[{"Unit":{"Owner":2}}]}})"},
    };
    for (const auto& [name, text] : cases)
        EXPECT_FALSE(Decode("Zentara." + name + ".v1", text)) << name << " " << text;
}

// The largest map that a snapshot may hold, edited so that every cell is a set-up special tile with a unit on it, and
// all twelve officers in the field: the host must still be able to send it whole.
TEST(PeerMessages, TheFullestBoardFitsInOneState) {
    using namespace rules;
    constexpr std::string_view Officers[] = {
        OfficerCatalog::DariusKane,  OfficerCatalog::MarcusRhen,  OfficerCatalog::JarekTal,
        OfficerCatalog::ElaraVoss,   OfficerCatalog::LyraSen,     OfficerCatalog::TaliaRourke,
        OfficerCatalog::CassianVeyr, OfficerCatalog::KaelDraven,  OfficerCatalog::VarekThorne,
        OfficerCatalog::NyxVar,      OfficerCatalog::SeleneKrynn, OfficerCatalog::MaraVex};
    constexpr UnitType Types[] = {UnitType::Mech,      UnitType::Tank,     UnitType::Scout,
                                  UnitType::Artillery, UnitType::Aircraft, UnitType::Soldier};
    ZentarisModel model;
    model.NewCustomMap(ZentarisModel::MaximumSize, ZentarisModel::MaximumSize);
    int placed = 0;
    for (const GridPos cell : model.Cells()) {
        model.TerrainTiles[cell] = "forest-dense-variant-03";
        model.Boosts[cell] = BoostType::Defence;
        // Runs through the values 1 to 9 and never gives 0: cell 0 gets 1, cell 8 gets 9 and cell
        // 9 gets 1 again.
        model.Specials[cell] = static_cast<SpecialTileType>(1 + placed % 9);
        model.GetSpecialSettings(cell);
        const UnitPtr& unit = model.Board[cell] =
            model.CreateUnit(placed % 2 == 0 ? Player::P1 : Player::P2, Types[placed % std::size(Types)]);
        // The first twelve cells take one officer each. Owners alternate, so each player has six.
        if (placed < static_cast<int>(std::size(Officers)))
            unit->ApplyOfficer(OfficerCatalog::Create(Officers[placed]));
        ++placed;
    }

    OnlineStateEnvelope envelope{.Result = MatchActionResult{.Success = true}, .Snapshot = model.CaptureState()};
    // Set in a second step because the hash is computed from the envelope's own snapshot.
    envelope.HostHash = MatchStateHasher::Compute(*envelope.Snapshot);
    const std::string text = Encode(envelope);
    EXPECT_TRUE(protocol::WriteMessageFrame("Zentara.State.v1", text)) << text.size() << " characters";

    const auto decoded = Decode("Zentara.State.v1", text);
    ASSERT_TRUE(decoded);
    ZentarisModel guest;
    ASSERT_TRUE(guest.RestoreState(*std::get<OnlineStateEnvelope>(*decoded).Snapshot));
    // The host hashed the snapshot, the guest hashes the model restored from the decoded text;
    // equal values mean that nothing the hash covers was lost on the way.
    EXPECT_EQ(MatchStateHasher::Compute(guest), envelope.HostHash);
}

TEST(OfficerDraw, TrimmingKeepsTheLowestOfTheSix) {
    // Bits 1, 3 and 5 are set; keeping the lowest two leaves bits 1 and 3. Below, a mask of -1 has
    // every bit set and is cut to six, and a negative count keeps none.
    EXPECT_EQ(TrimMask(0b101010, 2), 0b001010);
    EXPECT_EQ(TrimMask(-1, 9), 0b111111);
    EXPECT_EQ(TrimMask(0b1, -1), 0);
}

TEST(OfficerDraw, TheComputerVariesItsChoice) {
    OfficerDraw draw{core::SeededRandom(1)};
    // Stops at 5 because 0 and 6 officers allow just one mask each, which could not differ from
    // the last.
    for (int count = 1; count < 6; ++count) {
        int last = draw.SelectBotOfficers(count);
        for (int round = 0; round < 50; ++round) {
            const int mask = draw.SelectBotOfficers(count);
            EXPECT_EQ(CountBits(mask), count);
            EXPECT_NE(mask, last);
            // Bit 0 may not be set in two draws running. With five of six officers only 0b111110
            // lacks it, so that mask must come at least every other time.
            EXPECT_EQ(mask & last & 1, 0);
            last = mask;
        }
    }
    EXPECT_EQ(draw.SelectBotOfficers(6), 0b111111);
    EXPECT_EQ(draw.SelectBotOfficers(0), 0);
}

} // namespace
} // namespace zentara::online
