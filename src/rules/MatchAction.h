#pragma once

#include "core/Record.h"
#include "rules/ZentarisModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zentara::rules {

/// One change that a player, the computer or the peer asks for.
struct MatchAction {
    MatchActionType Type = MatchActionType::MoveUnit;
    rules::Player Player = rules::Player::P1;
    int TurnId = 0;
    int64_t ActionSequence = 0;
    int UnitId = 0; ///< 0 or less: whichever unit stands on the start cell.
    bool HasStart = false;
    int StartRow = 0;
    int StartColumn = 0;
    bool HasTarget = false;
    int TargetRow = 0;
    int TargetColumn = 0;
    bool HasExpectedUnitType = false;
    UnitType ExpectedUnitType = UnitType::Mech;
    std::string ExpectedOfficerId; ///< Empty: not checked.
    OfficerAbilityType Ability = OfficerAbilityType::None;
    UnitAbilityType UnitAbility = UnitAbilityType::None;
    UnitType UnitParameter = UnitType::Mech; ///< What a factory is to build.
    int IntParameter = 0;                    ///< Reserved.
    bool CheckVictory = false;
    bool ResolveRoundSpecials = false;

    /// An action for the model as it is now. It notes which unit stands on `start`, and is refused
    /// if that unit moves or changes before it is executed.
    static MatchAction Create(ZentarisModel& model, MatchActionType type, rules::Player player,
                              std::optional<GridPos> start = std::nullopt,
                              std::optional<GridPos> target = std::nullopt);

    GridPos Start() const { return {StartRow, StartColumn}; }
    GridPos Target() const { return {TargetRow, TargetColumn}; }
};
ZENTARA_RECORD(MatchAction, Type, Player, TurnId, ActionSequence, UnitId, HasStart, StartRow, StartColumn, HasTarget,
               TargetRow, TargetColumn, HasExpectedUnitType, ExpectedUnitType, ExpectedOfficerId, Ability, UnitAbility,
               UnitParameter, IntParameter, CheckVictory, ResolveRoundSpecials)

struct UnitHpChange {
    int UnitId = 0;
    float Before = 0;
    float After = 0;

    bool operator==(const UnitHpChange&) const = default;
};
ZENTARA_RECORD(UnitHpChange, UnitId, Before, After)

struct UnitOwnerChange {
    int UnitId = 0;
    Player Before = Player::P1;
    Player After = Player::P1;

    bool operator==(const UnitOwnerChange&) const = default;
};
ZENTARA_RECORD(UnitOwnerChange, UnitId, Before, After)

/// What an action did, or why it was refused. The "Requires" flags name the caller's next step.
struct MatchActionResult {
    bool Success = false;
    bool Pending = false; ///< Handed to the online host, which has not answered yet.
    std::string Error;
    std::string FailureReason; ///< The same text as `Error`.
    int64_t ActionSequence = 0;
    int UnitId = 0;
    Player TurnAfter = Player::P1;
    int RoundAfter = 0;
    std::string StateHash;
    std::vector<int> DestroyedUnitIds;
    std::vector<int> CreatedUnitIds;
    std::vector<UnitHpChange> HpChanges;
    std::vector<UnitOwnerChange> OwnerChanges;
    bool RequiresTurnCompletion = false;
    bool RequiresAircraftDrop = false;
    bool RequiresTaliaRetreat = false;
    bool HasFinalPosition = false;
    int FinalRow = 0;
    int FinalColumn = 0;
    int AffectedCount = 0;
    int ChancePercent = 0;
    bool Outcome = false; ///< A conversion or takeover worked.
    bool AttackerWon = false;
    bool AttackerDefeated = false; ///< An officer who retreats does not count as defeated.
    bool DefenderDefeated = false;
    bool DefenderReturnedFire = false; ///< It was able to, even if it fell first.
    bool SecondAttack = false;
    bool RequiresArenaCombat = false;
    int ArenaFromRow = 0;
    int ArenaFromColumn = 0;
    int ArenaToRow = 0;
    int ArenaToColumn = 0;
    int ArenaSeed = 0; ///< Drawn by the online host; the executor leaves it 0.

    // For the local screen only; never serialised.
    UnitPtr ActingUnit;
    UnitPtr TargetUnit;
    AirStrikeResolution AirStrike;

    static MatchActionResult Rejected(std::string error);
    static MatchActionResult WaitingForHost();

    GridPos FinalPosition() const { return {FinalRow, FinalColumn}; }
    GridPos ArenaFrom() const { return {ArenaFromRow, ArenaFromColumn}; }
    GridPos ArenaTo() const { return {ArenaToRow, ArenaToColumn}; }
    void SetFinalPosition(GridPos cell);
};
ZENTARA_RECORD(MatchActionResult, Success, Pending, Error, FailureReason, ActionSequence, UnitId, TurnAfter, RoundAfter,
               StateHash, DestroyedUnitIds, CreatedUnitIds, HpChanges, OwnerChanges, RequiresTurnCompletion,
               RequiresAircraftDrop, RequiresTaliaRetreat, HasFinalPosition, FinalRow, FinalColumn, AffectedCount,
               ChancePercent, Outcome, AttackerWon, AttackerDefeated, DefenderDefeated, DefenderReturnedFire,
               SecondAttack, RequiresArenaCombat, ArenaFromRow, ArenaFromColumn, ArenaToRow, ArenaToColumn, ArenaSeed)

/// Numbers the turns from 0: P1's and P2's turns of round 1 are 0 and 1.
int CurrentTurnId(const ZentarisModel& model);

} // namespace zentara::rules
