#pragma once

#include "rules/GridPos.h"

namespace zentara::match {

class ActionGateway;
struct MatchLinks;
struct MatchState;
class TargetCommands;
class TurnFlow;

/// What a tap on a cell does: name a target, open a popup, attack, move, select or inspect.
class CellCommands {
public:
    CellCommands(MatchState& state, const MatchLinks& links, ActionGateway& gateway, TurnFlow& turns,
                 TargetCommands& targets)
        : state_(state), links_(links), gateway_(gateway), turns_(turns), targets_(targets) {}

    void OnCell(rules::GridPos cell);

private:
    // Each of these is true when the tap was meant for it.
    bool TapLyraGate(rules::GridPos cell);
    bool TapFactory(rules::GridPos cell);
    bool TapTrappedUnit(rules::GridPos cell);
    bool TapProtectedHQ(rules::GridPos cell);
    bool TapLegalTarget(rules::GridPos cell);

    void RemoveGhost(rules::GridPos from, rules::GridPos to);
    void Move(rules::GridPos from, rules::GridPos to);
    void SelectOrInspect(rules::GridPos cell);

    MatchState& state_;
    const MatchLinks& links_;
    ActionGateway& gateway_;
    TurnFlow& turns_;
    TargetCommands& targets_;
};

} // namespace zentara::match
