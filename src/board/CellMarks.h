#pragma once

#include "core/Color.h"
#include "rules/Grid.h"

#include <vector>

namespace zentara::match {
struct MatchState;
}

namespace zentara::board {

/// The cells that a tap would act on, found once for a frame.
struct CellMarks {
    std::vector<rules::GridPos> legal;   ///< Moves, attacks and drops: filled green.
    std::vector<rules::GridPos> targets; ///< Those of the waiting ability: outlined in its colour.
    Color targetColor;
};

/// Cells outside `visible` may be left out.
CellMarks FindCellMarks(const match::MatchState& state, const rules::CellRange& visible);

} // namespace zentara::board
