#pragma once

#include "rules/Enums.h"
#include "rules/Grid.h"
#include "rules/GridPos.h"
#include "rules/SpecialTileSettings.h"
#include "rules/UnitState.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::rules {

struct BoardCounts;
struct ZentarisModelSnapshot;

/// An officer's part in the match, on or off the board.
struct OfficerDeployment {
    UnitPtr Unit;
    GridPos EntryPosition;
    bool Deployed = false; ///< Stays set for a beaten officer, who therefore never enters again.
    int AirStrikesUsed = 0;
    int LastAirStrikeRound = 0;
    int EntryCount = 0;
    int NextEntryRound = 0;
};

/// What one of Marcus's air strikes did.
struct AirStrikeResolution {
    UnitPtr Officer;
    Player Attacker = Player::P1;
    UnitPtr Target;
    GridPos TargetPosition;
    int Damage = 0;
    bool TargetDefeated = false;
    bool TargetRetreated = false;
    bool TargetWasNyxGhost = false;
    bool TargetEvaded = false;
};

/// The whole state of one match. The rules are free functions over it, one header for each area
/// (Movement.h, Combat.h, TurnEnd.h, ...); in play it changes through `MatchActionExecutor`.
class ZentarisModel {
public:
    static constexpr int StandardRows = 8;
    static constexpr int StandardColumns = 7;
    static constexpr int StandardSize = 8;
    /// The most rows or columns a snapshot may have.
    static constexpr int MaximumSize = 24;

    /// An empty board of the standard size.
    ZentarisModel() : ZentarisModel(StandardRows, StandardColumns) {}
    /// A copy would share its units with the original: capture and restore instead.
    ZentarisModel(const ZentarisModel&) = delete;
    ZentarisModel& operator=(const ZentarisModel&) = delete;
    ZentarisModel(ZentarisModel&&) = default;
    ZentarisModel& operator=(ZentarisModel&&) = default;

    // Each of these replaces the whole match; `NewGame` (BoardGenerator.h) also lays out a map.

    /// An empty board on which units move along paths.
    void NewScenario(int rows, int columns);
    /// An empty board on which units move straight.
    void NewCustomMap(int rows, int columns);
    void ClearMatch();
    /// False, with the match untouched, for an impossible board size; anything else is repaired.
    bool RestoreState(const ZentarisModelSnapshot& snapshot);

    /// A deep copy of the match, after every unit has been given an id.
    ZentarisModelSnapshot CaptureState();

    // The board. Grids are Size() square, of which the top left Rows() by Columns() are used.

    int Size() const { return std::max(rows_, columns_); }
    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool IsInside(GridPos cell) const {
        return cell.Row >= 0 && cell.Row < rows_ && cell.Col >= 0 && cell.Col < columns_;
    }
    /// On the board, empty and not water: a unit can be put there.
    bool IsFreeLand(GridPos cell) const {
        return IsInside(cell) && !Board[cell] && Terrain[cell] != TerrainType::Water;
    }
    CellRange Cells() const { return {{0, 0}, {rows_ - 1, columns_ - 1}}; }
    /// The board's cells in the square that reaches `radius` cells out from the centre.
    CellRange CellsAround(GridPos centre, int radius) const;

    /// The free land up to `radius` steps from the centre: nearest first, then in reading order.
    std::vector<GridPos> FreeLandAround(GridPos centre, int radius) const;

    /// The unit on the cell; none for an empty cell and outside the board.
    const UnitPtr& UnitAt(GridPos cell) const;
    bool HoldsUnitOf(GridPos cell, Player owner) const {
        return IsInside(cell) && Board[cell] && Board[cell]->Owner == owner;
    }
    bool StandsOn(const UnitPtr& unit, GridPos cell) const { return unit && UnitAt(cell) == unit; }
    /// Puts the unit on another cell, in place of whatever stood there; no rule is asked.
    void Relocate(GridPos from, GridPos to);

    /// The settings of a cell on the board. A cell without any is given the defaults by being asked.
    SpecialTileSettings& GetSpecialSettings(GridPos cell);
    const SpecialTileSettings& GetSpecialSettings(GridPos cell) const;

    Grid<UnitPtr> Board;
    Grid<TerrainType> Terrain;
    Grid<std::string> TerrainTiles; ///< Name of the cell's art; empty for the terrain's plain art.
    Grid<int> TerrainTileRotations; ///< Quarter turns.
    Grid<BoostType> Boosts;
    Grid<SpecialTileType> Specials;
    Grid<TacticalDropType> TacticalDrops;
    Grid<int> TacticalDropSpawnRounds;
    /// Mutable for `GetSpecialSettings`. On a special tile, none and the defaults hash differently.
    mutable Grid<std::optional<SpecialTileSettings>> SpecialSettings;
    Grid<int> SpecialUses;
    Grid<bool> FactoryHasOrder;
    Grid<UnitType> FactoryOrderUnit;
    Grid<Player> FactoryOrderOwner;
    Grid<int> FactoryTurnsRemaining;
    Grid<int> ObjectiveProgressP1;
    Grid<int> ObjectiveProgressP2;
    Grid<bool> ObjectiveCompletedP1;
    Grid<bool> ObjectiveCompletedP2;

    // Units.

    /// A unit with the next id, for the caller to place.
    UnitPtr CreateUnit(Player owner, UnitType type);
    void AssignUnitId(const UnitPtr& unit);
    void AssignMissingUnitIds();
    int NextUnitId() const { return nextUnitId_; }

