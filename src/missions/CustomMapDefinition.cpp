/*
 * Converts between a live board and its stored form, and decides whether a stored map can be
 * played. `Capture` walks the model and keeps only cells that hold something, while `ApplyTo`
 * starts a new custom map and writes the cells back one by one. `ValidateForPlay` checks the raw
 * values first and then applies a copy of the map to a scratch model, so that it counts the units
 * a match would really start with.
 */
#include "missions/CustomMapDefinition.h"

#include "core/Math.h"
#include "core/Text.h"
#include "rules/ZentarisModel.h"

#include <fmt/core.h>

namespace zentara::missions {

using namespace rules;
using core::IsUpTo;

namespace {

constexpr int QuarterTurns = 4;

// Keeps the lower bound within 1 to 24, so it can never exceed the upper bound in the clamps and
// checks that use it: 0 becomes 1, and 30 becomes 24.
int EffectiveMinimum(int minimumSize) {
    return core::Clamp(minimumSize, 1, CustomMapDefinition::MaximumSize);
}

// A rotation alone does not count, since it has no meaning without art to turn. A cell with only
// special art does, which is how plain ground with its own look gets stored.
bool HoldsAnything(const ZentarisModel& model, GridPos at) {
    return model.Board[at] || model.Terrain[at] != TerrainType::None || !model.TerrainTiles[at].empty() ||
           model.Boosts[at] != BoostType::None || model.Specials[at] != SpecialTileType::None;
}

CustomMapCell CaptureCell(const ZentarisModel& model, GridPos at) {
    CustomMapCell cell{.Row = at.Row,
                       .Column = at.Col,
                       .Terrain = model.Terrain[at],
                       .TerrainTile = model.TerrainTiles[at],
                       .TerrainRotation = model.TerrainTileRotations[at],
                       .Boost = model.Boosts[at],
                       .Special = model.Specials[at]};
    // Settings are stored only along with a special tile; otherwise the field stays empty.
    if (cell.Special != SpecialTileType::None)
        cell.SpecialSettings = model.GetSpecialSettings(at);
    if (const UnitPtr& unit = model.Board[at]) {
        cell.HasUnit = true;
        cell.UnitOwner = unit->Owner;
        cell.UnitType = unit->Type;
        if (unit->IsOfficer())
            cell.Officer = unit->Officer;
    }
    return cell;
}

void ApplyCell(const CustomMapCell& cell, ZentarisModel& model) {
    const GridPos at = cell.Position();
    model.Terrain[at] = cell.Terrain;
    model.TerrainTiles[at] = cell.TerrainTile;
    // Brings any stored number into 0 to 3. In C++ the remainder of a negative number is negative,
    // so 4 is added before the second remainder: -1 gives -1, then 3, then 3; 5 gives 1, then 5,
    // then 1.
    model.TerrainTileRotations[at] = (cell.TerrainRotation % QuarterTurns + QuarterTurns) % QuarterTurns;
    model.Boosts[at] = cell.Boost;
    model.Specials[at] = cell.Special;
    // A special tile stored without settings gets default ones.
    if (cell.Special != SpecialTileType::None)
        model.SpecialSettings[at] = cell.SpecialSettings.value_or(SpecialTileSettings());
    // A unit on water is dropped silently here, whereas `ReasonNotToPlay` reports it before it
    // gets this far.
    if (cell.HasUnit && cell.Terrain != TerrainType::Water) {
        model.Board[at] = model.CreateUnit(cell.UnitOwner, cell.UnitType);
        model.Board[at]->ApplyOfficer(cell.Officer);
    }
}

struct Forces {
    int units = 0;
    int headquarters = 0;
};

// An HQ counts in both numbers, so an HQ with one soldier gives 2 units and 1 headquarters.
Forces CountForces(const ZentarisModel& model, Player owner) {
    Forces forces;
    for (const GridPos at : model.Cells()) {
        if (const UnitPtr& unit = model.Board[at]; unit && unit->Owner == owner) {
            ++forces.units;
            forces.headquarters += unit->Type == UnitType::HQ ? 1 : 0;
        }
    }
    return forces;
}

// Takes the map by value because `ApplyTo` clamps the size of the map it is called on. For the
// same reason the size is checked first: after the clamp, a map of 30 rows would pass as one of
// 24.
std::string ReasonNotToPlay(CustomMapDefinition map, int minimumSize) {
    constexpr int Maximum = CustomMapDefinition::MaximumSize;
    const int minimum = EffectiveMinimum(minimumSize);
    if (map.Rows < minimum || map.Rows > Maximum || map.Columns < minimum || map.Columns > Maximum)
        return fmt::format("Map size must be between {} and {}.", minimum, Maximum);
    for (const CustomMapCell& cell : map.Cells) {
        // Comes before the map is applied, so unknown values do not reach the scratch model.
        if (!cell.HasKnownKinds())
            return "Map contains invalid cells.";
        if (cell.HasUnit && cell.Terrain == TerrainType::Water)
            return "Units cannot be placed on water.";
    }

    // Only what ends up on the board counts, not units outside it or on a repeated cell.
    ZentarisModel board;
    map.ApplyTo(board, minimumSize);
    const Forces first = CountForces(board, Player::P1);
    const Forces second = CountForces(board, Player::P2);
    if (first.headquarters != 1 || second.headquarters != 1)
        return "Each player needs exactly one HQ.";
    if (first.units < 2 || second.units < 2)
        return "Each player needs an HQ and at least one additional unit.";
    return {};
}

} // namespace

// Each bound is the highest value accepted; a kind added after it is refused until the bound is
// moved.
bool CustomMapCell::HasKnownKinds() const {
    return IsUpTo(Terrain, TerrainType::Water) && IsUpTo(Boost, BoostType::Speed) &&
           IsUpTo(Special, SpecialTileType::Hospital) && IsUpTo(UnitOwner, Player::P2) &&
           IsUpTo(UnitType, rules::UnitType::Soldier);
}

CustomMapDefinition CustomMapDefinition::Capture(const ZentarisModel& model, std::string_view name) {
    CustomMapDefinition map{.Rows = model.Rows(), .Columns = model.Columns()};
    // A blank name leaves the default name in place.
    if (!core::IsBlank(name))
        map.Name = core::Trim(name);
    for (const GridPos at : model.Cells()) {
        if (HoldsAnything(model, at))
            map.Cells.push_back(CaptureCell(model, at));
    }
    return map;
}

void CustomMapDefinition::ApplyTo(ZentarisModel& model, int minimumSize) {
    Rows = core::Clamp(Rows, EffectiveMinimum(minimumSize), MaximumSize);
    Columns = core::Clamp(Columns, EffectiveMinimum(minimumSize), MaximumSize);
    model.NewCustomMap(Rows, Columns);
    for (const CustomMapCell& cell : Cells) {
        if (IsInside(cell))
            ApplyCell(cell, model);
    }
}

bool CustomMapDefinition::ValidateForPlay(std::string& message, int minimumSize) const {
    message = ReasonNotToPlay(*this, minimumSize);
    return message.empty();
}

} // namespace zentara::missions
