/*
 * Decides which gates are linked for a side and carries units between them. Linking depends on the
 * settings of the two gates alone, while an open exit must also be usable by the side and free.
 * Travel looks up such an exit first and changes the model only when there is one.
 */
#include "rules/JumpGates.h"

#include "rules/SpecialTiles.h"

namespace zentara::rules {

bool IsJumpGate(const ZentarisModel& model, GridPos cell) {
    return model.IsInside(cell) && model.Specials[cell] == SpecialTileType::JumpGate;
}

bool BelongToOneConnection(const SpecialTileSettings& gate, const SpecialTileSettings& other) {
    if (gate.IsLyraGate != other.IsLyraGate) {
        return false;
    }
    if (gate.IsLyraGate) {
        // Without the test for an empty id, two Lyra gates that both lack one would compare equal
        // and be linked.
        return !gate.GateConnectionId.empty() && gate.GateConnectionId == other.GateConnectionId;
    }
    return gate.GateChannel == other.GateChannel;
}

bool IsConnectedGate(const ZentarisModel& model, GridPos entry, GridPos candidate) {
    return IsJumpGate(model, candidate) && IsJumpGate(model, entry) && entry != candidate &&
           BelongToOneConnection(model.GetSpecialSettings(entry), model.GetSpecialSettings(candidate));
}

std::optional<GridPos> TryGetOpenJumpGateExit(const ZentarisModel& model, GridPos entry, Player owner) {
    if (!IsUsableSpecial(model, entry, SpecialTileType::JumpGate, owner)) {
        return std::nullopt;
    }
    // Cells are tried in reading order, so with open exits at (3,0) and (1,4) the unit comes out
    // at (1,4).
    return model.Cells().First([&](GridPos exit) {
        return IsConnectedGate(model, entry, exit) && IsUsableSpecial(model, exit, SpecialTileType::JumpGate, owner) &&
               model.IsFreeLand(exit);
    });
}

bool HasOpenJumpGateExit(const ZentarisModel& model, GridPos entry, const UnitPtr& unit) {
    return unit && TryGetOpenJumpGateExit(model, entry, unit->Owner);
}

std::optional<GridPos> TryResolveJumpGate(ZentarisModel& model, GridPos entry) {
    const UnitPtr& traveller = model.UnitAt(entry);
    if (!traveller) {
        return std::nullopt;
    }
    const auto exit = TryGetOpenJumpGateExit(model, entry, traveller->Owner);
    // Uses are spent only once an exit is known, so a unit that cannot travel costs neither gate
    // anything.
    if (exit) {
        TryConsumeSpecialUse(model, entry);
        TryConsumeSpecialUse(model, *exit);
        model.Relocate(entry, *exit);
    }
    return exit;
}

} // namespace zentara::rules
