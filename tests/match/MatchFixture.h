/*
 * Gives the match tests a small known position and shorthands to work on it. Put and PutOfficer
 * write straight into the model without moving or passing a turn, while Tap and PressAbility go
 * through the match's own handlers.
 */
#pragma once

#include "rules/OfficerCatalog.h"
#include "rules/OfficerTimings.h"
#include "support/match/HeadlessMatch.h"

#include <gtest/gtest.h>

namespace zentara::match {

using rules::GridPos;
using rules::Player;
using rules::UnitPtr;
using rules::UnitType;
using Screen = support::HeadlessMatch::Screen;

/// Two local players on an empty board of 12 by 12, each with an HQ and a tank in a corner.
class MatchTest : public testing::Test {
protected:
    MatchTest() {
        State().options.versusComputer = false;
        game->starter.StartCustomMap({.Rows = 12, .Columns = 12});
        Put(Player::P1, UnitType::HQ, {11, 0});
        Put(Player::P1, UnitType::Tank, {11, 2});
        Put(Player::P2, UnitType::HQ, {0, 11});
        Put(Player::P2, UnitType::Tank, {0, 9});
    }

    MatchState& State() { return game.State(); }
    rules::ZentarisModel& Model() { return game.Model(); }

    UnitPtr Put(Player owner, UnitType type, GridPos cell) {
        return Model().Board[cell] = Model().CreateUnit(owner, type);
    }

    UnitPtr PutOfficer(std::string_view id, GridPos cell, std::optional<Player> owner = {}) {
        // Without an owner the officer joins its catalog side. The id must exist, as the lookup is
        // dereferenced unchecked.
        const Player side = rules::OfficerCatalog::TryLocate(id)->enemy ? Player::P2 : Player::P1;
        const UnitPtr unit = Put(owner.value_or(side), UnitType::Soldier, cell);
        auto settings = rules::OfficerCatalog::Create(id);
        // Entry in round 1 makes the officer available from the start; the timings are set up once
        // it stands on the board.
        settings->EntryRound = 1;
        unit->ApplyOfficer(settings);
        rules::InitializeOfficerTimings(Model());
        return unit;
    }

    void Tap(GridPos cell) { game->cells.OnCell(cell); }

    void PressAbility(GridPos unit, ButtonSpot spot = ButtonSpot::LeftHalf) {
        Tap(unit);
        // A failure here leaves only this helper; the test itself goes on.
        ASSERT_TRUE(game->abilities.Press(spot));
    }

    support::HeadlessMatch game;
};

} // namespace zentara::match
