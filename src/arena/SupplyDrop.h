#pragma once

#include "core/Geometry.h"

#include <cstdint>

namespace zentara::arena {

struct DuelState;
struct Fighter;

inline constexpr float ArenaSupplyClaimDuration = 0.65f;
inline constexpr float ArenaSupplyLife = 7;
inline constexpr float SpecialSupplyArrivalDuration = 2;
inline constexpr float SpecialSupplyLifeDuration = 5;
inline constexpr float SupplyResultDuration = 2.2f;
inline constexpr float MysteryExplosionRadius = 100;

enum class SupplyKind : std::int32_t { None, Ammunition, Repair, Shield, MysteryCrate, Airdrop };

/// What a drop gave: a sum of these bits, or `Exploded`.
namespace SupplyGoods {
inline constexpr int Ammunition = 1;
inline constexpr int Repair = 2;
inline constexpr int Shield = 4;
inline constexpr int All = Ammunition | Repair | Shield;
inline constexpr int Exploded = -1;
} // namespace SupplyGoods

/// The drop on the field, if there is one, and the schedule of the next. A fighter claims it by standing on it.
struct SupplyDrop {
    SupplyKind kind = SupplyKind::None;
    int variant = 0; ///< Which of two pictures it shows.
    Vec2 position;   ///< Its centre.
    int count = 0;

    // On the duel's action clock.
    float nextAt = 2;
    float expiresAt = 0;

    // A special drop takes time to land, has a life of its own, and shows what was in it.
    float arrival = 0;
    float specialLife = 0;
    int result = 0;
    Vec2 resultPosition;
    float resultRemaining = 0;

    bool IsSpecial() const { return kind == SupplyKind::MysteryCrate || kind == SupplyKind::Airdrop; }
    bool IsPresent(float actionTime) const;
    bool CanCollectArenaSupply(const Fighter& fighter) const;
    void TickTimers(float delta);
};

/// Expiry, spawning and claiming.
void UpdateArenaSupply(DuelState& duel);

/// Whether a drop that may hold ammunition is there for either fighter to take.
bool HasCollectibleArenaAmmo(const DuelState& duel);

} // namespace zentara::arena