    /// The cell of the unit with this id; units in cargo and off the board are not found.
    std::optional<GridPos> TryFindUnitById(int unitId) const;
    std::optional<GridPos> TryFindUnitPosition(const UnitPtr& unit) const;
    bool IsUnitOnBoard(const UnitPtr& unit) const { return TryFindUnitPosition(unit).has_value(); }
    /// The first officer with this id on the board or in cargo there.
    UnitPtr FindOfficer(std::string_view officerId) const;

    /// Visits the units on the board in reading order, each followed by its cargo.
    template <class Visitor>
    void ForEachUnitInPlay(Visitor&& visit) const {
        for (const GridPos cell : Cells()) {
            ForUnitAndCargo(Board[cell], visit);
        }
    }
    template <class Predicate>
    UnitPtr FindUnitInPlay(Predicate predicate) const {
        UnitPtr first;
        ForEachUnitInPlay([&](const UnitPtr& unit) {
            if (!first && predicate(unit)) {
                first = unit;
            }
        });
        return first;
    }
    /// Visits the units in play and then those of the deployments, so a present officer comes twice.
    template <class Visitor>
    void ForEachUnit(Visitor&& visit) const {
        ForEachUnitInPlay(visit);
        for (const OfficerDeployment& deployment : OfficerDeployments) {
            ForUnitAndCargo(deployment.Unit, visit);
        }
    }

    // The course of the match.

    Player Turn() const { return turn_; }
    /// Starts at 1 and grows when play returns to P1.
    int Round() const { return round_; }
    /// The number of the round that lies `rounds` ahead.
    int RoundIn(int rounds) const { return core::SaturatingAdd(round_, rounds); }
    /// How many rounds are left until `round`; 0 once it has come.
    int RoundsUntil(int round) const { return round > round_ ? round - round_ : 0; }
    /// Hands the turn over and counts the round, no more: the rule is `EndTurn` (TurnEnd.h).
    void PassTurn();

    bool GameOver() const { return gameOver_; }
    const std::string& Result() const { return result_; }
    void EndMission(std::string result);

    int64_t NextActionSequence() const { return nextActionSequence_; }
    bool TryConfirmActionSequence(int64_t sequence);

    bool UnitAbilityUsedThisTurn() const { return unitAbilityUsedThisTurn_; }
    int UnitAbilityActorId() const { return unitAbilityActorId_; }
    void RecordUnitAbility(const UnitState& actor);

    bool UsesPathMovement() const { return usesPathMovement_; }

    /// A cell towards which the computer steers P2's units.
    std::optional<GridPos> AiObjective() const { return aiObjective_; }
    void SetAiObjective(std::optional<GridPos> objective) { aiObjective_ = objective; }

    bool LastDirectCombatHadSecondAttack() const { return lastDirectCombatHadSecondAttack_; }
    void RecordDirectCombat(bool hadSecondAttack) { lastDirectCombatHadSecondAttack_ = hadSecondAttack; }

    // Tactical drops. Every set-up switches them off.

    bool TacticalDropsEnabled() const { return tacticalDropsEnabled_; }
    void SetTacticalDropsEnabled(bool enabled) { tacticalDropsEnabled_ = enabled; }
    bool HasPendingTacticalDrop() const { return hasPendingTacticalDrop_; }
    GridPos PendingTacticalDropPosition() const { return pendingTacticalDropPosition_; }
    TacticalDropType PendingTacticalDropType() const { return pendingTacticalDropType_; }
    void SetPendingTacticalDrop(GridPos position, TacticalDropType type);
    void ClearPendingTacticalDrop();

    // Officers, and their news for the board screen, oldest first. The news is not saved.

    std::vector<OfficerDeployment> OfficerDeployments;

    void ResetOfficerTimings();
    void AnnounceOfficerArrival(UnitPtr officer);
    void AnnounceOfficerRetreat(UnitPtr officer);
    void AnnounceAirStrike(AirStrikeResolution strike);
    UnitPtr TryConsumeTimedOfficerArrival();
    UnitPtr TryConsumeTimedOfficerRetreat();
    std::optional<AirStrikeResolution> TryConsumeAirStrike();

    /// Kept while a `SteadyBoard` is held (SteadyBoard.h); none otherwise.
    BoardCounts* SteadyCounts() const { return steadyCounts_; }
    void SetSteadyCounts(BoardCounts* counts) const { steadyCounts_ = counts; }

private:
    ZentarisModel(int rows, int columns);

    int rows_;
    int columns_;
    Player turn_ = Player::P1;
    int round_ = 1;
    bool gameOver_ = false;
    std::string result_;
    int nextUnitId_ = 1;
    int64_t nextActionSequence_ = 1;
    bool unitAbilityUsedThisTurn_ = false;
    int unitAbilityActorId_ = 0;
    bool usesPathMovement_ = false;
    bool tacticalDropsEnabled_ = false;
    bool hasPendingTacticalDrop_ = false;
    GridPos pendingTacticalDropPosition_;
    TacticalDropType pendingTacticalDropType_ = TacticalDropType::None;
    std::optional<GridPos> aiObjective_;
    bool lastDirectCombatHadSecondAttack_ = false;
    std::vector<UnitPtr> officerArrivals_;
    std::vector<UnitPtr> officerRetreats_;
    std::vector<AirStrikeResolution> airStrikes_;
    mutable BoardCounts* steadyCounts_ = nullptr;
};

} // namespace zentara::rules
