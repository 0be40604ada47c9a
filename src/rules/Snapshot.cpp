/*
 * Converts a running match into plain value records and rebuilds a match from them. Capturing
 * walks the board cell by cell, then the officer deployments, and copies units recursively with
 * their cargo. Restoring checks the size, resets the model, then fills cells, deployments and
 * match-wide values in that order. Cells must come first, because a deployment looks up its
 * officer among the units already in play and shares that object. Negative counters are raised to
 * zero and unusable records dropped; only an invalid board size makes the restore return false.
 */
#include "rules/Snapshot.h"

#include "core/Text.h"
#include "rules/ZentarisModel.h"

#include <array>

namespace zentara::rules {
namespace {

// Round numbers that RestoreUnit raises to at least 0. The array type is deduced from its entries,
// so each must point to a member of the same type.
constexpr std::array UnitRoundFields{
    &UnitData::TaliaHiddenUntilRound,         &UnitData::TaliaHideReadyRound,
    &UnitData::TaliaDroneReadyRound,          &UnitData::DroneDefenceDebuffUntilRound,
    &UnitData::CassianConversionReadyRound,   &UnitData::KaelBlitzkriegReadyRound,
    &UnitData::JarekBreachingOrderReadyRound, &UnitData::NyxFrozenUntilRound,
    &UnitData::SeleneAttackBuffUntilRound,    &UnitData::UnitAbilityReadyRound,
};

int NotNegative(int value) {
    return std::max(value, 0);
}

UnitStateSnapshot CaptureUnit(const UnitState& unit) {
    // Copies only the UnitData part of the unit; cargo starts empty and is filled below, since the
    // live unit holds it as pointers and the record holds it by value.
    UnitStateSnapshot record{unit, {}};
    // Officer data left on an ordinary unit is not recorded. RestoreUnit applies the same rule, so
    // both directions agree.
    if (!unit.IsOfficer()) {
        record.Officer.reset();
    }
    for (const UnitPtr& carried : unit.EnumerateCargo()) {
        record.Cargo.push_back(CaptureUnit(*carried));
    }
    return record;
}

ModelCellSnapshot CaptureCell(const ZentarisModel& model, GridPos cell) {
    const UnitPtr& unit = model.Board[cell];
    // Designated initializers must follow the declaration order of the struct, so moving a field
    // there means moving it here too.
    return {
        .Row = cell.Row,
        .Column = cell.Col,
        .Terrain = model.Terrain[cell],
        .TerrainTile = model.TerrainTiles[cell],
        .TerrainRotation = model.TerrainTileRotations[cell],
        .Boost = model.Boosts[cell],
        .Special = model.Specials[cell],
        .SpecialSettings = model.SpecialSettings[cell],
        .SpecialUses = model.SpecialUses[cell],
        .FactoryHasOrder = model.FactoryHasOrder[cell],
        .FactoryOrderUnit = model.FactoryOrderUnit[cell],
        .FactoryOrderOwner = model.FactoryOrderOwner[cell],
        .FactoryTurnsRemaining = model.FactoryTurnsRemaining[cell],
        .ObjectiveProgressP1 = model.ObjectiveProgressP1[cell],
        .ObjectiveProgressP2 = model.ObjectiveProgressP2[cell],
        .ObjectiveCompletedP1 = model.ObjectiveCompletedP1[cell],
        .ObjectiveCompletedP2 = model.ObjectiveCompletedP2[cell],
        .TacticalDrop = model.TacticalDrops[cell],
        .TacticalDropSpawnRound = model.TacticalDropSpawnRounds[cell],
        .Unit = unit ? std::optional(CaptureUnit(*unit)) : std::nullopt,
    };
}

// A deployment without a unit, or whose unit has no officer data, gets an empty id instead of a
// null one.
OfficerDeploymentSnapshot CaptureDeployment(const OfficerDeployment& deployment) {
    const UnitPtr& unit = deployment.Unit;
    return {
        .OfficerId = unit && unit->Officer ? unit->Officer->OfficerId : std::string(),
        .EntryRow = deployment.EntryPosition.Row,
        .EntryColumn = deployment.EntryPosition.Col,
        .Deployed = deployment.Deployed,
        .AirStrikesUsed = deployment.AirStrikesUsed,
        .LastAirStrikeRound = deployment.LastAirStrikeRound,
        .EntryCount = deployment.EntryCount,
        .NextEntryRound = deployment.NextEntryRound,
        .Unit = unit ? std::optional(CaptureUnit(*unit)) : std::nullopt,
    };
}

/// Fills an empty model's cells and deployments from their records, repairing what it can.
class BoardRestorer {
public:
    // Holds a reference, so the model must outlive the restorer. Call RestoreCell for the whole
    // board before the first RestoreDeployment, and read HighestUnitId after both.
    explicit BoardRestorer(ZentarisModel& model) : model_(model) {}

