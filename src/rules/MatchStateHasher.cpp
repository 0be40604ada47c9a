/*
 * Boils a match snapshot down to one 64-bit value by feeding its values, as text, through a
 * running hash, and prints that value in hexadecimal. Compute takes the scalars first, then the
 * cells by row and column, then the officer deployments by officer id, and last the units by unit
 * id. Units are gathered in a map while cells and deployments are walked, so the order of the
 * snapshot's lists does not decide when a unit is hashed. The order of the arguments in the Add
 * calls is part of the result: adding, dropping or swapping one gives a different hash for the
 * same match.
 */
#include "rules/MatchStateHasher.h"

#include "core/Text.h"
#include "rules/Snapshot.h"
#include "rules/ZentarisModel.h"

#include <algorithm>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <charconv>
#include <fmt/format.h>
#include <map>
#include <tuple>
#include <type_traits>

namespace zentara::rules {
namespace {

/// FNV-1a over the UTF-16 code units of each value's text, with a separator after every value.
class StableHash {
public:
    uint64_t Value() const { return value_; }

    // The fold over the comma operator runs from left to right, so values are hashed in the order
    // in which they are passed.
    template <class... Values>
    void Add(const Values&... values) {
        (AddValue(values), ...);
    }

    /// Whether the record is there and then, if so, its fields in declaration order.
    template <class Record>
    void AddRecord(const Record* record) {
        using Fields = boost::describe::describe_members<Record, boost::describe::mod_public>;
        // The flag keeps an absent record apart from one whose fields all hold their defaults: the
        // absent one adds only a 0.
        Add(record != nullptr);
        if (record) {
            // The fields come from the record's Boost.Describe description, so describing a
            // further public member, or reordering them, changes the hash without an edit here.
            boost::mp11::mp_for_each<Fields>([&](auto field) { Add(record->*field.pointer); });
        }
    }

private:
    static constexpr uint64_t OffsetBasis = 0xcbf29ce484222325;
    static constexpr uint64_t Prime = 0x100000001b3;
    // Ends each number so that neighbours cannot run together: 1 then 23 and 12 then 3 would
    // otherwise both be hashed as 123.
    static constexpr char16_t Separator = 0xFF;
    /// Holds any float written without an exponent.
    using NumberText = std::array<char, 64>;

    // Takes the whole 16-bit unit in one step, not byte by byte. The product wraps modulo 2^64,
    // which is well defined for unsigned numbers.
    void Step(char16_t unit) { value_ = (value_ ^ unit) * Prime; }

    template <class Number, class... Format>
    void AddNumber(Number number, Format... format) {
        NumberText text;
        // to_chars ignores the locale and writes the shortest text that reads back as the same
        // float, so equal values give equal text on each peer. The error code can be dropped
        // because the buffer fits the longest int64_t as well as the longest fixed float.
        const char* end = std::to_chars(text.data(), text.data() + text.size(), number, format...).ptr;
        for (const char* digit = text.data(); digit != end; ++digit) {
            Step(static_cast<char16_t>(*digit));
        }
        Step(Separator);
    }

    // Booleans are hashed as 0 or 1 and enums by their number, so renaming an enumerator keeps the
    // hash while renumbering changes it.
    template <class Whole>
    requires std::is_integral_v<Whole> || std::is_enum_v<Whole>
    void AddValue(Whole value) { AddNumber(static_cast<int64_t>(value)); }

    // Fixed notation rules out exponents: 2.5 is hashed as "2.5" and 3.0 as "3", just like the
    // integer 3.
    void AddValue(float value) { AddNumber(value, std::chars_format::fixed); }

    void AddValue(const std::string& text) {
        for (const char16_t unit : core::ToUtf16(text)) {
            Step(unit);
        }
        Step(Separator);
    }

    void AddValue(const std::optional<std::string>& text) { AddValue(text.value_or("<null>")); }

    // The length goes first so that entries cannot slip between adjacent lists: {1} and {2, 3}
    // give 1 1 2 2 3, while {1, 2} and {3} give 2 1 2 1 3.
    void AddValue(const std::vector<int>& list) {
        AddValue(list.size());
        for (const int entry : list) {
            AddValue(entry);
        }
    }

