/*
 * Opens, removes, captures and destroys jump gate connections for two officers, Lyra on the side
 * of P1 and Cassian on that of P2. A gate is spread over three grids of the model, Specials,
 * SpecialSettings and SpecialUses, which PlaceLyraGate and RemoveGate write together. The Try
 * functions run the matching check first and leave the board alone when it fails.
 */
#include "rules/OfficerGates.h"

#include "core/Random.h"
#include "rules/JumpGates.h"
#include "rules/OfficerCatalog.h"
#include "rules/UnitEffects.h"

namespace zentara::rules {
namespace {

constexpr int CassianGateReach = 5;

bool IsGateSite(const ZentarisModel& model, GridPos cell) {
    return model.IsFreeLand(cell) && model.Specials[cell] == SpecialTileType::None;
}

void RemoveGate(ZentarisModel& model, GridPos cell) {
    model.Specials[cell] = SpecialTileType::None;
    model.SpecialSettings[cell].reset();
    model.SpecialUses[cell] = 0;
}

} // namespace

bool IsLyraGate(const ZentarisModel& model, GridPos cell) {
    return IsJumpGate(model, cell) && model.GetSpecialSettings(cell).IsLyraGate;
}

bool HasLyraGateConnection(const ZentarisModel& model) {
    return model.Cells().Any([&](GridPos cell) { return IsLyraGate(model, cell); });
}

bool CanPlaceLyraGate(const ZentarisModel& model, GridPos origin, const UnitPtr& lyra) {
    // IsOfficer has to come before lyra is dereferenced, as the unit may be missing, and StandsOn
    // before origin is used as an index.
    return IsOfficer(lyra, OfficerCatalog::LyraSen) && lyra->Owner == Player::P1 && model.StandsOn(lyra, origin) &&
           !IsNyxFrozen(model, lyra) && model.Specials[origin] == SpecialTileType::None &&
           !HasLyraGateConnection(model);
}

bool IsValidLyraGateTarget(const ZentarisModel& model, GridPos origin, GridPos target, const UnitPtr& lyra) {
    return CanPlaceLyraGate(model, origin, lyra) && IsGateSite(model, target);
}

bool HasValidLyraGateTarget(const ZentarisModel& model, GridPos origin, const UnitPtr& lyra) {
    return CanPlaceLyraGate(model, origin, lyra) &&
           model.Cells().Any([&](GridPos target) { return IsGateSite(model, target); });
}

// Writes over the cell without a check, so the caller has to test the site first, as
// TryCreateLyraGateConnection does.
void PlaceLyraGate(ZentarisModel& model, GridPos cell, const std::string& connectionId) {
    SpecialTileSettings settings;
    settings.Access = SpecialFactionAccess::Player1;
    settings.IsLyraGate = true;
    settings.GateConnectionId = connectionId;
    model.Specials[cell] = SpecialTileType::JumpGate;
    model.SpecialSettings[cell] = settings;
    model.SpecialUses[cell] = 0;
}

bool TryCreateLyraGateConnection(ZentarisModel& model, GridPos origin, GridPos target, const UnitPtr& lyra,
                                 core::IdSource& ids) {
    if (!IsValidLyraGateTarget(model, origin, target, lyra)) {
        return false;
    }
    // Both gates get the same id, by which TryRemoveLyraGateConnection finds the partner later.
    const std::string connectionId = ids.NewId();
    PlaceLyraGate(model, origin, connectionId);
    PlaceLyraGate(model, target, connectionId);
    model.Relocate(origin, target);
    return true;
}

bool TryRemoveLyraGateConnection(ZentarisModel& model, GridPos gate) {
    if (!IsLyraGate(model, gate)) {
        return false;
    }
    // A copy, because RemoveGate resets the settings it comes from while the loop still compares
    // against it.
    const std::string connectionId = model.GetSpecialSettings(gate).GateConnectionId;
    for (const GridPos cell : model.Cells()) {
        if (IsLyraGate(model, cell) && model.GetSpecialSettings(cell).GateConnectionId == connectionId) {
            RemoveGate(model, cell);
        }
    }
    return true;
}

// Distances add rows and columns: from {2, 2} a gate at {4, 5} is 2 + 3 = 5 away and in reach,
// while one at {5, 5} is 6 away and is not.
bool CanCassianAffectGate(const ZentarisModel& model, GridPos origin, GridPos gate, const UnitPtr& cassian) {
    return IsJumpGate(model, gate) && IsOfficer(cassian, OfficerCatalog::CassianVeyr) && cassian->Owner == Player::P2 &&
           model.StandsOn(cassian, origin) && Manhattan(origin, gate) <= CassianGateReach;
}

bool HasCassianGateTarget(const ZentarisModel& model, GridPos origin, const UnitPtr& cassian) {
    return model.CellsAround(origin, CassianGateReach).Any([&](GridPos gate) {
        return CanCassianAffectGate(model, origin, gate, cassian);
    });
}

bool TryCassianCaptureGateConnection(ZentarisModel& model, GridPos origin, GridPos gate, const UnitPtr& cassian) {
    return CanCassianAffectGate(model, origin, gate, cassian) && ChangeCassianGateConnection(model, gate, true);
}

bool TryCassianDestroyGateConnection(ZentarisModel& model, GridPos origin, GridPos gate, const UnitPtr& cassian) {
    return CanCassianAffectGate(model, origin, gate, cassian) && ChangeCassianGateConnection(model, gate, false);
}

bool ChangeCassianGateConnection(ZentarisModel& model, GridPos gate, bool capture) {
    if (!IsJumpGate(model, gate)) {
        return false;
    }
    // Collected before anything changes, because the test reads the settings of `gate`, and
    // RemoveGate would reset those partway through.
    const std::vector<GridPos> connection = model.Cells().Where([&](GridPos cell) {
        return IsJumpGate(model, cell) &&
               BelongToOneConnection(model.GetSpecialSettings(gate), model.GetSpecialSettings(cell));
    });
    for (const GridPos cell : connection) {
        if (capture) {
            // Only the access changes. A captured gate of Lyra's keeps its flag, so
            // HasLyraGateConnection still counts it and she can't open another.
            model.GetSpecialSettings(cell).Access = SpecialFactionAccess::Player2;
        } else {
            RemoveGate(model, cell);
        }
    }
    return !connection.empty();
}

} // namespace zentara::rules
