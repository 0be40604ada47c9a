/*
 * Draws an air strike from the state of its Bombardment. DrawArenaHazard shows nothing while it is
 * idle; otherwise it paints the strip, then in the impact phase a missile or a burst on each cell,
 * and the label last so that it stays readable. Positions, sizes and fading are worked out from
 * the hazard's countdowns, so nothing is remembered between frames.
 */
#include "arena/HazardView.h"

#include "arena/ArenaField.h"
#include "arena/ArenaLook.h"
#include "arena/Bombardment.h"
#include "core/Localization.h"

#include <algorithm>
#include <cmath>

namespace zentara::arena {

namespace {

constexpr Color WarningColor{1, 0.72f, 0.2f, 0.8f};
constexpr Color ImpactsColor{1, 0.28f, 0.08f, 0.95f};
constexpr float BombImpactDuration = 0.45f;

// Cells run along the longer side of the area, and a square one counts as upright. Index 0 lies
// half a cell in from the top left corner, index 2 two and a half cells along.
Vec2 CellCentre(Rect area, int index) {
    const Vec2 along = area.width > area.height ? Vec2{ArenaHazardCell, 0} : Vec2{0, ArenaHazardCell};
    return area.Position() + Vec2{ArenaHazardCell, ArenaHazardCell} / 2 + along * static_cast<float>(index);
}

void DrawStrip(ui::Gui& gui, const Bombardment& hazard) {
    const bool warns = hazard.phase == HazardPhase::Warning;
    // Swings between 0 and 1 during the warning, which moves the fill's alpha between 0.12 and
    // 0.24 and the rings' radius between 17 and 19. During the impacts it is 0 and the strip holds
    // still.
    const float pulse = warns ? 0.5f + 0.5f * Wave(9 * hazard.remaining) : 0;
    const Color outline = warns ? WarningColor : ImpactsColor;
    gui.DrawSolidRect(hazard.area,
                      warns ? Color{1, 0.65f, 0.08f, 0.12f + 0.12f * pulse} : Color{1, 0.15f, 0.05f, 0.2f});
    gui.DrawCellOutline(hazard.area.Inset(-1), outline, 2);
    for (int cell = 0; cell < ArenaHazardCellCount; ++cell) {
        const Vec2 centre = CellCentre(hazard.area, cell);
        gui.DrawArenaVfxRing(centre, 17 + 2 * pulse, 1.3f, outline);
        // Four ticks from 12 to 23 outward cross the ring and make a crosshair of it.
        for (const Vec2 outward : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}})
            gui.DrawArenaVfxLine(centre + outward * 12, centre + outward * 23, 1.5f, outline);
    }
}

void DrawMissile(ui::Gui& gui, Vec2 target, float timeToImpact) {
    const Vec2 start{target.x - 20, -45};
    // The countdown runs from ArenaHazardFlight to 0, so this runs from 0 to 1. Squaring it below
    // makes the missile speed up: after half its flight it has covered a quarter of the way.
    const float flown = 1 - timeToImpact / ArenaHazardFlight;
    const Vec2 point = Lerp(start, target, flown * flown);
    const Vec2 heading = (target - start).Normalized();
    // The smoke is placed along the heading by hand, so it is drawn before the rotation starts. It
    // thins out backwards, from radius 4.5 at 7 behind to 2.5 at 35 behind.
    for (const float puff : {5.0f, 4.0f, 3.0f, 2.0f, 1.0f})
        gui.DrawDisc(point - heading * (7 * puff), (10 - puff) / 2, {1, 0.23f + 0.05f * puff, 0.025f, 0.5f / puff});

    // From here on the layers are laid out as if the missile flew right, with the flame at
    // negative x and the tip at positive x, and are turned together about its point.
    const auto turned = gui.Rotated(std::atan2(heading.y, heading.x) * core::RadiansToDegrees, point);
    gui.DrawEnergyRect(point - Vec2{13, 0}, {25, 8}, {1, 0.25f, 0.02f, 0.25f}, 4);
    gui.DrawEnergyRect(point - Vec2{8, 0}, {15, 3}, {1, 0.8f, 0.25f, 0.95f}, 1.5f);
    gui.DrawEnergyRect(point, {14, 6}, {0.2f, 0.25f, 0.3f}, 3);
    gui.DrawEnergyRect(point + Vec2{4, 0}, {5, 4}, {1, 0.94f, 0.72f}, 2);
}

