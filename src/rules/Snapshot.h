/*
 * Defines the value records that hold a whole match: one top record with match-wide values, a list
 * of cells and a list of officer deployments, both of which may contain unit records. Units nest
 * through their cargo, so a record owns everything below it and shares nothing with the live
 * model. Each struct is followed by a ZENTARA_RECORD list of its fields, and the two have to be
 * changed together. Defaulted comparison makes two snapshots equal when all their parts are.
 */
#pragma once

#include "core/Record.h"
#include "rules/Enums.h"
#include "rules/SpecialTileSettings.h"
#include "rules/UnitState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The form in which a match is saved, sent to the peer and hashed. Names and order are fixed.
namespace zentara::rules {

/// A record without hit points that is no ghost means no unit.
struct UnitStateSnapshot : UnitData {
    // Units carried by this one, each with its own cargo. A vector may be declared with the still
    // incomplete struct as its element type.
    std::vector<UnitStateSnapshot> Cargo;

    bool operator==(const UnitStateSnapshot&) const = default;
};
// The fields inherited from UnitData are named one by one beside Cargo.
ZENTARA_RECORD(UnitStateSnapshot, UnitId, Owner, Type, Hp, Officer, OfficerRetreated, TaliaHiddenUntilRound,
               TaliaHideReadyRound, TaliaHiddenAttackAvailable, TaliaDroneReadyRound, DroneDefenceDebuffUntilRound,
               CassianConversionReadyRound, KaelBlitzkriegReadyRound, JarekBreachingOrderReadyRound,
               JarekBreachingOrder, VarekArtilleryCalled, NyxFreezeUsed, NyxGhostsCast, NyxFrozenUntilRound, IsNyxGhost,
               SeleneAttackBuffUntilRound, TacticalAttackBuffExpiries, TacticalDefenceBuffExpiries,
               TacticalAttackDebuffExpiries, TacticalDefenceDebuffExpiries, TacticalMoveDebuffExpiries,
               UnitAbilityReadyRound, SoldierFortified, Cargo)

struct ModelCellSnapshot {
    // Each cell states its own position, so restoring does not depend on the order of the list.
    int Row = 0;
    int Column = 0;
    TerrainType Terrain = TerrainType::None;
    std::string TerrainTile;
    int TerrainRotation = 0;
    BoostType Boost = BoostType::None;
    SpecialTileType Special = SpecialTileType::None;
    std::optional<SpecialTileSettings> SpecialSettings;
    // Uses already spent, not uses left: with a limit of 3, a value of 2 leaves one.
    int SpecialUses = 0;
    bool FactoryHasOrder = false;
    UnitType FactoryOrderUnit = UnitType::Mech;
    Player FactoryOrderOwner = Player::P1;
    int FactoryTurnsRemaining = 0;
    int ObjectiveProgressP1 = 0;
    int ObjectiveProgressP2 = 0;
    bool ObjectiveCompletedP1 = false;
    bool ObjectiveCompletedP2 = false;
    TacticalDropType TacticalDrop = TacticalDropType::None;
    int TacticalDropSpawnRound = 0;
    // Empty for a cell without a unit.
    std::optional<UnitStateSnapshot> Unit;

    bool operator==(const ModelCellSnapshot&) const = default;
};
ZENTARA_RECORD(ModelCellSnapshot, Row, Column, Terrain, TerrainTile, TerrainRotation, Boost, Special, SpecialSettings,
               SpecialUses, FactoryHasOrder, FactoryOrderUnit, FactoryOrderOwner, FactoryTurnsRemaining,
               ObjectiveProgressP1, ObjectiveProgressP2, ObjectiveCompletedP1, ObjectiveCompletedP2, TacticalDrop,
               TacticalDropSpawnRound, Unit)

struct OfficerDeploymentSnapshot {
    // A record with a null or blank id is skipped on restore.
    std::optional<std::string> OfficerId;
    int EntryRow = 0;
    int EntryColumn = 0;
    bool Deployed = false;
    int AirStrikesUsed = 0;
    int LastAirStrikeRound = 0;
    int EntryCount = 0;
    int NextEntryRound = 0;
    // If a unit with this positive id is already in play, that unit is taken and the rest of this
    // record is ignored. Otherwise the officer is rebuilt from it.
    std::optional<UnitStateSnapshot> Unit;

    bool operator==(const OfficerDeploymentSnapshot&) const = default;
};
ZENTARA_RECORD(OfficerDeploymentSnapshot, OfficerId, EntryRow, EntryColumn, Deployed, AirStrikesUsed,
               LastAirStrikeRound, EntryCount, NextEntryRound, Unit)

/// The complete state of a match, independent of the model it was taken from.
struct ZentarisModelSnapshot {
    // Both sides must lie between 1 and ZentarisModel::MaximumSize, or nothing is restored.
    int Rows = 0;
    int Columns = 0;
    // The side whose turn it is, not a count; the count is Round.
    Player Turn = Player::P1;
    int Round = 0;
    // A lower bound on restore, raised if a restored unit has an equal or higher id.
    int NextUnitId = 0;
    int64_t NextActionSequence = 0;
    bool UnitAbilityUsedThisTurn = false;
    int UnitAbilityActorId = 0;
    bool GameOver = false;
    // Null is restored as an empty text.
    std::optional<std::string> Result;
    bool UsesPathMovement = false;
    bool TacticalDropsEnabled = false;
    // The position and type below are saved and restored whether or not this flag is set.
    bool HasPendingTacticalDrop = false;
    int PendingTacticalDropRow = 0;
    int PendingTacticalDropColumn = 0;
    TacticalDropType PendingTacticalDropType = TacticalDropType::None;
    bool HasAiObjective = false;
    int AiObjectiveRow = 0;
    int AiObjectiveColumn = 0;
    /// A null entry in either list is skipped.
    std::vector<std::optional<ModelCellSnapshot>> Cells;
    // Restored after all cells, whatever the order in which the two lists were filled.
    std::vector<std::optional<OfficerDeploymentSnapshot>> OfficerDeployments;

    bool operator==(const ZentarisModelSnapshot&) const = default;
};
ZENTARA_RECORD(ZentarisModelSnapshot, Rows, Columns, Turn, Round, NextUnitId, NextActionSequence,
               UnitAbilityUsedThisTurn, UnitAbilityActorId, GameOver, Result, UsesPathMovement, TacticalDropsEnabled,
               HasPendingTacticalDrop, PendingTacticalDropRow, PendingTacticalDropColumn, PendingTacticalDropType,
               HasAiObjective, AiObjectiveRow, AiObjectiveColumn, Cells, OfficerDeployments)

} // namespace zentara::rules
