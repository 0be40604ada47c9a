#pragma once

#include "arena/DuelState.h"
#include "rules/GridPos.h"

namespace zentara::match {
struct MatchState;
}

namespace zentara::arena {

/// Writes a decided duel to the match: hit points, who leaves the board, who takes the cell, and the losses.
void WriteDuelResult(match::MatchState& state, const BySide<rules::GridPos>& cells, const DuelState& duel);

} // namespace zentara::arena
