#pragma once

#include "core/Text.h"
#include "game/GameParts.h"
#include "online/OnlineJobs.h"
#include "support/core/LogCapture.h"
#include "support/game/OnlineWorld.h"

#include <gtest/gtest.h>

namespace zentara::e2e {

using support::OnlineGame;
using ui::ScreenMode;

inline testing::AssertionResult Shows(OnlineGame& game, std::string_view text) {
    if (game.Shows(text))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\"" << text << "\" is not among:\n" << game.AllText();
}

/// Ann hosts and Bob is her guest. Both allow duels. No test may end in a desync or an unhandled exception.
class OnlineFixture : public testing::Test {
protected:
    // Where StageSkirmish puts the two mechs that face each other.
    static constexpr rules::GridPos AnnsMech{3, 3};
    static constexpr rules::GridPos BobsMech{4, 3};

    void TearDown() override {
        EXPECT_FALSE(log.Contains("DESYNC"));
        EXPECT_EQ(ann.ExceptionCount(), 0);
        if (HasFailure())
            fmt::print("{}", log.Text());
    }

    void StageSkirmish(rules::Player toMove = rules::Player::P1) {
        world.Stage(ann, [&] {
            ann.Place(AnnsMech, rules::Player::P1, rules::UnitType::Mech);
            ann.Place(BobsMech, rules::Player::P2, rules::UnitType::Mech);
            if (toMove == rules::Player::P2)
                ann.Model().PassTurn();
        });
    }

    bool BothAreOn(ScreenMode screen) { return ann.IsOn(screen) && bob.IsOn(screen); }
    int SecondsLeft(OnlineGame& game) {
        return game.Jobs().state.session.times.TurnSecondsRemaining(game.GetClock().UtcNow());
    }

    /// None for a player whom no match has placed.
    std::optional<int64_t> Points(OnlineGame& game) {
        const auto row = game.Game().GetServices().ranking.GetMyRankingAsync();
        world.Settle();
        return row.Result() ? std::optional(row.Result()->RankingPoints) : std::nullopt;
    }

    support::LogCapture log;
    support::OnlineWorld world;
    OnlineGame& ann = world.AddGame({.name = "Ann"}, {"arena", "pvp"});
    OnlineGame& bob = world.AddGame({.name = "Bob"}, {"arena", "pvp"});
};

} // namespace zentara::e2e
