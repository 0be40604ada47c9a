#pragma once

#include "rules/ZentarisModel.h"

namespace zentara::core {
class Random;
}

// How one turn ends and the next begins.
namespace zentara::rules {

/// Passes the turn and resolves what a new turn and a new round bring. With `checkVictory`, a lost
/// HQ or a side without a move ends the match.
void EndTurn(ZentarisModel& model, bool checkVictory, bool resolveSpecials, core::Random& random);
void ResolveRoundSpecials(ZentarisModel& model, core::Random& random);

/// The unit on the cell has a move, an attack or an officer's ability that uses up the turn.
bool CanTakeTheTurn(const ZentarisModel& model, GridPos cell);
/// An officer still to arrive counts as a move; the HQ, air strikes and factory orders do not.
bool HasAnyLegalMove(const ZentarisModel& model, Player player);
/// The side has frozen units and nothing else it could do.
bool ShouldSkipFrozenTurn(const ZentarisModel& model, Player player);

} // namespace zentara::rules
