/*
 * Checks a model for broken bookkeeping and throws at the first breach found. Places and ids are
 * examined on the live model, then a copy is sent through the save format and compared by hash.
 */
#include "support/rules/Invariants.h"

#include "core/Json.h"
#include "rules/MatchStateHasher.h"
#include "rules/Snapshot.h"

#include <fmt/core.h>
#include <map>
#include <set>

namespace zentara::support {
namespace {

using namespace rules;

void CheckPlaces(const ZentarisModel& model) {
    std::set<UnitPtr> inPlay;
    model.ForEachUnitInPlay([&](const UnitPtr& unit) {
        // The set compares pointers, so this finds one unit object met twice, not two units that
        // look alike.
        if (!inPlay.insert(unit).second) {
            throw Breach(fmt::format("unit {} is in two places", unit->UnitId));
        }
        // A Nyx ghost is the one unit that may be in play without hit points.
        if (unit->Hp <= 0 && !unit->IsNyxGhost) {
            throw Breach(fmt::format("unit {} is in play without hit points", unit->UnitId));
        }
    });
}

void CheckIds(const ZentarisModel& model) {
    std::map<int, UnitPtr> byId;
    model.ForEachUnit([&](const UnitPtr& unit) {
        // When the next id is 5, only 1 to 4 are valid.
        if (unit->UnitId <= 0 || unit->UnitId >= model.NextUnitId()) {
            throw Breach(fmt::format("id {} was never handed out", unit->UnitId));
        }
        // `emplace` keeps an earlier entry, so meeting the same unit again is no breach, but
        // another unit under its id is.
        if (byId.emplace(unit->UnitId, unit).first->second != unit) {
            throw Breach(fmt::format("two units have the id {}", unit->UnitId));
        }
    });
}

void CheckRoundTrip(ZentarisModel& model) {
    ZentarisModelSnapshot saved = model.CaptureState();
    ZentarisModel restored;
    // Going through JSON text also exposes state that is lost in writing or reading.
    if (!restored.RestoreState(core::FromJson<ZentarisModelSnapshot>(core::ToJson(saved)))) {
        throw Breach("the saved match was refused");
    }
    // The one thing a restore leaves out: the deployment of a destroyed officer.
    std::erase_if(saved.OfficerDeployments, [](const auto& deployment) { return deployment->Unit->Hp <= 0; });
    if (MatchStateHasher::Compute(restored) != MatchStateHasher::Compute(saved)) {
        throw Breach("the restored match has another hash");
    }
}

} // namespace

void CheckInvariants(ZentarisModel& model) {
    CheckPlaces(model);
    CheckIds(model);
    CheckRoundTrip(model);
}

} // namespace zentara::support
