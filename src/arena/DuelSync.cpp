/*
 * Turns a duel into a message and a message back into duel state, and keeps the other player's
 * input between messages. ApplyArenaState tests a message for numbers that are not finite before
 * its first write, so a rejected one leaves the duel untouched. Bullets, impact effects and the
 * outcome are not copied in either direction. RemoteInput stores what Receive is given until Take
 * reads it, and both must be called with times of the same clock.
 */
#include "arena/DuelSync.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zentara::arena {

namespace {

// Each state closes 65% of the gap to the host's position: from 100 units apart, 35 remain after
// one state and 12.25 after two, if both stand still.
constexpr float PullTowardsHost = 0.65f;
constexpr double InputLifetime = 0.3;
constexpr int MostShots = 999;
constexpr Rect WholeField = RoomOnField({});

bool IsFinite(float value) {
    return std::isfinite(value);
}

bool IsFinite(Vec2 value) {
    // Squares cannot cancel each other out, so one NaN or infinite component is enough to fail. A
    // finite component whose square overflows a float, from about 1.8e19, fails too.
    return IsFinite(value.SquaredLength());
}

template <class... Values>
bool AreFinite(Values... values) {
    return (IsFinite(values) && ...);
}

// A floating-point field added to the snapshot has to be listed here as well. NaN makes ordered
// comparisons false, so the clamping further down cannot be relied on to remove it.
bool IsSound(const ArenaActionSnapshot& action) {
    return AreFinite(action.AttackerCooldown, action.DefenderCooldown, action.AttackerDash, action.DefenderDash,
                     action.AttackerShield, action.DefenderShield, action.AttackerDirection, action.DefenderDirection,
                     action.SupplyPosition, action.SupplyRemaining, action.SupplyArrival, action.SpecialSupplyLife,
                     action.SupplyResultRemaining, action.AttackerSupplyClaim, action.DefenderSupplyClaim,
                     action.SupplyResultPosition, action.HazardArea.Position(), action.HazardArea.Size(),
                     action.HazardRemaining, action.HazardImpactRemaining, action.CriticalZoneRemaining);
}

bool IsSound(const ArenaStateMessage& state) {
    // One bad number in the action rejects the positions and hit points too. A state without an
    // action passes on its fighter numbers alone.
    return AreFinite(state.AttackerX, state.AttackerY, state.DefenderX, state.DefenderY, state.AttackerHp,
                     state.DefenderHp) &&
           (!state.Action || IsSound(*state.Action));
}

float UpTo(float value, float most) {
    return core::Clamp(value, 0.0f, most);
}

/// The first enumerator, which means "none", for an unknown number.
template <class Enum>
Enum KnownUpTo(int number, Enum last) {
    // Only the two ends are tested, so the enumerators must run from 0 to `last` without gaps. The
    // test comes before the cast, on the plain number.
    return number >= 0 && number <= static_cast<int>(last) ? static_cast<Enum>(number) : Enum{};
}

ArenaActionSnapshot CaptureArenaAction(const DuelState& duel) {
    const Fighter& attacker = duel.fighters.attacker;
    const Fighter& defender = duel.fighters.defender;
    const SupplyDrop& supply = duel.supply;
    // Designated initialisers must follow the order in which the members are declared. The
    // supply's end is sent as time left, not as a moment, because expiresAt counts on this duel's
    // own actionTime; a drop already past its end sends 0.
    return {.AttackerCooldown = attacker.dash.cooldown,
            .DefenderCooldown = defender.dash.cooldown,
            .AttackerDash = attacker.dash.remaining,
            .DefenderDash = defender.dash.remaining,
            .AttackerShield = attacker.shieldRemaining,
            .DefenderShield = defender.shieldRemaining,
            .AttackerDirection = attacker.dash.direction,
            .DefenderDirection = defender.dash.direction,
            .SupplyKind = static_cast<int>(supply.kind),
            .SupplyVariant = supply.variant,
            .SupplyPosition = supply.position,
            .SupplyRemaining = std::max(0.0f, supply.expiresAt - duel.actionTime),
            .SupplyArrival = supply.arrival,
            .SpecialSupplyLife = supply.specialLife,
            .SupplyResultRemaining = supply.resultRemaining,
            .AttackerSupplyClaim = attacker.supplyClaim,
            .DefenderSupplyClaim = defender.supplyClaim,
            .SupplyResult = supply.result,
            .SupplyResultPosition = supply.resultPosition,
            .HazardPhase = static_cast<int>(duel.hazard.phase),
            .HazardArea = duel.hazard.area,
            .HazardRemaining = duel.hazard.remaining,
            .HazardImpactRemaining = duel.hazard.impactRemaining,
            .CriticalZoneActive = duel.criticalZone.active,
            .CriticalZoneRemaining = duel.criticalZone.remaining};
}

void ApplyFighter(Fighter& fighter, Vec2 position, float hp, int shots) {
    // Only the position is blended. Hit points and shots are taken over at once, so they never
    // show a value between the two duels.
    fighter.position = Lerp(fighter.position, ClampInto(WalkableArea, position), PullTowardsHost);
    // A fighter starts with its unit's hit points, which may differ from the maximum in the rules,
    // so the larger of the two is the limit.
    fighter.hp = UpTo(hp, std::max(fighter.maxHp, fighter.Unit().Hp));
    fighter.shots = core::Clamp(shots, 0, MostShots);
}

void ApplyDash(ArenaDashState& dash, float cooldown, float remaining, Vec2 direction) {
    dash.cooldown = UpTo(cooldown, ArenaDashCooldown);
    dash.remaining = UpTo(remaining, ArenaDashDuration);
    dash.direction = AtMostUnit(direction);
}

void ApplySupply(DuelState& duel, const ArenaActionSnapshot& action) {
    SupplyDrop& supply = duel.supply;
    supply.kind = KnownUpTo(action.SupplyKind, SupplyKind::Airdrop);
    supply.variant = action.SupplyVariant;
    supply.position = ClampInto(WholeField, action.SupplyPosition);
    // Turns the time left back into a moment on this duel's clock: 8 seconds left at an actionTime
    // of 11.5 give 19.5, provided ArenaSupplyLife is at least 8.
    supply.expiresAt = duel.actionTime + UpTo(action.SupplyRemaining, ArenaSupplyLife);
    supply.arrival = UpTo(action.SupplyArrival, SpecialSupplyArrivalDuration);
    supply.specialLife = UpTo(action.SpecialSupplyLife, SpecialSupplyLifeDuration);
    supply.result = core::Clamp(action.SupplyResult, SupplyGoods::Exploded, SupplyGoods::All);
    supply.resultPosition = ClampInto(WholeField, action.SupplyResultPosition);
    supply.resultRemaining = UpTo(action.SupplyResultRemaining, SupplyResultDuration);
    duel.fighters.attacker.supplyClaim = std::max(0.0f, action.AttackerSupplyClaim);
    duel.fighters.defender.supplyClaim = std::max(0.0f, action.DefenderSupplyClaim);
}

void ApplyHazard(Bombardment& hazard, const ArenaActionSnapshot& action) {
    constexpr float LongestSide = ArenaHazardCell * ArenaHazardCellCount;
    // The size has to be limited first, because the room left for the corner depends on it.
    const Vec2 size{UpTo(action.HazardArea.width, LongestSide), UpTo(action.HazardArea.height, LongestSide)};
    const Vec2 corner = ClampInto(RoomOnField(size), action.HazardArea.Position());
    hazard.phase = KnownUpTo(action.HazardPhase, HazardPhase::Impacts);
    hazard.area = {corner.x, corner.y, size.x, size.y};
    hazard.remaining = UpTo(action.HazardRemaining, ArenaHazardFirstDelay);
    hazard.impactRemaining = UpTo(action.HazardImpactRemaining, ArenaHazardInterval);
}

void ApplyArenaAction(DuelState& duel, const ArenaActionSnapshot& action) {
    Fighter& attacker = duel.fighters.attacker;
    Fighter& defender = duel.fighters.defender;
    ApplyDash(attacker.dash, action.AttackerCooldown, action.AttackerDash, action.AttackerDirection);
    ApplyDash(defender.dash, action.DefenderCooldown, action.DefenderDash, action.DefenderDirection);
    attacker.shieldRemaining = UpTo(action.AttackerShield, ArenaShieldDuration);
    defender.shieldRemaining = UpTo(action.DefenderShield, ArenaShieldDuration);
    ApplySupply(duel, action);
    ApplyHazard(duel.hazard, action);
    // The braces fill `active` and then `remaining`, so the order of those members matters. The
    // same upper limit holds whether the zone is active or not.
    duel.criticalZone = {action.CriticalZoneActive, UpTo(action.CriticalZoneRemaining, CriticalZone::InactiveDuration)};
}

} // namespace

