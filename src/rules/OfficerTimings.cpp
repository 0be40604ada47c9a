/*
 * Moves officers on and off the board by round, with one OfficerDeployment in the model for each
 * officer found on the starting board. InitializeOfficerTimings builds these records, and
 * ResolveOfficerTimings then goes through them and lets each officer retreat or enter when due. A
 * record holds its own pointer to the unit, so an officer can come back after the cell was
 * cleared. Elara's transport can enter repeatedly, with new soldiers each time.
 */
#include "rules/OfficerTimings.h"

namespace zentara::rules {
namespace {

constexpr int MostElaraInfantry = 12;

bool HasReachedRetreatRound(const ZentarisModel& model, const OfficerUnitSettings& officer) {
    return officer.RetreatRound > 0 && model.Round() >= officer.RetreatRound;
}

bool HasReachedEntryRound(const ZentarisModel& model, const OfficerDeployment& deployment) {
    // After the first entry the transport goes by NextEntryRound instead of EntryRound, and a
    // value of 0 there means that no entry is due.
    if (deployment.Unit->IsElaraTransport() && deployment.EntryCount > 0) {
        return deployment.NextEntryRound > 0 && model.Round() >= deployment.NextEntryRound;
    }
    return model.Round() >= deployment.Unit->Officer->EntryRound;
}

/// A restored deployment may call an officer absent who is there; entering would put one unit on two cells.
bool IsInPlay(const ZentarisModel& model, const UnitPtr& officer) {
    return model.FindUnitInPlay([&](const UnitPtr& unit) { return unit == officer; }) != nullptr;
}

void EnterIfDue(ZentarisModel& model, OfficerDeployment& deployment) {
    // When a check fails nothing changes, so the entry is tried again at the next call.
    if (deployment.Deployed || !HasReachedEntryRound(model, deployment) ||
        !model.IsFreeLand(deployment.EntryPosition) || IsInPlay(model, deployment.Unit)) {
        return;
    }
    if (deployment.Unit->IsElaraTransport()) {
        PrepareElaraInfantry(model, deployment);
    }
    model.Board[deployment.EntryPosition] = deployment.Unit;
    deployment.Deployed = true;
    model.AnnounceOfficerArrival(deployment.Unit);
}

void RetreatIfPresent(ZentarisModel& model, OfficerDeployment& deployment) {
    if (deployment.Deployed && TryRemoveOfficerFromBoard(model, deployment.Unit)) {
        deployment.Deployed = false;
        deployment.Unit->OfficerRetreated = true;
        model.AnnounceOfficerRetreat(deployment.Unit);
    }
}

bool HasOfficer(const OfficerDeployment& deployment) {
    return deployment.Unit && deployment.Unit->IsOfficer();
}

} // namespace

void InitializeOfficerTimings(ZentarisModel& model) {
    model.ResetOfficerTimings();
    for (const GridPos cell : model.Cells()) {
        const UnitPtr unit = model.Board[cell];
        if (!unit || !unit->IsOfficer()) {
            continue;
        }
        OfficerUnitSettings& officer = *unit->Officer;
        // The limits are written back into the unit's own settings: an entry round of -2 becomes
        // 1, and a retreat round of -1 becomes 0, which means never.
        officer.EntryRound = std::max(1, officer.EntryRound);
        officer.RetreatRound = std::max(0, officer.RetreatRound);
        OfficerDeployment deployment{
            .Unit = unit, .EntryPosition = cell, .Deployed = model.Round() >= officer.EntryRound};
        if (!deployment.Deployed) {
            model.Board[cell] = nullptr;
        } else if (unit->IsElaraTransport()) {
            PrepareElaraInfantry(model, deployment);
        }
        // The list takes a copy, so this has to follow PrepareElaraInfantry, which raises
        // EntryCount in the local record.
        model.OfficerDeployments.push_back(deployment);
    }
}

void ResolveOfficerTimings(ZentarisModel& model) {
    for (OfficerDeployment& deployment : model.OfficerDeployments) {
        if (!HasOfficer(deployment)) {
            continue;
        }
        // Elara leaves after each drop and has no retreat round.
        if (!deployment.Unit->IsElaraTransport() && HasReachedRetreatRound(model, *deployment.Unit->Officer)) {
            // An officer whose retreat round comes while the entry is still blocked no longer
            // enters, as this branch wins.
            RetreatIfPresent(model, deployment);
        } else {
            EnterIfDue(model, deployment);
        }
    }
}

bool IsStillToArrive(const ZentarisModel& model, const OfficerDeployment& deployment) {
    return HasOfficer(deployment) && !deployment.Deployed && !HasReachedRetreatRound(model, *deployment.Unit->Officer);
}

bool TryRemoveOfficerFromBoard(ZentarisModel& model, const UnitPtr& officer) {
    for (const GridPos cell : model.Cells()) {
        UnitPtr& unit = model.Board[cell];
        if (!unit) {
            continue;
        }
        if (unit == officer) {
            unit = nullptr;
            return true;
        }
        if (unit->IsAircraftTransport() && unit->TryRemoveCargo(officer)) {
            return true;
        }
    }
    return false;
}

void PrepareElaraInfantry(ZentarisModel& model, OfficerDeployment& deployment) {
    UnitState& elara = *deployment.Unit;
    OfficerUnitSettings& settings = *elara.Officer;
    // Read before EntryCount goes up below, since 0 marks the first entry.
    const int soldiers =
        deployment.EntryCount == 0 ? settings.ElaraFirstEntryInfantry : settings.ElaraLaterEntryInfantry;
    // Room for the larger of the two loads, set before loading because the loop ends only once
    // CargoCount reaches its goal. With loads of 4 and 15 the capacity is 15, but at most 12
    // soldiers board.
    settings.CargoCapacity = std::max({1, settings.ElaraFirstEntryInfantry, settings.ElaraLaterEntryInfantry});
    elara.ClearCargo();
    while (elara.CargoCount() < std::min(soldiers, MostElaraInfantry)) {
        elara.TryLoadCargo(model.CreateUnit(elara.Owner, UnitType::Soldier));
    }
    elara.OfficerRetreated = false;
    deployment.EntryCount = core::SaturatingAdd(deployment.EntryCount, 1);
}

} // namespace zentara::rules
