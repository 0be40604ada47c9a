/*
 * Finds a side's moves, scores them and chooses one. Scoring is the shared first step and uses no
 * random numbers. Noise is then added to a copy, one draw per move, after which the highest score
 * wins or a rank is drawn according to skill. Since a skilled pick takes one more draw after the
 * noise, the order and number of draws are part of the outcome for a given random sequence.
 */
#include "rules/MoveSearch.h"

#include "core/Random.h"
#include "rules/DiduriziOfficers.h"
#include "rules/MoveEvaluator.h"
#include "rules/Movement.h"
#include "rules/SteadyBoard.h"

#include <algorithm>
#include <cmath>

namespace zentara::rules {
namespace {

constexpr float TieBreakNoise = 0.01f;
constexpr float LargestPool = 7;
/// A uniform draw raised to a power above 1 favours the head of the pool, below 1 its tail.
constexpr float UnskilledExponent = 0.7f;
// Together with the constant above, the exponent runs from 0.7 at skill 0 to 2.4 at skill 1.
constexpr float ExponentPerSkill = 1.7f;

/// Scores, in reading order and without noise, the targets that `targetsOf` gives for each of the `units`.
template <class TargetsOf>
std::vector<MoveChoice> ScoreMoves(const ZentarisModel& model, Player player, const std::vector<GridPos>& units,
                                   TargetsOf targetsOf) {
    std::vector<MoveChoice> moves;
    if (units.empty()) {
        return moves;
    }
    // Nothing reads this variable, but it needs a name to live until the function returns; an
    // unnamed temporary would be gone before the scoring starts.
    const SteadyBoard steady(model);
    const GateShortcuts shortcuts(model, player);
    for (const GridPos from : units) {
        // One evaluator for each unit, so that its goals are searched once and not again for each
        // target.
        MoveEvaluator evaluator(model, player, from, shortcuts.UsefulEntryFrom(from));
        for (const GridPos to : targetsOf(model, from)) {
            moves.push_back({from, to, evaluator.Score(to)});
        }
    }
    return moves;
}

/// A little noise on every score, drawn in reading order, decides between equal moves.
std::vector<MoveChoice> AddNoise(std::vector<MoveChoice> moves, core::Random& random) {
    for (MoveChoice& move : moves) {
        move.Score += TieBreakNoise * random.Value();
    }
    return moves;
}

std::vector<MoveChoice> ScoreLegalMoves(const ZentarisModel& model, Player player) {
    // The test uses the unit's base move value, so a unit with 0 is skipped here even when a boost
    // would let it move.
    const auto mobileUnits = model.Cells().Where(
        [&](GridPos cell) { return model.HoldsUnitOf(cell, player) && UnitRules::For(model.Board[cell]).Move > 0; });
    return ScoreMoves(model, player, mobileUnits, LegalTargets);
}

// Cells that an ordinary move reaches as well are left out, so the ability is not spent on them.
std::vector<GridPos> BlitzkriegOnlyTargets(const ZentarisModel& model, GridPos from) {
    return model.Cells().Where([&](GridPos to) {
        return IsValidKaelBlitzkriegMove(model, from, to, model.Board[from]) && !IsLegal(model, from, to);
    });
}

bool IsBetter(const MoveChoice& a, const MoveChoice& b) {
    return a.Score > b.Score;
}

std::optional<MoveChoice> Best(const std::vector<MoveChoice>& moves) {
    if (moves.empty()) {
        return std::nullopt;
    }
    // With a comparison that puts higher scores first, the "minimum" is the highest score, and the
    // first one among equals.
    return *std::min_element(moves.begin(), moves.end(), IsBetter);
}

// Needs at least one move, as `candidates - 1` would wrap around at zero, and a skill between 0
// and 1. Pick sees to both.
size_t PickRank(size_t moveCount, float skill, core::Random& random) {
    // The pool shrinks from 7 moves at skill 0 to 4 at 0.5 and 1 at skill 1.
    const auto pool = static_cast<size_t>(core::RoundToInt(LargestPool - (LargestPool - 1) * skill));
    const size_t candidates = std::min(moveCount, pool);
    const float share = std::pow(random.Value(), ExponentPerSkill * skill + UnskilledExponent);
    // At skill 0.5 with ten moves the pool is 4 and the exponent 1.55; a draw of 0.5 gives a share
    // of about 0.34, hence rank 1, the second best. The minimum keeps a share of 1 inside the
    // pool.
    return std::min(candidates - 1, static_cast<size_t>(share * static_cast<float>(candidates)));
}

} // namespace

// Looks up the goals afresh on each call; to score many moves of a side, LegalMoves does that work
// once per unit.
float EvaluateMove(const ZentarisModel& model, Player player, GridPos from, GridPos to,
                   std::optional<GridPos> usefulGate) {
    return MoveEvaluator(model, player, from, usefulGate).Score(to);
}

LegalMoves::LegalMoves(const ZentarisModel& model, Player player) : moves_(ScoreLegalMoves(model, player)) {}

std::vector<MoveChoice> LegalMoves::WithNoise(core::Random& random) const {
    // AddNoise takes its list by value, so the stored scores stay free of noise for the next
    // question.
    return AddNoise(moves_, random);
}

std::optional<MoveChoice> LegalMoves::Best(core::Random& random) const {
    // The qualifier is needed because the member of the same name hides the free function.
    return rules::Best(WithNoise(random));
}

std::optional<MoveChoice> LegalMoves::Pick(float skill, core::Random& random) const {
    std::vector<MoveChoice> moves = WithNoise(random);
    if (moves.empty()) {
        return std::nullopt;
    }
    std::stable_sort(moves.begin(), moves.end(), IsBetter);
    return moves[PickRank(moves.size(), core::Clamp01(skill), random)];
}

std::optional<MoveChoice> TryFindBestMove(const ZentarisModel& model, Player player, core::Random& random) {
    return LegalMoves(model, player).Best(random);
}

std::optional<MoveChoice> TryFindAiMove(const ZentarisModel& model, Player player, float skill, core::Random& random) {
    return LegalMoves(model, player).Pick(skill, random);
}

std::optional<MoveChoice> TryFindBestKaelBlitzkriegMove(const ZentarisModel& model, Player player,
                                                        core::Random& random) {
    const auto readyKaels = model.Cells().Where([&](GridPos cell) {
        return model.HoldsUnitOf(cell, player) && IsKaelBlitzkriegReady(model, model.Board[cell]);
    });
    return Best(AddNoise(ScoreMoves(model, player, readyKaels, BlitzkriegOnlyTargets), random));
}

} // namespace zentara::rules
