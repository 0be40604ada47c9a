/*
 * Holds the state of one match and the basic steps that change it: placing and numbering units,
 * passing the turn, ending the match and queueing officer news. Setting up a board replaces the
 * whole object, so counters, ids and queues start afresh together with the grids. Announced
 * arrivals, retreats and air strikes wait in separate queues until a TryConsume call takes the
 * oldest entry.
 */
#include "rules/ZentarisModel.h"

#include <limits>
#include <utility>

namespace zentara::rules {
namespace {

// UnitAt returns a reference, so its null result must outlive the call.
const UnitPtr NoUnit;

template <class T>
std::optional<T> TakeOldest(std::vector<T>& queue) {
    if (queue.empty()) {
        return std::nullopt;
    }
    // Moved out first, because the erase destroys the front element.
    T oldest = std::move(queue.front());
    queue.erase(queue.begin());
    return oldest;
}

} // namespace

ZentarisModel::ZentarisModel(int rows, int columns) : rows_(rows), columns_(columns) {
    // Gives each grid passed to it storage for Size(), the longer side: 8 for a board of 8 by 7. A
    // new grid member must join the list below, or it stays default-constructed.
    const auto allocate = [size = Size()]<class... T>(Grid<T>&... grids) { ((grids = Grid<T>(size)), ...); };
    allocate(Board, Terrain, TerrainTiles, TerrainTileRotations, Boosts, Specials, TacticalDrops,
             TacticalDropSpawnRounds, SpecialSettings, SpecialUses, FactoryHasOrder, FactoryOrderUnit,
             FactoryOrderOwner, FactoryTurnsRemaining, ObjectiveProgressP1, ObjectiveProgressP2, ObjectiveCompletedP1,
             ObjectiveCompletedP2);
}

void ZentarisModel::NewScenario(int rows, int columns) {
    NewCustomMap(rows, columns);
    // Must follow NewCustomMap, which replaces the object and so resets this flag to false.
    usesPathMovement_ = true;
}

void ZentarisModel::NewCustomMap(int rows, int columns) {
    *this = ZentarisModel(std::max(rows, 1), std::max(columns, 1));
}

void ZentarisModel::ClearMatch() {
    *this = ZentarisModel();
}

CellRange ZentarisModel::CellsAround(GridPos centre, int radius) const {
    // The square may reach past the edges and is then clipped. On 8 by 7 cells, centre (0, 6) with
    // radius 1 spans (-1, 5) to (1, 7), which becomes (0, 5) to (1, 6).
    const GridPos first = Offset(centre, {-radius, -radius});
    const GridPos last = Offset(centre, {radius, radius});
    return {{std::max(first.Row, 0), std::max(first.Col, 0)},
            {std::min(last.Row, rows_ - 1), std::min(last.Col, columns_ - 1)}};
}

const UnitPtr& ZentarisModel::UnitAt(GridPos cell) const {
    return IsInside(cell) ? Board[cell] : NoUnit;
}

std::vector<GridPos> ZentarisModel::FreeLandAround(GridPos centre, int radius) const {
    std::vector<GridPos> cells;
    for (int distance = 1; distance <= radius; ++distance) {
        for (const GridPos cell : CellsAround(centre, distance)) {
            // The square also contains nearer cells and corners farther away. Keeping only those
            // at exactly this distance orders the result by distance and lists no cell twice;
            // starting at 1 leaves out the centre.
            if (Manhattan(centre, cell) == distance && IsFreeLand(cell)) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

void ZentarisModel::Relocate(GridPos from, GridPos to) {
    // The source is emptied before the target is written, so moving a unit onto its own cell keeps
    // it. Both cells must be on the board.
    Board[to] = std::exchange(Board[from], nullptr);
}

SpecialTileSettings& ZentarisModel::GetSpecialSettings(GridPos cell) {
    // The const overload fills in missing settings; its result is dropped because this one must
    // return a writable reference.
    std::as_const(*this).GetSpecialSettings(cell);
    return *SpecialSettings[cell];
}

const SpecialTileSettings& ZentarisModel::GetSpecialSettings(GridPos cell) const {
    auto& settings = SpecialSettings[cell];
    return settings ? *settings : settings.emplace();
}

UnitPtr ZentarisModel::CreateUnit(Player owner, UnitType type) {
    auto unit = std::make_shared<UnitState>(owner, type);
    AssignUnitId(unit);
    return unit;
}

void ZentarisModel::AssignUnitId(const UnitPtr& unit) {
    // A unit that has an id keeps it, so AssignMissingUnitIds may meet a present officer twice
    // without renumbering it.
    if (unit && unit->UnitId <= 0) {
        unit->UnitId = nextUnitId_;
        nextUnitId_ = core::SaturatingAdd(nextUnitId_, 1);
    }
}

void ZentarisModel::AssignMissingUnitIds() {
    ForEachUnit([this](const UnitPtr& unit) { AssignUnitId(unit); });
}

std::optional<GridPos> ZentarisModel::TryFindUnitById(int unitId) const {
    return Cells().First([&](GridPos cell) { return Board[cell] && Board[cell]->UnitId == unitId; });
}

std::optional<GridPos> ZentarisModel::TryFindUnitPosition(const UnitPtr& unit) const {
    // Without this test, null would match the first empty cell.
    if (!unit) {
        return std::nullopt;
    }
    return Cells().First([&](GridPos cell) { return Board[cell] == unit; });
}

UnitPtr ZentarisModel::FindOfficer(std::string_view officerId) const {
    return FindUnitInPlay([&](const UnitPtr& unit) { return unit->IsOfficer(officerId); });
}

void ZentarisModel::PassTurn() {
    unitAbilityUsedThisTurn_ = false;
    unitAbilityActorId_ = 0;
    turn_ = Opponent(turn_);
    // Only the change from P2 to P1 counts: after both sides have played round 3, round 4 begins.
    if (turn_ == Player::P1) {
        round_ = RoundIn(1);
    }
}

void ZentarisModel::EndMission(std::string result) {
    gameOver_ = true;
    result_ = std::move(result);
}

bool ZentarisModel::TryConfirmActionSequence(int64_t sequence) {
    // Only the expected number is accepted. If 5 is due, 5 succeeds once; a repeated 5 or an early
    // 7 is refused and leaves the counter alone.
    if (sequence != nextActionSequence_) {
        return false;
    }
    // At the maximum the counter stays put, since signed overflow is undefined.
    if (nextActionSequence_ < std::numeric_limits<int64_t>::max()) {
        ++nextActionSequence_;
    }
    return true;
}

void ZentarisModel::RecordUnitAbility(const UnitState& actor) {
    unitAbilityUsedThisTurn_ = true;
    // Keeps the id, not the unit, so the actor must already be numbered; PassTurn sets it back to
    // 0.
    unitAbilityActorId_ = actor.UnitId;
}

void ZentarisModel::SetPendingTacticalDrop(GridPos position, TacticalDropType type) {
    hasPendingTacticalDrop_ = true;
    pendingTacticalDropPosition_ = position;
    pendingTacticalDropType_ = type;
}

void ZentarisModel::ClearPendingTacticalDrop() {
    hasPendingTacticalDrop_ = false;
    pendingTacticalDropPosition_ = {};
    pendingTacticalDropType_ = TacticalDropType::None;
}

void ZentarisModel::ResetOfficerTimings() {
    // Officers held only by their deployment are released here, while those on the board stay in
    // their cells.
    OfficerDeployments.clear();
    officerArrivals_.clear();
    officerRetreats_.clear();
    airStrikes_.clear();
}

void ZentarisModel::AnnounceOfficerArrival(UnitPtr officer) {
    officerArrivals_.push_back(std::move(officer));
}

void ZentarisModel::AnnounceOfficerRetreat(UnitPtr officer) {
    officerRetreats_.push_back(std::move(officer));
}

void ZentarisModel::AnnounceAirStrike(AirStrikeResolution strike) {
    airStrikes_.push_back(std::move(strike));
}

UnitPtr ZentarisModel::TryConsumeTimedOfficerArrival() {
    // Null signals an empty queue, so callers can draw until they get it, provided no null was
    // announced.
    return TakeOldest(officerArrivals_).value_or(nullptr);
}

UnitPtr ZentarisModel::TryConsumeTimedOfficerRetreat() {
    return TakeOldest(officerRetreats_).value_or(nullptr);
}

std::optional<AirStrikeResolution> ZentarisModel::TryConsumeAirStrike() {
    return TakeOldest(airStrikes_);
}

} // namespace zentara::rules
