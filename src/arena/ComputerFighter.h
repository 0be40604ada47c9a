#pragma once

#include "arena/DuelState.h"

namespace zentara::arena {

/// Steers one fighter by the same means as a player. It closes in, fires and takes cover, in turn.
class ComputerFighter {
public:
    /// The skill runs from 0 to 1.
    explicit ComputerFighter(float skill) : skill_(core::Clamp01(skill)) {}

    void UpdateArenaAi(DuelState& duel, Fighter& self);

private:
    enum class Phase : std::int32_t { CloseIn, Fire, TakeCover };

    /// From the value for no skill to that for full skill.
    float BySkill(float worst, float best) const { return core::Lerp(worst, best, skill_); }

    void AdvancePhase(DuelState& duel);
    void Decide(DuelState& duel, Fighter& self, Vec2 target);
    float KeepDistance(core::Random& random, Vec2 position, Vec2 target) const;
    float ChooseRow(core::Random& random, const Fighter& self, Vec2 target) const;
    std::optional<Vec2> FindErrand(const DuelState& duel, const Fighter& self, Vec2 target) const;
    bool WantsToFire(DuelState& duel, const Fighter& self, Vec2 target) const;

    float skill_;
    Phase phase_ = Phase::CloseIn;
    float phaseTimer_ = 1.2f;
    float decisionTimer_ = 0;
    Vec2 direction_;
};

} // namespace zentara::arena
