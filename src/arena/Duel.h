#pragma once

#include "arena/ComputerFighter.h"
#include "arena/DuelState.h"

namespace zentara::arena {

struct DuelSetup {
    BySide<Combatant> combatants;
    BySide<std::optional<float>> computerSkill; ///< None for a side that a player steers.
    double startedAt = 0;                       ///< Game time; the countdown starts later when its screen waits.
    int seed = 0;                               ///< Unless 0, it lays out the field in place of the random source.
    bool decides = true;
};

/// The fight between two units, without a screen and without the board.
class Duel {
public:
    /// In a longer step the fastest bullet could pass through a fighter.
    static constexpr float LongestStep = 1.0f / 30;

    Duel(const DuelSetup& setup, core::Random& random);

    /// Leaves the events of this step in the state, and the outcome if it decides the duel.
    void Step(const DuelTime& time, const BySide<FighterInput>& inputs);

    /// Lets the specials of both sides count from a countdown that started at this game time, before the first step:
    /// a countdown that waited for its screen to show starts later than the duel.
    void CountSpecialsFrom(double countdownStartedAt);

    DuelState& State() { return state_; }
    const DuelState& State() const { return state_; }

private:
    void UpdateOfficerSpecials();
    void TickArenaAction();
    void Steer(Fighter& fighter, const FighterInput& input);
    bool IsOutOfAmmunition() const;

    DuelState state_;
    BySide<std::optional<ComputerFighter>> computers_;
};

} // namespace zentara::arena
