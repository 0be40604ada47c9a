/*
 * Decides who may use a special tile, counts its uses and carries out its effect. Supply crates
 * respond to a unit's position, while producing tiles and hospitals act in a pass over the whole
 * board. Each effect spends its use through TryConsumeSpecialUse as the last condition, so a tile
 * that cannot act loses nothing.
 */
#include "rules/SpecialTiles.h"

#include "rules/UnitEffects.h"

namespace zentara::rules {
namespace {

// The unit cell must hold a unit, as its owner is read without a check; the caller has made sure
// of that.
bool IsTriggeredCrate(const ZentarisModel& model, GridPos crate, GridPos unitPosition) {
    if (!IsUsableSpecial(model, crate, SpecialTileType::SupplyCrate, model.Board[unitPosition]->Owner)) {
        return false;
    }
    const bool opensOnEnter = model.GetSpecialSettings(crate).SupplyTrigger == SupplyTriggerMode::OnEnter;
    // In the other mode the distance must be exactly 1, so a unit standing on the crate does not
    // trigger it.
    return Manhattan(crate, unitPosition) == (opensOnEnter ? 0 : 1);
}

void Produce(ZentarisModel& model, GridPos cell, const SpecialTileSettings& settings) {
    // An interval of 3 is due in rounds 3, 6 and 9. Values below 1 count as 1, which avoids a
    // division by zero and produces every round.
    const bool isDue = model.Round() % std::max(1, settings.ProductionInterval) == 0;
    if (isDue && model.IsFreeLand(cell) && TryConsumeSpecialUse(model, cell)) {
        // A tile open to both sides produces for P1.
        const Player owner = settings.Access == SpecialFactionAccess::Player2 ? Player::P2 : Player::P1;
        model.Board[cell] = model.CreateUnit(owner, settings.FactoryUnit);
    }
}

void TreatPatient(ZentarisModel& model, GridPos cell, const SpecialTileSettings& settings) {
    const UnitPtr& patient = model.Board[cell];
    if (patient && CanFactionUse(settings, patient->Owner) && IsHurt(*patient) && TryConsumeSpecialUse(model, cell)) {
        Heal(*patient, std::max(1, settings.HealingPerRound));
    }
}

} // namespace

bool CanFactionUse(const SpecialTileSettings& settings, Player player) {
    switch (settings.Access) {
    case SpecialFactionAccess::Both: return true;
    case SpecialFactionAccess::Player1: return player == Player::P1;
    case SpecialFactionAccess::Player2: return player == Player::P2;
    }
    // Reached only by a value outside the enum, which admits nobody.
    return false;
}

int RemainingSpecialUses(const ZentarisModel& model, GridPos cell) {
    const int limit = model.GetSpecialSettings(cell).UsageLimit;
    // With a limit of 3, one spent use leaves 2 and five leave 0. UnlimitedUses is negative, so
    // callers must compare with 0 and not test for a positive number.
    return limit <= 0 ? UnlimitedUses : std::max(0, limit - model.SpecialUses[cell]);
}

bool TryConsumeSpecialUse(ZentarisModel& model, GridPos cell) {
    if (RemainingSpecialUses(model, cell) == 0) {
        return false;
    }
    // Tiles without a limit are counted too, hence the saturating sum.
    model.SpecialUses[cell] = core::SaturatingAdd(model.SpecialUses[cell], 1);
    return true;
}

bool IsUsableSpecial(const ZentarisModel& model, GridPos cell, SpecialTileType type, Player player) {
    // The bounds check comes first because the lookups after it index the board.
    return model.IsInside(cell) && model.Specials[cell] == type &&
           CanFactionUse(model.GetSpecialSettings(cell), player) && RemainingSpecialUses(model, cell) != 0;
}

bool TryResolveSupplyReinforcement(ZentarisModel& model, GridPos unitPosition) {
    const UnitPtr& finder = model.UnitAt(unitPosition);
    if (!finder) {
        return false;
    }
    for (const GridPos crate : model.Cells()) {
        if (!IsTriggeredCrate(model, crate, unitPosition)) {
            continue;
        }
        const auto spawn = TryFindSupplySpawn(model, crate, unitPosition);
        // A crate with no room around it keeps its use, and the search goes on with the next one.
        if (spawn && TryConsumeSpecialUse(model, crate)) {
            // The spawn cell is never the finder's own, so the reference to the finder stays valid
            // here.
            model.Board[*spawn] = model.CreateUnit(finder->Owner, model.GetSpecialSettings(crate).FactoryUnit);
            return true;
        }
    }
    return false;
}

std::optional<GridPos> TryFindSupplySpawn(const ZentarisModel& model, GridPos supply, GridPos triggeringPosition) {
    const auto isSpawn = [&](GridPos cell) { return cell != triggeringPosition && model.IsFreeLand(cell); };
    // Prefers the crate's own cell, then a free neighbour. A unit standing on the crate rules out
    // the first choice.
    return isSpawn(supply) ? supply : FirstNeighbour(supply, isSpawn);
}

// Meant to run once a round: a second call would heal hurt patients again and spend another use.
void ResolveRoundTiles(ZentarisModel& model) {
    for (const GridPos cell : model.Cells()) {
        const SpecialTileSettings& settings = model.GetSpecialSettings(cell);
        switch (model.Specials[cell]) {
        case SpecialTileType::LandingZone:
        case SpecialTileType::Recruitment: Produce(model, cell, settings); break;
        case SpecialTileType::Hospital: TreatPatient(model, cell, settings); break;
        default: break;
        }
    }
}

} // namespace zentara::rules
