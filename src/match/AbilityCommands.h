#pragma once

#include "match/Abilities.h"
#include "match/BoardInteraction.h"

namespace zentara::match {

class ActionGateway;
class TurnFlow;

/// Where in the row of ability buttons a press lies. A set has one button over the whole row, or one in each half.
enum class ButtonSpot { LeftHalf, RightHalf, Elsewhere };

/// What the ability buttons do: act at once, wait for a target, or say why not.
class AbilityCommands {
public:
    AbilityCommands(MatchState& state, ActionGateway& gateway, TurnFlow& turns)
        : state_(state), gateway_(gateway), turns_(turns) {}

    /// False when there is no button at that spot.
    bool Press(ButtonSpot spot);

private:
    /// The selected unit.
    struct Actor {
        rules::UnitPtr unit;
        rules::GridPos cell;
    };

    bool PressWholeRow(AbilitySet set, const Actor& actor);
    bool PressHalf(AbilitySet set, bool isLeft, const Actor& actor);

    void CallAirStrike(const Actor& marcus);
    void OrderBreach(const Actor& jarek);
    void DeployInfantry(const Actor& elara);
    void Hide(const Actor& talia);
    void LaunchDrone(const Actor& talia);
    void ChooseGate(const Actor& cassian);
    void Convert(const Actor& cassian);
    void Blitzkrieg(const Actor& kael);
    void CallArtillery(const Actor& varek);
    void Freeze(const Actor& nyx);
    void SummonGhosts(const Actor& nyx);
    void TakeOver(const Actor& mara);
    void UseUnitAbility(rules::UnitAbilityType ability, const Actor& actor);

    /// Uses an ability that needs no target and ends the turn; false when it was refused.
    bool TryAct(rules::OfficerAbilityType ability, const Actor& actor);
    void AwaitTarget(TargetKind kind, const Actor& actor, std::string prompt);

    MatchState& state_;
    ActionGateway& gateway_;
    TurnFlow& turns_;
};

} // namespace zentara::match