void DrawArenaBombImpact(ui::Gui& gui, Vec2 centre, float age, float seed) {
    constexpr int Sparks = 7;
    // Falls from 1 to 0 over the burst and scales most layers. At an age of 0.225 it is 0.5; from
    // 0.45 on nothing is drawn.
    const float life = 1 - age / BombImpactDuration;
    if (life <= 0)
        return;
    for (const float puff : {0.0f, 1.0f, 2.0f, 3.0f}) {
        // The seed turns the smoke, so bursts on different cells don't look alike. The last term
        // lets it rise, as y grows downwards.
        const Vec2 drift = UnitVector(2.4f * puff + seed) * (8 + 24 * age) - Vec2{0, 20 * age};
        gui.DrawDisc(centre + drift, 6 + 18 * age, {0.13f, 0.12f, 0.11f, 0.4f * life});
    }
    gui.DrawArenaVfxRing(centre, 8 + 75 * age, 2 * life, {1, 0.65f, 0.2f, 0.85f * life});
    gui.DrawDisc(centre, 17 * life, {1, 0.18f, 0.015f, 0.5f * life});
    gui.DrawDisc(centre, 11 * life, {1, 0.65f, 0.06f, life});
    gui.DrawDisc(centre, 6 * life * life, {1, 0.98f, 0.83f, life});
    for (int index = 0; index < Sparks; ++index) {
        const auto spark = static_cast<float>(index);
        const Vec2 outward = UnitVector(0.8f * seed + 2 * core::Pi * spark / Sparks);
        // Later sparks fly faster: at an age of 0.2 the first has reached 23 and the seventh 26.6.
        const float reach = (65 + 3 * spark) * age + 10;
        gui.DrawArenaVfxLine(centre + outward * (reach - 7 * life), centre + outward * reach, 1.5f,
                             {1, 0.8f, 0.24f, life});
    }
}

void DrawShelling(ui::Gui& gui, const Bombardment& hazard) {
    const float timer = hazard.impactRemaining;
    for (int cell = 0; cell < ArenaHazardCellCount; ++cell) {
        const Vec2 centre = CellCentre(hazard.area, cell);
        // One countdown serves both pictures. In its last ArenaHazardFlight the next missile is on
        // its way; before that, the interval less the countdown is the age of the previous burst.
        // At 0 or below the age is 0, a burst at its brightest.
        if (timer > 0 && timer <= ArenaHazardFlight)
            DrawMissile(gui, centre, timer);
        else
            DrawArenaBombImpact(gui, centre, timer > 0 ? ArenaHazardInterval - timer : 0, static_cast<float>(cell));
    }
}

} // namespace

void DrawArenaHazard(ui::Gui& gui, const Bombardment& hazard) {
    if (hazard.phase == HazardPhase::Idle)
        return;
    DrawStrip(gui, hazard);
    if (hazard.phase == HazardPhase::Impacts)
        DrawShelling(gui, hazard);
    // Sits 17 above the strip but never higher than 13, so a strip at the top edge keeps its label
    // on the field.
    DrawFieldLabel(gui, {hazard.area.Centre().x, std::max(13.0f, hazard.area.y - 17)},
                   hazard.phase == HazardPhase::Warning
                       ? T("LUFTSCHLAG IN {0}s", "AIR STRIKE IN {0}s", Tenths(hazard.remaining))
                       : T("BESCHUSS · 1 HP / TREFFER", "BOMBARDMENT · 1 HP / HIT"));
}

} // namespace zentara::arena
