/*
 * Draws shots and the bursts they leave. DrawArenaProjectile waits for the launch, has LookOf
 * choose a painter and hands it a brush made for that bullet. A hijacked shot has its own look,
 * then the shot's kind decides, and an ordinary shot goes by its unit type. DrawImpactEffect works
 * apart from this and derives the whole burst from the effect's start time, duration and seed, so
 * no particles are stored.
 */
#include "arena/ProjectileView.h"

#include "arena/ArenaLook.h"
#include "arena/DuelState.h"
#include "arena/OfficerProjectiles.h"

#include <algorithm>
#include <cmath>

namespace zentara::arena {

using rules::UnitType;
using ui::White;

namespace {

Color Lighter(Color color) {
    return Lerp(color, White, 0.45f);
}

// The unit looks share an order: glow, body in the owner's color, light core, trail behind. Here
// lengths grow with the size while heights are fixed: size 5 gives a body 26 long and a trail that
// starts 21 behind the point.
void DrawMechBeam(const ProjectileBrush& brush) {
    const float size = brush.size;
    brush.Glow({6.2f * size, 13}, brush.owner);
    brush.Bar({}, {5.2f * size, 6}, brush.owner);
    brush.Bar({}, {4.5f * size, 2}, White);
    brush.DrawIonTrail({-4.2f * size, 0}, brush.owner, 3, 6);
}

void DrawScoutBolt(const ProjectileBrush& brush) {
    const float size = brush.size;
    brush.Glow({3.2f * size, 11}, brush.owner);
    brush.Bar({}, {2.45f * size, 7}, brush.owner);
    brush.Bar({3, 0}, {1.2f * size, 3}, White);
    brush.DrawIonTrail({-2.3f * size, 0}, brush.owner, 3, 5);
}

void DrawTankBall(const ProjectileBrush& brush) {
    // The size is added to, not multiplied, so even a small shot makes a clear ball: size 6 is 14
    // wide with a glow of 27.
    const float width = brush.size + 8;
    brush.Glow({width + 13, width + 13}, brush.owner);
    brush.Dot({}, width, brush.owner);
    brush.Dot({2, -2}, 0.45f * width, White);
    brush.DrawIonTrail({-width, 0}, brush.owner, 4, 7);
}

void DrawArtilleryShell(const ProjectileBrush& brush) {
    const float length = brush.size + 10;
    brush.Glow({length + 16, length}, brush.owner);
    brush.Bar({}, {length, 0.62f * length}, brush.owner);
    brush.Bar({3, 0}, {0.45f * length, 0.3f * length}, White);
    brush.DrawIonTrail({-length, 0}, brush.owner, 5, 8);
}

// Ignores the bullet's size; the body is 24 by 7 for every shot.
void DrawAircraftRocket(const ProjectileBrush& brush) {
    const float flame = 8 + 6 * brush.pulse;
    brush.Glow({30, 12}, brush.owner, ProjectileBrush::GlowStrength, {-2, 0});
    brush.Bar({}, {24, 7}, {0.72f, 0.82f, 0.9f});
    brush.Dot({10, 0}, 7, Lighter(brush.owner));
    // Half the flame's length goes into its centre, so its front stays 14 behind the point while
    // the pulse stretches the tail, between 12.2 and 14 long.
    brush.Bar({-0.5f * flame - 14, 0}, {flame, 6}, ui::Orange);
    brush.Bar({-0.3f * flame - 14, 0}, {0.55f * flame, 2}, White);
    brush.DrawIonTrail({-24, 0}, ui::Orange, 4, 8);
}

void DrawSoldierTracer(const ProjectileBrush& brush) {
    const float size = brush.size;
    brush.Glow({3.8f * size, 6}, brush.owner);
    brush.Bar({}, {3.1f * size, 2}, Lighter(brush.owner));
    brush.DrawIonTrail({-2.2f * size, 0}, brush.owner, 2, 4);
}

void DrawHeadquartersSlug(const ProjectileBrush& brush) {
    const float size = brush.size;
    brush.Glow({3.5f * size, size + 5}, brush.owner);
    brush.Bar({}, {2.4f * size, size}, brush.owner);
    brush.Bar({2, 0}, {size, 3}, White);
}

using Look = void (*)(const ProjectileBrush&);

Look LookOf(UnitType type) {
    switch (type) {
    case UnitType::Mech: return DrawMechBeam;
    case UnitType::Scout: return DrawScoutBolt;
    case UnitType::Tank: return DrawTankBall;
    case UnitType::Artillery: return DrawArtilleryShell;
    case UnitType::Aircraft: return DrawAircraftRocket;
    case UnitType::Soldier: return DrawSoldierTracer;
    // Also takes every type without a case of its own.
    default: return DrawHeadquartersSlug;
    }
}

Look LookOf(const Bullet& bullet) {
    // Tested before the kind, as a hijacked shot would otherwise keep the look of the officer who
    // fired it.
    if (bullet.maraHijacked)
        return DrawHijackedProjectile;
    // Where kinds share a painter, the brush still carries the kind, so the painter can tell them
    // apart.
    switch (bullet.kind) {
    case ShotKind::CassianNet:
    case ShotKind::CassianLargeUlvaneNet: return DrawCassianUlvaneNet;
    case ShotKind::DariusShot: return DrawDariusFalconProjectile;
    case ShotKind::DariusInterceptorShot: return DrawDariusInterceptor;
    case ShotKind::JarekShot:
    case ShotKind::JarekBreacherShot: return DrawJarekKobaltProjectile;
    case ShotKind::KaelShot:
    case ShotKind::KaelRamShot: return DrawKaelSturmkeilProjectile;
    case ShotKind::LyraSurpriseShot: return DrawLyraSurpriseProjectile;
    case ShotKind::MaraShot:
    case ShotKind::MaraTakeoverShot: return DrawMaraOverrideProjectile;
    case ShotKind::MarcusShot: return DrawMarcusAegisProjectile;
    case ShotKind::MarcusReserveShot: return DrawMarcusReserveProjectile;
    case ShotKind::NyxShot:
    case ShotKind::NyxSignalShot:
    case ShotKind::NyxPhantom: return DrawNyxPhantomProjectile;
    case ShotKind::TaliaDroneShot: return DrawTaliaDroneProjectile;
    // Leaves the switch for the look of the unit type below.
    case ShotKind::Ordinary: break;
    }
    return LookOf(bullet.type);
}

// scale stretches the burst's radius and its sparks.
struct Burst {
    float scale;
    int sparks;
};

Burst BurstOf(UnitType type) {
    switch (type) {
    case UnitType::Tank:
    case UnitType::Artillery: return {1.25f, 12};
    case UnitType::Mech:
    case UnitType::Aircraft: return {1.08f, 8};
    default: return {0.82f, 8};
    }
}

} // namespace

void DrawArenaProjectile(ui::Gui& gui, const Bullet& bullet, Color ownerColor) {
    if (bullet.IsLaunched(gui.GameTime()))
        LookOf(bullet)(ProjectileBrush(gui, bullet, ownerColor));
}

void DrawImpactEffect(ui::Gui& gui, const ImpactEffect& impact) {
    const Burst burst = BurstOf(impact.type);
    // Runs from 0 to 1 over the duration. The clamp keeps an effect that outlives it fully faded
    // instead of giving a negative alpha.
    const float age = core::Clamp01(static_cast<float>(gui.GameTime() - impact.startedAt) / impact.duration);
    // The root makes the burst jump out and then slow down. For a tank it grows from 8 to 42.5 and
    // is halfway, at 25.25, after a quarter of the time.
    const float radius = core::Lerp(8, 34 * burst.scale, std::sqrt(age));
    const Color energy = impact.energyColor;

    // Fades all discs and sparks together, on top of the alpha each has of its own.
    const auto fading = gui.Tinted(White.WithAlpha(1 - age));
    gui.DrawDisc(impact.position, radius, energy.WithAlpha(0.12f));
    gui.DrawDisc(impact.position, 0.625f * radius, {1, 0.34f + 0.25f * energy.g, 0.08f, 0.42f});
    gui.DrawDisc(impact.position, 0.29f * radius, {1, 0.94f, 0.72f, 0.8f});

    const float sparkRadius = std::max(2.0f, (5 - 2 * age) * burst.scale) / 2;
    for (int spark = 0; spark < burst.sparks; ++spark) {
        // Spreads the sparks evenly, 12 of them 30 degrees apart. The seed turns the whole ring,
        // so impacts differ from each other while one impact keeps its pattern from frame to
        // frame.
        const double angle = std::fmod(2.0 * core::Pi * spark / burst.sparks + 0.017 * impact.seed, 2 * core::Pi);
        // Between 0.72 and 1.14 of the radius, so some sparks stay within the glow and others
        // leave it.
        const float reach = radius * (0.72f + 0.42f * std::abs(Wave(4.17 * spark + 0.031 * impact.seed)));
        gui.DrawDisc(impact.position + UnitVector(static_cast<float>(angle)) * reach, sparkRadius,
                     spark % 3 == 0 ? energy.WithAlpha(0.85f) : Color{1, 0.58f, 0.16f, 0.8f});
    }
}

} // namespace zentara::arena
