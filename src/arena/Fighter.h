#pragma once

#include "arena/ArenaField.h"
#include "arena/ArenaUnitConfig.h"
#include "arena/Combatant.h"
#include "arena/ElaraFireLine.h"
#include "arena/LyraGate.h"
#include "arena/MarcusReserve.h"
#include "arena/Side.h"
#include "arena/TaliaDrones.h"
#include "arena/UnitSpriteAnimator.h"

namespace zentara::arena {

inline constexpr float ArenaDashCooldown = 3.5f;
inline constexpr float ArenaDashDuration = 0.16f;
inline constexpr float ArenaDashDistance = 125;
inline constexpr float ArenaShieldDuration = 4;

/// Its times are speed-scaled.
struct ArenaDashState {
    float cooldown = 0;
    float remaining = 0;
    Vec2 direction;
    Vec2 lastMovement; ///< Where a dash without a direction goes.
};

/// How a player steers in one step.
struct FighterInput {
    Vec2 movement;
    bool fire = false;
    bool dash = false;
};

/// One side of a duel.
struct Fighter {
    /// Ready for a countdown that starts at this game time.
    Fighter(Side ownSide, Combatant from, double startedAt);

    Side side;
    Combatant combatant;
    ArenaUnitConfig config;
    Vec2 position;
    float hp;
    float maxHp;
    int shots;
    double shotAt = LongAgo;
    float shieldRemaining = 0;
    float supplyClaim = 0; ///< Seconds it has stood on the drop.
    ArenaDashState dash;
    ArenaUnitVisualState visual;

    // The officers' specials. Those of other officers never fall due.
    ElaraFireLine fireLine;
    ArenaLyraGateState lyraGate;
    ArenaTaliaDroneState taliaDrones;
    ArenaMarcusReserveState marcusReserve;
    double specialShotReadyAt = Never;
    bool dariusUpperBarrel = true;

    /// Arms the officers' specials anew for a countdown that starts at this game time.
    void ArmSpecials(double countdownStartedAt);

    const rules::UnitState& Unit() const { return *combatant.unit; }
    Rect Box() const { return FighterBox(position); }
    Vec2 Centre() const { return position + FighterCentreOffset; }
    Vec2 Muzzle(float direction) const;
    int Ammunition() const { return shots + marcusReserve.shots; }

    /// False while Lyra is between her gate and its exit.
    bool IsOnField() const { return !lyraGate.teleportPending; }
    bool CanAct() const { return IsOnField() && !combatant.frozen; }
    bool IsShielded() const { return shieldRemaining > 0; }

    void TickTimers(const DuelTime& time);
    void TryArenaDash(Vec2 movement);

    /// One step of its dash and its walk. `pace` is in field units a second for each point of its speed.
    void MoveArenaFighter(const ArenaField& field, Vec2 movement, float pace, const DuelTime& time);

    void TakeDamage(float damage, double now);

    /// An explosion costs one hit point, unless it is shielded or away.
    void TakeBlast(double now);
};

} // namespace zentara::arena
