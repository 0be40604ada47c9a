#pragma once

#include "arena/Side.h"
#include "core/Geometry.h"
#include "rules/Enums.h"

#include <optional>

namespace zentara::arena {

/// Every officer's shot has its own look, and some have their own rules.
enum class ShotKind : std::int32_t {
    Ordinary,
    CassianNet,
    CassianLargeUlvaneNet,
    DariusShot,
    DariusInterceptorShot, ///< Homes in on the enemy's row.
    JarekShot,
    JarekBreacherShot, ///< Pierces one obstacle.
    KaelShot,
    KaelRamShot, ///< Gathers speed and pushes whom it hits.
    LyraSurpriseShot,
    MaraShot,
    MaraTakeoverShot, ///< Turns an enemy bullet round.
    MarcusShot,
    MarcusReserveShot,
    NyxShot,
    NyxSignalShot,
    NyxPhantom, ///< Harms nothing.
    TaliaDroneShot,
};

/// A point in flight.
struct Bullet {
    Vec2 position;
    float direction = 1; ///< +1 to the right, -1 to the left.
    float speed = 0;     ///< Horizontal.
    float verticalSpeed = 0;
    float size = 0;
    float damageScale = 1;
    double launchAt = 0; ///< Until this game time it neither moves, hits nor shows.
    rules::UnitType type = rules::UnitType::Mech;
    ShotKind kind = ShotKind::Ordinary;
    Side side = Side::Attacker; ///< It flies against the other one.
    bool criticalZoneBoost = false;
    bool maraHijacked = false;
    std::optional<int> piercedObstacle;

    bool IsLaunched(double now) const { return launchAt <= now; }

    /// Sets the vertical speed so that it passes through the target.
    void AimAt(Vec2 target);
};

} // namespace zentara::arena