    int HighestUnitId() const { return highestUnitId_; }

    void RestoreCell(const ModelCellSnapshot& record) {
        const GridPos cell{record.Row, record.Column};
        // Records outside the board are ignored. Of two records for the same cell the later one
        // wins, and cells without a record stay as NewScenario left them.
        if (!model_.IsInside(cell)) {
            return;
        }
        model_.Terrain[cell] = record.Terrain;
        model_.TerrainTiles[cell] = record.TerrainTile;
        model_.TerrainTileRotations[cell] = record.TerrainRotation;
        model_.Boosts[cell] = record.Boost;
        model_.Specials[cell] = record.Special;
        model_.SpecialSettings[cell] = record.SpecialSettings;
        // A negative count would grant extra uses: with a limit of 2, a stored -3 would leave 2 -
        // (-3) = 5 uses, while the clamped 0 leaves 2.
        model_.SpecialUses[cell] = NotNegative(record.SpecialUses);
        model_.TacticalDrops[cell] = record.TacticalDrop;
        model_.TacticalDropSpawnRounds[cell] = NotNegative(record.TacticalDropSpawnRound);
        model_.FactoryHasOrder[cell] = record.FactoryHasOrder;
        model_.FactoryOrderUnit[cell] = record.FactoryOrderUnit;
        model_.FactoryOrderOwner[cell] = record.FactoryOrderOwner;
        model_.FactoryTurnsRemaining[cell] = NotNegative(record.FactoryTurnsRemaining);
        model_.ObjectiveProgressP1[cell] = NotNegative(record.ObjectiveProgressP1);
        model_.ObjectiveProgressP2[cell] = NotNegative(record.ObjectiveProgressP2);
        model_.ObjectiveCompletedP1[cell] = record.ObjectiveCompletedP1;
        model_.ObjectiveCompletedP2[cell] = record.ObjectiveCompletedP2;
        // The cell also ends up empty when RestoreUnit rejects the record as a unit without hit
        // points.
        model_.Board[cell] = record.Unit ? RestoreUnit(*record.Unit) : nullptr;
    }

    void RestoreDeployment(const OfficerDeploymentSnapshot& record) {
        if (!record.OfficerId || core::IsBlank(*record.OfficerId)) {
            return;
        }
        UnitPtr officer = FindOfficerInPlay(record);
        // An officer who is not in play exists only in this record, so it is rebuilt from there.
        // If that yields no unit either, the deployment is dropped.
        if (!officer && record.Unit) {
            officer = RestoreUnit(*record.Unit);
        }
        if (!officer) {
            return;
        }
        // Stores the same shared pointer as the board when the officer was found in play, so later
        // changes to the unit are seen through both.
        model_.OfficerDeployments.push_back({
            .Unit = officer,
            .EntryPosition = {record.EntryRow, record.EntryColumn},
            .Deployed = record.Deployed,
            .AirStrikesUsed = NotNegative(record.AirStrikesUsed),
            .LastAirStrikeRound = NotNegative(record.LastAirStrikeRound),
            .EntryCount = NotNegative(record.EntryCount),
            .NextEntryRound = NotNegative(record.NextEntryRound),
        });
    }

private:
    /// A map may place one officer twice, so the unit id decides wherever the record has one.
    UnitPtr FindOfficerInPlay(const OfficerDeploymentSnapshot& record) const {
        // Ids of 0 or less count as missing, and only then does the officer id decide.
        if (!record.Unit || record.Unit->UnitId <= 0) {
            return model_.FindOfficer(*record.OfficerId);
        }
        return model_.FindUnitInPlay([&](const UnitPtr& unit) { return unit->UnitId == record.Unit->UnitId; });
    }

    UnitPtr RestoreUnit(const UnitStateSnapshot& record) {
        // Ghosts are exempt, as they are kept even without hit points.
        if (record.Hp <= 0 && !record.IsNyxGhost) {
            return nullptr;
        }
        auto unit = std::make_shared<UnitState>(record.Owner, record.Type);
        UnitData& data = *unit;
        // Assigns the UnitData part only; the cargo of the record is not part of it and is loaded
        // further down.
        data = record;
        if (!unit->IsOfficer()) {
            data.Officer.reset();
        }
        for (const auto field : UnitRoundFields) {
            data.*field = NotNegative(data.*field);
        }
        // Cargo is counted too, because the recursion below passes through here. Rejected records
        // returned earlier and do not count.
        highestUnitId_ = std::max(highestUnitId_, record.UnitId);
        // Runs after the carrier's own data is assigned, so TryLoadCargo works on a carrier with
        // its final values.
        for (const UnitStateSnapshot& carried : record.Cargo) {
            unit->TryLoadCargo(RestoreUnit(carried));
        }
        return unit;
    }