    uint64_t value_ = OffsetBasis;
};

constexpr GridPos OffBoard{-1, -1};

// Where a unit was found. The pointer leads into the snapshot, which must outlive the entry. A
// passenger has no cell of its own, only its carrier's id and its place in the hold.
struct UnitEntry {
    const UnitStateSnapshot* unit = nullptr;
    GridPos cell = OffBoard;
    int cargoParentId = 0;
    int cargoIndex = -1;
};

using UnitsById = std::map<int, UnitEntry>;

/// The first place wins, so a present officer keeps the cell although the deployment follows.
void Collect(UnitsById& units, const UnitEntry& entry) {
    const int id = entry.unit->UnitId;
    // A unit without a positive id is left out together with its cargo. For an id that is already
    // present, emplace keeps the stored entry and the cargo is not walked a second time.
    if (id <= 0 || !units.emplace(id, entry).second) {
        return;
    }
    int index = 0;
    for (const UnitStateSnapshot& carried : entry.unit->Cargo) {
        // With carrier 5 holding units 8 and 9, unit 8 is stored with parent 5 and index 0, unit 9
        // with parent 5 and index 1. A passenger that is left out still uses up its index.
        Collect(units, {.unit = &carried, .cargoParentId = id, .cargoIndex = index++});
    }
}

// Drops the empty slots and returns pointers into `records`, so the vector must stay alive and
// unchanged while the result is in use. Records with equal keys keep their order in the snapshot.
template <class Record, class Key>
std::vector<const Record*> SortedBy(const std::vector<std::optional<Record>>& records, Key key) {
    std::vector<const Record*> sorted;
    for (const auto& record : records) {
        if (record) {
            sorted.push_back(&*record);
        }
    }
    std::stable_sort(sorted.begin(), sorted.end(), [&](auto* a, auto* b) { return key(*a) < key(*b); });
    return sorted;
}

auto ReadingOrder(const ModelCellSnapshot& cell) {
    return std::tuple(cell.Row, cell.Column);
}

// Deployments without an officer sort first, since false is less than true. Ids are compared by
// UTF-16 unit, independent of the locale.
auto OrdinalId(const OfficerDeploymentSnapshot& deployment) {
    return std::tuple(deployment.OfficerId.has_value(), core::ToUtf16(deployment.OfficerId.value_or("")));
}

void AddScalars(StableHash& hash, const ZentarisModelSnapshot& state) {
    hash.Add(state.Rows, state.Columns, state.Turn, state.Round, state.GameOver, state.Result, state.UsesPathMovement,
             state.TacticalDropsEnabled, state.HasPendingTacticalDrop, state.PendingTacticalDropRow,
             state.PendingTacticalDropColumn, state.PendingTacticalDropType, state.HasAiObjective, state.AiObjectiveRow,
             state.AiObjectiveColumn, state.NextUnitId, state.NextActionSequence, state.UnitAbilityUsedThisTurn,
             state.UnitAbilityActorId);
}

void AddCell(StableHash& hash, const ModelCellSnapshot& cell) {
    hash.Add(cell.Row, cell.Column, cell.Terrain, cell.TerrainTile, cell.TerrainRotation, cell.Boost, cell.Special,
             cell.TacticalDrop, cell.TacticalDropSpawnRound);
    // Settings left on a cell whose special type is None count as absent, so they do not make two
    // otherwise equal boards differ.
    const bool settingsCount = cell.Special != SpecialTileType::None && cell.SpecialSettings;
    hash.AddRecord(settingsCount ? &*cell.SpecialSettings : nullptr);
    hash.Add(cell.SpecialUses, cell.FactoryHasOrder, cell.FactoryOrderUnit, cell.FactoryOrderOwner,
             cell.FactoryTurnsRemaining, cell.ObjectiveProgressP1, cell.ObjectiveProgressP2, cell.ObjectiveCompletedP1,
             cell.ObjectiveCompletedP2);
}

void AddDeployment(StableHash& hash, const OfficerDeploymentSnapshot& deployment) {
    hash.Add(deployment.OfficerId, deployment.EntryRow, deployment.EntryColumn, deployment.Deployed,
             deployment.AirStrikesUsed, deployment.LastAirStrikeRound, deployment.EntryCount,
             deployment.NextEntryRound);
}

// The cargo is not hashed with its carrier: each passenger is an entry of its own that points back
// through the parent id and index.
void AddUnit(StableHash& hash, const UnitEntry& entry) {
    const UnitStateSnapshot& unit = *entry.unit;
    hash.Add(unit.UnitId, entry.cell.Row, entry.cell.Col, entry.cargoParentId, entry.cargoIndex, unit.Owner, unit.Type,
             unit.Hp);
    hash.AddRecord(unit.Officer ? &*unit.Officer : nullptr);
    hash.Add(unit.OfficerRetreated, unit.TaliaHiddenUntilRound, unit.TaliaHideReadyRound,
             unit.TaliaHiddenAttackAvailable, unit.TaliaDroneReadyRound, unit.DroneDefenceDebuffUntilRound,
             unit.CassianConversionReadyRound, unit.KaelBlitzkriegReadyRound, unit.JarekBreachingOrderReadyRound,
             unit.JarekBreachingOrder, unit.VarekArtilleryCalled, unit.NyxFreezeUsed, unit.NyxGhostsCast,
             unit.NyxFrozenUntilRound, unit.IsNyxGhost, unit.SeleneAttackBuffUntilRound);
    hash.Add(unit.TacticalAttackBuffExpiries, unit.TacticalDefenceBuffExpiries, unit.TacticalAttackDebuffExpiries,
             unit.TacticalDefenceDebuffExpiries, unit.TacticalMoveDebuffExpiries, unit.UnitAbilityReadyRound,
             unit.SoldierFortified);
}

} // namespace

std::string MatchStateHasher::Compute(const ZentarisModelSnapshot& state) {
    StableHash hash;
    UnitsById units;
    AddScalars(hash, state);
    for (const ModelCellSnapshot* cell : SortedBy(state.Cells, ReadingOrder)) {
        AddCell(hash, *cell);
        if (cell->Unit) {
            Collect(units, {.unit = &*cell->Unit, .cell = {cell->Row, cell->Column}});
        }
    }
    for (const OfficerDeploymentSnapshot* deployment : SortedBy(state.OfficerDeployments, OrdinalId)) {
        AddDeployment(hash, *deployment);
        if (deployment->Unit) {
            // Reached after the cells, so only an officer not found on the board is stored here,
            // with the cell (-1, -1) and no parent.
            Collect(units, {.unit = &*deployment->Unit});
        }
    }
    for (const auto& [id, entry] : units) {
        AddUnit(hash, entry);
    }
    // Padded with zeros, so the length is fixed: 0xAB becomes 00000000000000AB.
    return fmt::format("{:016X}", hash.Value());
}

std::string MatchStateHasher::Compute(ZentarisModel& model) {
    return Compute(model.CaptureState());
}

} // namespace zentara::rules
