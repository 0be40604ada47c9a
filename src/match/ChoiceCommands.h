/*
 * Declares the handlers behind the factory and gate popups, which share one open choice and pass
 * their actions to the gateway and the turn flow.
 */
#pragma once

#include "match/BoardInteraction.h"

namespace zentara::match {

class ActionGateway;
struct MatchState;
class TurnFlow;

/// The answers to the open CellChoice. Each of them closes it.
class ChoiceCommands {
public:
    ChoiceCommands(MatchState& state, ActionGateway& gateway, TurnFlow& turns)
        : state_(state), gateway_(gateway), turns_(turns) {}

    void Close();

    void OrderUnit(rules::UnitType unit);
    void CancelProduction();

    // Judges the choice that is open now, so ask before an answer clears it.
    bool CanLyraUseChosenGate() const;
    void GoThroughLyraGate();
    void DismantleLyraGate();

    void CaptureGate();
    void DestroyGate();

private:
    void ActOnGate(rules::OfficerAbilityType ability);

    MatchState& state_;
    ActionGateway& gateway_;
    TurnFlow& turns_;
};

} // namespace zentara::match
