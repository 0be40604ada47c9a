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

/// Every legal move of a side, scored once without noise. Each question draws its own noise, as a fresh search would,
/// so that asking both gives the same answers as the two searches but scores the board once. Valid only while the
/// board stays as it was.
class LegalMoves {
public:
    LegalMoves(const ZentarisModel& model, Player player);

    std::optional<MoveChoice> Best(core::Random& random) const;
    std::optional<MoveChoice> Pick(float skill, core::Random& random) const;

private:
    std::vector<MoveChoice> WithNoise(core::Random& random) const;

    std::vector<MoveChoice> moves_;
};

std::optional<MoveChoice> TryFindBestMove(const ZentarisModel& model, Player player, core::Random& random);
/// Skill 1 always takes the best move; skill 0 any of the best seven.
std::optional<MoveChoice> TryFindAiMove(const ZentarisModel& model, Player player, float skill, core::Random& random);
/// The best cell that Kael reaches only with his blitzkrieg.
std::optional<MoveChoice> TryFindBestKaelBlitzkriegMove(const ZentarisModel& model, Player player,
                                                        core::Random& random);

} // namespace zentara::rules
