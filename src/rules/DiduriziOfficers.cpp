/*
 * Decides whether each Didurizi officer may use an ability and carries it out on the model. The
 * "Try" functions repeat the full check themselves, so a caller need not ask first. Limits on use
 * are kept in the officer's own unit, either as the round in which an ability is ready again or as
 * a flag that it was spent. Abilities that depend on luck share one path: a distance gives a
 * chance, a chance of 0 means refusal, and anything above it costs one random draw.
 */
#include "rules/DiduriziOfficers.h"

#include "core/Random.h"
#include "rules/OfficerCatalog.h"
#include "rules/OfficerGates.h"
#include "rules/PathCosts.h"
#include "rules/RandomChoice.h"

#include <algorithm>
#include <span>

namespace zentara::rules {
namespace {

/// The chance of an attempt at up to this distance.
struct ChanceBand {
    // Inclusive. Bands must be listed by rising reach, because ChanceAt takes the first one that
    // fits.
    int reach;
    float chance;
};

// Distance 3 gives 50 percent, 4 gives 25, 9 gives 10, and from 10 on conversion is impossible.
constexpr std::array<ChanceBand, 3> ConversionChances{{{3, 0.5f}, {5, 0.25f}, {9, 0.1f}}};
constexpr std::array<ChanceBand, 2> TakeoverChances{{{5, 0.25f}, {10, 0.15f}}};
constexpr int ConversionCooldown = 3;
constexpr int BlitzkriegReach = 5;
constexpr int BlitzkriegCooldown = 5;
constexpr int ArtilleryRadius = 2;
// Both the number of units placed and the number of free cells required, so the call brings all
// three or is refused.
constexpr int ArtilleryCount = 3;
constexpr int FreezeRounds = 3;
constexpr int GhostCount = 4;
constexpr std::array GhostTypes{UnitType::Soldier, UnitType::Scout, UnitType::Mech, UnitType::Tank,
                                UnitType::Artillery};
constexpr int AuraRadius = 5;

// The owner is checked as well as the officer, so the same officer under P1 has none of these
// abilities.
bool ServesDidurizi(const UnitPtr& unit, std::string_view officerId) {
    return IsOfficer(unit, officerId) && unit->Owner == Player::P2;
}

bool IsOnDuty(const ZentarisModel& model, const UnitPtr& unit, std::string_view officerId) {
    return ServesDidurizi(unit, officerId) && model.IsUnitOnBoard(unit);
}

bool HoldsRegularAllianceUnit(const ZentarisModel& model, GridPos cell) {
    return model.HoldsUnitOf(cell, Player::P1) && !model.Board[cell]->IsOfficer() &&
           model.Board[cell]->Type != UnitType::HQ;
}

float ChanceAt(std::span<const ChanceBand> bands, int distance) {
    for (const ChanceBand& band : bands) {
        if (distance <= band.reach) {
            return band.chance;
        }
    }
    return 0;
}

// A chance of 0 returns before the draw, so a refused attempt leaves the random sequence
// untouched.
std::optional<ChanceAttempt> Attempt(float chance, core::Random& random) {
    if (chance <= 0) {
        return std::nullopt;
    }
    return ChanceAttempt{.succeeded = random.Value() < chance, .chancePercent = ChancePercent(chance)};
}

// A P1 unit on the cell decides alone: if it is an officer or the HQ, a facility beneath it cannot
// be taken either. Without one, only a facility whose access is set to Player1 qualifies.
bool CanBeTakenOver(const ZentarisModel& model, GridPos cell) {
    if (model.HoldsUnitOf(cell, Player::P1)) {
        return HoldsRegularAllianceUnit(model, cell);
    }
    return model.IsInside(cell) && IsMaraTakeoverFacility(model.Specials[cell]) &&
           model.GetSpecialSettings(cell).Access == SpecialFactionAccess::Player1;
}

// Expects a cell that CanBeTakenOver accepted, and tests in the same order. If a unit stands on a
// facility, only the unit changes sides and the facility stays as it was.
void TakeOver(ZentarisModel& model, GridPos cell) {
    if (model.HoldsUnitOf(cell, Player::P1)) {
        model.Board[cell]->Owner = Player::P2;
        model.Board[cell]->NyxFrozenUntilRound = 0;
    } else if (model.Specials[cell] == SpecialTileType::JumpGate) {
        ChangeCassianGateConnection(model, cell, true);
    } else {
        model.GetSpecialSettings(cell).Access = SpecialFactionAccess::Player2;
        // An order already placed changes hands along with the factory.
        if (model.Specials[cell] == SpecialTileType::Factory && model.FactoryHasOrder[cell]) {
            model.FactoryOrderOwner[cell] = Player::P2;
        }
    }
}

void RadiateAura(ZentarisModel& model, GridPos seleneCell) {
    for (const GridPos cell : model.CellsAround(seleneCell, AuraRadius)) {
        // The distance test limits the aura to five steps, whatever shape CellsAround yields: a
        // cell three rows and three columns away is 6 steps off and gets nothing.
        if (!model.HoldsUnitOf(cell, Player::P2) || Manhattan(seleneCell, cell) > AuraRadius) {
            continue;
        }
        UnitState& unit = *model.Board[cell];
        if (!unit.IsNyxGhost && !unit.IsSeleneFighter()) {
            // Taking the later round keeps a longer buff from being cut short. A second aura does
            // not add up, as only a round is stored.
            unit.SeleneAttackBuffUntilRound = std::max(unit.SeleneAttackBuffUntilRound, model.RoundIn(1));
        }
    }
}

} // namespace

int ChancePercent(float chance) {
    // Rounded, not truncated, so that a product just below a whole number is not shown one percent
    // too low.
    return core::RoundToInt(chance * 100);
}

bool IsCassianConversionReady(const ZentarisModel& model, const UnitPtr& cassian) {
    return IsOnDuty(model, cassian, OfficerCatalog::CassianVeyr) &&
           CassianConversionCooldownRemaining(model, cassian) == 0;
}

int CassianConversionCooldownRemaining(const ZentarisModel& model, const UnitPtr& cassian) {
    // A missing unit yields 0 as well, so 0 alone does not mean ready; IsCassianConversionReady
    // also checks that he is on duty.
    return cassian ? model.RoundsUntil(cassian->CassianConversionReadyRound) : 0;
}

// Every reason for refusal ends in 0. The target search and the conversion itself rely on this
// value alone, so a new condition belongs here.
float CassianConversionChance(const ZentarisModel& model, GridPos origin, GridPos target, const UnitPtr& cassian) {
    if (!HoldsRegularAllianceUnit(model, target) || !model.StandsOn(cassian, origin) ||
        !IsCassianConversionReady(model, cassian)) {
        return 0;
    }
    return ChanceAt(ConversionChances, Manhattan(origin, target));
}

bool HasCassianConversionTarget(const ZentarisModel& model, GridPos origin, const UnitPtr& cassian) {
    return model.Cells().Any(
        [&](GridPos target) { return CassianConversionChance(model, origin, target, cassian) > 0; });
}

std::optional<ChanceAttempt> TryCassianConvertUnit(ZentarisModel& model, GridPos origin, GridPos target,
                                                   const UnitPtr& cassian, core::Random& random) {
    const auto attempt = Attempt(CassianConversionChance(model, origin, target, cassian), random);
    if (!attempt) {
        return std::nullopt;
    }
    // Set before the outcome is looked at: a failed attempt costs the same cooldown as a
    // successful one.
    cassian->CassianConversionReadyRound = model.RoundIn(ConversionCooldown);
    if (attempt->succeeded) {
        model.Board[target]->Owner = Player::P2;
    }
    return attempt;
}

bool IsKaelBlitzkriegReady(const ZentarisModel& model, const UnitPtr& kael) {
    return IsOnDuty(model, kael, OfficerCatalog::KaelDraven) && KaelBlitzkriegCooldownRemaining(model, kael) == 0;
}

int KaelBlitzkriegCooldownRemaining(const ZentarisModel& model, const UnitPtr& kael) {
    return kael ? model.RoundsUntil(kael->KaelBlitzkriegReadyRound) : 0;
}

bool IsValidKaelBlitzkriegMove(const ZentarisModel& model, GridPos from, GridPos target, const UnitPtr& kael) {
    if (Manhattan(from, target) > BlitzkriegReach || !model.IsFreeLand(target) || !model.StandsOn(kael, from) ||
        !IsKaelBlitzkriegReady(model, kael)) {
        return false;
    }
    // The straight distance was enough to rule cells out, but not to accept them under path
    // movement: a target 3 cells away whose cheapest path costs 6 is refused.
    return !model.UsesPathMovement() || PathCosts(model, from, kael, BlitzkriegReach).To(target) <= BlitzkriegReach;
}

bool HasKaelBlitzkriegTarget(const ZentarisModel& model, GridPos from, const UnitPtr& kael) {
    return model.CellsAround(from, BlitzkriegReach).Any([&](GridPos target) {
        return IsValidKaelBlitzkriegMove(model, from, target, kael);
    });
}

bool TryKaelBlitzkriegMove(ZentarisModel& model, GridPos from, GridPos target, const UnitPtr& kael) {
    if (!IsValidKaelBlitzkriegMove(model, from, target, kael)) {
        return false;
    }
    kael->KaelBlitzkriegReadyRound = model.RoundIn(BlitzkriegCooldown);
    model.Relocate(from, target);
    return true;
}

std::vector<GridPos> CollectVarekArtilleryFields(const ZentarisModel& model, GridPos centre) {
    return model.FreeLandAround(centre, ArtilleryRadius);
}

// The officer test comes first, because it also rejects a missing unit before varek is
// dereferenced.
bool CanCallVarekArtillery(const ZentarisModel& model, GridPos origin, const UnitPtr& varek) {
    return ServesDidurizi(varek, OfficerCatalog::VarekThorne) && !varek->VarekArtilleryCalled &&
           model.StandsOn(varek, origin) && std::ssize(CollectVarekArtilleryFields(model, origin)) >= ArtilleryCount;
}

std::optional<int> TryCallVarekArtillery(ZentarisModel& model, GridPos origin, const UnitPtr& varek) {
    if (!CanCallVarekArtillery(model, origin, varek)) {
        return std::nullopt;
    }
    // The list is complete before the first unit is placed. Taking the first three requires at
    // least three entries, which the check above ensures.
    const std::vector<GridPos> fields = CollectVarekArtilleryFields(model, origin);
    for (const GridPos field : std::span(fields).first(ArtilleryCount)) {
        model.Board[field] = model.CreateUnit(Player::P2, UnitType::Artillery);
    }
    varek->VarekArtilleryCalled = true;
    return ArtilleryCount;
}

bool CanActivateNyxFreeze(const ZentarisModel& model, const UnitPtr& nyx) {
    return IsOnDuty(model, nyx, OfficerCatalog::NyxVar) && !nyx->NyxFreezeUsed;
}

// Officers and the HQ are frozen too. If the Alliance has no unit on the board, the result is 0
// rather than empty, and the freeze is still spent.
std::optional<int> TryActivateNyxFreeze(ZentarisModel& model, const UnitPtr& nyx) {
    if (!CanActivateNyxFreeze(model, nyx)) {
        return std::nullopt;
    }
    int frozen = 0;
    for (const GridPos cell : model.Cells()) {
        const UnitPtr& unit = model.Board[cell];
        if (model.HoldsUnitOf(cell, Player::P1) && !unit->IsNyxGhost) {
            unit->NyxFrozenUntilRound = std::max(unit->NyxFrozenUntilRound, model.RoundIn(FreezeRounds));
            ++frozen;
        }
    }
    nyx->NyxFreezeUsed = true;
    return frozen;
}

// Cells with a special tile are left out, so a ghost never appears on a facility.
std::vector<GridPos> CollectNyxGhostFields(const ZentarisModel& model) {
    return model.Cells().Where(
        [&](GridPos cell) { return model.IsFreeLand(cell) && model.Specials[cell] == SpecialTileType::None; });
}

bool CanCastNyxGhosts(const ZentarisModel& model, const UnitPtr& nyx) {
    return IsOnDuty(model, nyx, OfficerCatalog::NyxVar) && !nyx->NyxGhostsCast &&
           std::ssize(CollectNyxGhostFields(model)) >= GhostCount;
}

std::optional<int> TryCastNyxGhosts(ZentarisModel& model, const UnitPtr& nyx, core::Random& random) {
    if (!CanCastNyxGhosts(model, nyx)) {
        return std::nullopt;
    }
    std::vector<GridPos> fields = CollectNyxGhostFields(model);
    // Shuffling and then taking the front gives four different cells without having to check for
    // repeats.
    Shuffle(fields, random);
    for (const GridPos field : std::span(fields).first(GhostCount)) {
        const UnitPtr ghost = model.CreateUnit(Player::P2, PickOne(GhostTypes, random));
        // A ghost has no health from the start, so code that treats 0 as fallen has to test
        // IsNyxGhost first, as ResolveDirectCombat does.
        ghost->Hp = 0;
        ghost->IsNyxGhost = true;
        model.Board[field] = ghost;
    }
    nyx->NyxGhostsCast = true;
    return GhostCount;
}

bool TryRemoveNyxGhost(ZentarisModel& model, GridPos cell) {
    if (!model.UnitAt(cell) || !model.Board[cell]->IsNyxGhost) {
        return false;
    }
    model.Board[cell] = nullptr;
    return true;
}

// Works from the board, so several matching officers each radiate, and empty cells are passed over
// by ServesDidurizi.
void ResolveSeleneAttackAura(ZentarisModel& model) {
    for (const GridPos cell : model.Cells()) {
        if (ServesDidurizi(model.Board[cell], OfficerCatalog::SeleneKrynn)) {
            RadiateAura(model, cell);
        }
    }
}

bool IsMaraTakeoverFacility(SpecialTileType type) {
    switch (type) {
    case SpecialTileType::LandingZone:
    case SpecialTileType::JumpGate:
    case SpecialTileType::SupplyCrate:
    case SpecialTileType::Recruitment:
    case SpecialTileType::Factory:
    case SpecialTileType::Hospital: return true;
    default: return false;
    }
}

// Range is tested before the target, and no cooldown or earlier use plays a part. At distance 5
// the chance is 25 percent, at 6 it is 15, and at 11 it is 0.
float MaraTakeoverChance(const ZentarisModel& model, GridPos origin, GridPos target, const UnitPtr& mara) {
    if (!ServesDidurizi(mara, OfficerCatalog::MaraVex) || !model.StandsOn(mara, origin)) {
        return 0;
    }
    const float chance = ChanceAt(TakeoverChances, Manhattan(origin, target));
    return chance > 0 && CanBeTakenOver(model, target) ? chance : 0;
}

bool HasMaraTakeoverTarget(const ZentarisModel& model, GridPos origin, const UnitPtr& mara) {
    return model.Cells().Any([&](GridPos target) { return MaraTakeoverChance(model, origin, target, mara) > 0; });
}

// A failed attempt changes nothing in the model; only the random source has moved on. Nothing is
// recorded on mara in either case.
std::optional<ChanceAttempt> TryMaraTakeover(ZentarisModel& model, GridPos origin, GridPos target, const UnitPtr& mara,
                                             core::Random& random) {
    const auto attempt = Attempt(MaraTakeoverChance(model, origin, target, mara), random);
    if (attempt && attempt->succeeded) {
        TakeOver(model, target);
    }
    return attempt;
}

} // namespace zentara::rules
