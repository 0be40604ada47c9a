#pragma once

#include "rules/ZentarisModel.h"

#include <optional>

namespace zentara::core {
class Random;
}

// The computer scores every legal move of its side; a little noise decides between equal ones.
namespace zentara::rules {

struct MoveChoice {
    GridPos From;
    GridPos To;
    float Score = 0;
};

float BoostValue(BoostType boost);
/// The score of a legal move, without noise.
float EvaluateMove(const ZentarisModel& model, Player player, GridPos from, GridPos to,
                   std::optional<GridPos> usefulGate);

std::optional<MoveChoice> TryFindBestMove(const ZentarisModel& model, Player player, core::Random& random);
/// Skill 1 always takes the best move; skill 0 any of the best seven.
std::optional<MoveChoice> TryFindAiMove(const ZentarisModel& model, Player player, float skill, core::Random& random);
/// The best cell that Kael reaches only with his blitzkrieg.
std::optional<MoveChoice> TryFindBestKaelBlitzkriegMove(const ZentarisModel& model, Player player,
                                                        core::Random& random);

} // namespace zentara::rules
