/*
 * Gives the rule tests a board to fill, shorthand for acting on it and control over chance. The
 * Put helpers write straight into the model, while Do, Use and FinishTurn build an action from the
 * model's present state and hand it to the executor. Tests and executor share one random source,
 * so a Rig call settles what the next action draws, provided nothing else draws in between.
 */
#pragma once

#include "core/Random.h"
#include "rules/MatchActionExecutor.h"
#include "rules/OfficerCatalog.h"
#include "rules/Snapshot.h"

#include <gtest/gtest.h>

namespace zentara::rules {

// GoogleTest finds this by argument-dependent lookup, so a failed comparison shows a cell as
// (2,3).
inline void PrintTo(GridPos cell, std::ostream* out) {
    *out << '(' << cell.Row << ',' << cell.Col << ')';
}

using Cells = std::vector<GridPos>;
using Ids = std::vector<int>;

constexpr Player P1 = Player::P1;
constexpr Player P2 = Player::P2;

/// An empty board of 12 by 12 with straight movement, and the means to put things on it.
class RulesTest : public testing::Test {
protected:
    RulesTest() { model.NewCustomMap(12, 12); }

    // Replaces whatever stood on the cell. The result points to the unit on the board, so a test
    // can go on changing it.
    UnitPtr Put(Player owner, UnitType type, GridPos cell) { return model.Board[cell] = model.CreateUnit(owner, type); }

    /// On the side the catalogue lists the officer for.
    UnitPtr PutOfficer(std::string_view id, GridPos cell, UnitType type = UnitType::Soldier) {
        const UnitPtr unit = Put(OfficerCatalog::TryLocate(id)->enemy ? P2 : P1, type, cell);
        unit->ApplyOfficer(OfficerCatalog::Create(id));
        return unit;
    }

    UnitPtr PutGhost(GridPos cell) {
        const UnitPtr ghost = Put(P2, UnitType::Tank, cell);
        ghost->IsNyxGhost = true;
        ghost->Hp = 0;
        return ghost;
    }

    // Asking for the settings creates them if need be, so the reference can be filled in field by
    // field or assigned whole.
    SpecialTileSettings& PutTile(SpecialTileType type, GridPos cell) {
        model.Specials[cell] = type;
        return model.GetSpecialSettings(cell);
    }

    MatchAction Action(MatchActionType type, std::optional<GridPos> start = {}, std::optional<GridPos> target = {}) {
        return MatchAction::Create(model, type, model.Turn(), start, target);
    }

    MatchActionResult Do(MatchActionType type, std::optional<GridPos> start, std::optional<GridPos> target) {
        return executor.Execute(Action(type, start, target));
    }

    MatchActionResult Use(OfficerAbilityType ability, GridPos start, std::optional<GridPos> target = {}) {
        MatchAction action = Action(MatchActionType::OfficerAbility, start, target);
        action.Ability = ability;
        return executor.Execute(action);
    }

    MatchActionResult Use(UnitAbilityType ability, GridPos start, std::optional<GridPos> target = {}) {
        MatchAction action = Action(MatchActionType::UnitAbility, start, target);
        action.UnitAbility = ability;
        return executor.Execute(action);
    }

    // Victory goes unchecked by default, because a board without an HQ would otherwise end the
    // match at the first turn.
    void FinishTurn(bool checkVictory = false) {
        MatchAction action = Action(MatchActionType::EndTurn);
        action.CheckVictory = checkVictory;
        action.ResolveRoundSpecials = true;
        ASSERT_TRUE(executor.Execute(action).Success);
    }

    void PlayUntilRound(int round) {
        while (model.Round() < round && !model.GameOver()) {
            FinishTurn();
        }
    }

    /// Reseeds the random source so that `draws`, run on a copy of it, comes out true.
    template <class Draws>
    void Rig(Draws draws) {
        for (uint64_t seed = 0;; ++seed) {
            // The draws are tried on the copy, which leaves `random` at the start of the seed that
            // was found. The search has no upper limit, so some seed must be able to satisfy the
            // condition.
            core::SeededRandom copy = random = core::SeededRandom(seed);
            if (draws(copy)) {
                return;
            }
        }
    }

    void RigChance(bool succeeds) {
        Rig([&](core::Random& next) { return succeeds ? next.Value() < 0.1f : next.Value() > 0.9f; });
    }

    /// The next combat rolls, each -1, 0 or 1.
    void RigRolls(const std::vector<int>& rolls) {
        // The search grows threefold with each roll: three given rolls take about 27 seeds.
        Rig([&](core::Random& next) {
            return std::all_of(rolls.begin(), rolls.end(), [&](int roll) { return next.Range(-1, 2) == roll; });
        });
    }

    /// Changes what only a snapshot can set.
    template <class Edit>
    void EditState(Edit edit) {
        ZentarisModelSnapshot state = model.CaptureState();
        edit(state);
        ASSERT_TRUE(model.RestoreState(state));
    }

    // Members are initialised in the order of declaration, so the executor has to follow the three
    // it is built from.
    ZentarisModel model;
    core::SeededRandom random{1};
    core::IdSource ids{1};
    MatchActionExecutor executor{model, random, ids};
};

} // namespace zentara::rules