ArenaStateMessage CaptureArenaState(const DuelState& duel) {
    const Fighter& attacker = duel.fighters.attacker;
    const Fighter& defender = duel.fighters.defender;
    return {.Action = CaptureArenaAction(duel),
            .AttackerX = attacker.position.x,
            .AttackerY = attacker.position.y,
            .DefenderX = defender.position.x,
            .DefenderY = defender.position.y,
            .AttackerHp = attacker.hp,
            .DefenderHp = defender.hp,
            .AttackerShots = attacker.shots,
            .DefenderShots = defender.shots};
}

void ApplyArenaState(DuelState& duel, const ArenaStateMessage& state) {
    if (!IsSound(state))
        return;
    ApplyFighter(duel.fighters.attacker, {state.AttackerX, state.AttackerY}, state.AttackerHp, state.AttackerShots);
    ApplyFighter(duel.fighters.defender, {state.DefenderX, state.DefenderY}, state.DefenderHp, state.DefenderShots);
    // Without an action, the dashes, shields, supply, hazard and critical zone keep the values
    // they have here.
    if (state.Action)
        ApplyArenaAction(duel, *state.Action);
}

void RemoteInput::Receive(const ArenaInputMessage& message, double now) {
    const Vec2 movement{message.X, message.Y};
    // Movement that is not finite becomes standing still, but the fire and dash of the same
    // message still count.
    latest_.movement = IsFinite(movement) ? AtMostUnit(movement) : Vec2{};
    latest_.fire = message.Fire;
    receivedAt_ = now;
    // Only a higher number is a new dash. After 4, another 4 or a late 3 starts nothing, while 5
    // and 7 each start one dash. Counting begins at 0, so the first dash needs at least 1.
    if (message.DashSequence > dashSequence_) {
        dashSequence_ = message.DashSequence;
        // Later messages without a new dash do not clear this flag, so a dash is not lost when
        // several messages arrive before the next Take.
        latest_.dash = true;
    }
}

FighterInput RemoteInput::Take(double now) {
    // Input counts up to and including 0.3 seconds after its arrival. Before the first message
    // receivedAt_ is LongAgo, so at ordinary clock times the result is empty.
    FighterInput input = now - receivedAt_ <= InputLifetime ? latest_ : FighterInput{};
    // The dash comes from latest_, not from the possibly emptied input, so it is handed over even
    // when the message has grown too old for movement and fire. The exchange clears it for the
    // next call.
    input.dash = std::exchange(latest_.dash, false);
    return input;
}

} // namespace zentara::arena