    ZentarisModel& model_;
    // Stays 0 if no restored unit has a positive id, which makes the lowest possible next id 1.
    int highestUnitId_ = 0;
};

bool IsValidSide(int cells) {
    return cells >= 1 && cells <= ZentarisModel::MaximumSize;
}

} // namespace

// Not const, because units without an id receive one first. That happens before nextUnitId_ and
// the cells are read, so the record contains the ids and counter as they stand afterwards.
ZentarisModelSnapshot ZentarisModel::CaptureState() {
    AssignMissingUnitIds();
    // The fallback position only fills the two coordinates; HasAiObjective tells whether they mean
    // anything.
    const GridPos objective = aiObjective_.value_or(GridPos{});
    ZentarisModelSnapshot snapshot{
        .Rows = rows_,
        .Columns = columns_,
        .Turn = turn_,
        .Round = round_,
        .NextUnitId = nextUnitId_,
        .NextActionSequence = nextActionSequence_,
        .UnitAbilityUsedThisTurn = unitAbilityUsedThisTurn_,
        .UnitAbilityActorId = unitAbilityActorId_,
        .GameOver = gameOver_,
        .Result = result_,
        .UsesPathMovement = usesPathMovement_,
        .TacticalDropsEnabled = tacticalDropsEnabled_,
        .HasPendingTacticalDrop = hasPendingTacticalDrop_,
        .PendingTacticalDropRow = pendingTacticalDropPosition_.Row,
        .PendingTacticalDropColumn = pendingTacticalDropPosition_.Col,
        .PendingTacticalDropType = pendingTacticalDropType_,
        .HasAiObjective = aiObjective_.has_value(),
        .AiObjectiveRow = objective.Row,
        .AiObjectiveColumn = objective.Col,
        .Cells = {},
        .OfficerDeployments = {},
    };
    // Both factors are widened first, so the product is computed in size_t.
    snapshot.Cells.reserve(static_cast<size_t>(rows_) * static_cast<size_t>(columns_));
    for (const GridPos cell : Cells()) {
        snapshot.Cells.emplace_back(CaptureCell(*this, cell));
    }
    for (const OfficerDeployment& deployment : OfficerDeployments) {
        snapshot.OfficerDeployments.emplace_back(CaptureDeployment(deployment));
    }
    return snapshot;
}

bool ZentarisModel::RestoreState(const ZentarisModelSnapshot& snapshot) {
    // Checked before NewScenario, so a rejected snapshot leaves the current match untouched.
    if (!IsValidSide(snapshot.Rows) || !IsValidSide(snapshot.Columns)) {
        return false;
    }
    NewScenario(snapshot.Rows, snapshot.Columns);

    BoardRestorer restorer(*this);
    for (const auto& cell : snapshot.Cells) {
        if (cell) {
            restorer.RestoreCell(*cell);
        }
    }
    for (const auto& deployment : snapshot.OfficerDeployments) {
        if (deployment) {
            restorer.RestoreDeployment(*deployment);
        }
    }

    turn_ = snapshot.Turn;
    // Rounds start at 1. Round 0 would be divisible by any interval, so every producing tile would
    // count as due.
    round_ = std::max(snapshot.Round, 1);
    // Keeps new ids above all restored ones even if the stored counter is too low: with a highest
    // id of 41 and a stored 10, the next id is 42. The sum stops at the limit of int.
    nextUnitId_ = std::max(snapshot.NextUnitId, core::SaturatingAdd(restorer.HighestUnitId(), 1));
    nextActionSequence_ = std::max<int64_t>(snapshot.NextActionSequence, 1);
    unitAbilityUsedThisTurn_ = snapshot.UnitAbilityUsedThisTurn;
    // The actor id has a meaning only while the ability counts as used, so a leftover id is
    // cleared.
    unitAbilityActorId_ = unitAbilityUsedThisTurn_ ? NotNegative(snapshot.UnitAbilityActorId) : 0;
    gameOver_ = snapshot.GameOver;
    result_ = snapshot.Result.value_or("");
    usesPathMovement_ = snapshot.UsesPathMovement;
    tacticalDropsEnabled_ = snapshot.TacticalDropsEnabled;
    hasPendingTacticalDrop_ = snapshot.HasPendingTacticalDrop;
    pendingTacticalDropPosition_ = {snapshot.PendingTacticalDropRow, snapshot.PendingTacticalDropColumn};
    pendingTacticalDropType_ = snapshot.PendingTacticalDropType;
    // Without the flag the stored coordinates are ignored and aiObjective_ stays as NewScenario
    // left it.
    if (snapshot.HasAiObjective) {
        aiObjective_ = GridPos{snapshot.AiObjectiveRow, snapshot.AiObjectiveColumn};
    }
    // Runs last, once board, deployments and nextUnitId_ hold their restored values.
    AssignMissingUnitIds();
    return true;
}

} // namespace zentara::rules
