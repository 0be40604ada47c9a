/*
 * Draws the arena's ground, obstacles and critical zone from the current duel state, which it only
 * reads. Shapes are painted in call order, so each background must come before what lies on it.
 * The backdrop picture fills the canvas, while its plain substitute covers the field with a
 * checkerboard.
 */
#include "arena/FieldView.h"

#include "arena/ArenaLayout.h"
#include "arena/ArenaLook.h"
#include "arena/DuelState.h"
#include "assets/ArenaArt.h"
#include "core/Localization.h"

#include <algorithm>

namespace zentara::arena {

namespace {

constexpr Color ZoneGold{1, 0.83f, 0.18f, 0.9f};

void DrawCheckerboard(ui::Gui& gui) {
    constexpr int Columns = 18;
    constexpr int Rows = 10;
    constexpr float CellSize = 50;
    gui.DrawRoundedRect(FieldRect, Rgb(24, 31, 35), 4);
    for (int row = 0; row < Rows; ++row) {
        // Starting at the row's parity shifts every other row by one cell: row 0 fills columns 0,
        // 2 and so on, row 1 fills 1, 3 and so on.
        for (int column = row % 2; column < Columns; column += 2) {
            const Vec2 corner =
                FieldRect.Position() + Vec2{static_cast<float>(column), static_cast<float>(row)} * CellSize;
            gui.DrawSolidRect({corner.x, corner.y, CellSize, CellSize}, ui::White.WithAlpha(0.1f));
        }
    }
}

void DrawObstacle(ui::Gui& gui, const platform::Texture& texture, const Obstacle& obstacle) {
    constexpr Color WreckedTint{1, 0.714f, 0.681f};
    const Rect rect = obstacle.rect;
    // This share drives both the tint and the bar: 30 of 40 hit points give 0.75.
    const float health = obstacle.hp / obstacle.maxHp;
    if (texture)
        gui.DrawTextureFitted(rect, texture, Lerp(WreckedTint, ui::White, health));
    else
        gui.DrawRoundedRect(rect, Lerp(Color{0.22f, 0.14f, 0.1f}, Color{0.48f, 0.48f, 0.48f}, health), 5);

    // The bar is at least 20 wide, so an obstacle 24 wide gets 20 and not 8.
    const Rect bar{rect.x + 8, rect.Bottom() - 8, std::max(20.0f, rect.width - 16), 5};
    gui.DrawRoundedRect(bar, {0, 0, 0, 0.78f}, 2);
    gui.DrawRoundedRect(Filled(bar.Inset(1), health), Lerp(ui::Orange, ui::Cyan, health), 1);
}

void DrawZoneCircle(ui::Gui& gui, float remaining) {
    constexpr Vec2 Centre = ArenaCriticalZoneCentre;
    // The remaining time doubles as the animation clock, so the pulse and the turning marks need
    // no state of their own.
    const float pulse = 0.5f + 0.5f * Wave(5 * remaining);
    gui.DrawDisc(Centre, ArenaCriticalZoneRadius, {1, 0.75f, 0.08f, 0.1f + 0.07f * pulse});
    gui.DrawArenaVfxRing(Centre, ArenaCriticalZoneRadius, 2, ZoneGold);
    gui.DrawArenaVfxRing(Centre, 58, 1, {1, 0.9f, 0.45f, 0.25f + 0.3f * pulse});
    for (const float quarter : {0.0f, 1.0f, 2.0f, 3.0f}) {
        // The four marks sit a quarter turn apart and turn by 0.3 radians a second as the time
        // runs down. Each reaches from 49 to 59 units, across the inner ring at 58.
        const Vec2 outward = UnitVector(quarter * core::Pi / 2 + 0.3f * remaining);
        gui.DrawArenaVfxLine(Centre + outward * 49, Centre + outward * 59, 3, ZoneGold);
    }
}

void DrawArenaCriticalBonus(ui::Gui& gui, const Fighter& fighter) {
    gui.DrawArenaVfxRing(fighter.Centre(), 31, 1.5f, {1, 0.9f, 0.4f, 0.8f});
    // The bonus is plain text here and on the zone's sign, so both have to follow if the real
    // value changes.
    DrawFieldLabel(gui, fighter.Centre() + Vec2{0, 49}, "+25 %");
}

} // namespace

void DrawBackdrop(ui::Gui& gui, const platform::Texture& backdrop) {
    if (backdrop)
        gui.DrawTexture(ui::DesignRect, backdrop);
    else
        DrawCheckerboard(gui);
}

void DrawObstacles(ui::Gui& gui, const assets::ArenaArt& art, const ArenaField& field) {
    for (const Obstacle& obstacle : field.obstacles)
        DrawObstacle(gui, art.Obstacle(obstacle.type), obstacle);
}

void DrawArenaCriticalZone(ui::Gui& gui, const DuelState& duel) {
    constexpr Rect SignRect = Rect::Around(ArenaCriticalZoneCentre - Vec2{0, 89}, 310, 38);
    const CriticalZone& zone = duel.criticalZone;
    if (!zone.active)
        return;
    DrawZoneCircle(gui, zone.remaining);
    gui.DrawRoundedRect(SignRect, {0.06f, 0.045f, 0.015f, 0.9f}, 5);
    gui.Label(SignRect,
              T("CRITICAL ZONE · {0}s\n+25 % PROJEKTILGESCHWINDIGKEIT", "CRITICAL ZONE · {0}s\n+25% PROJECTILE SPEED",
                Tenths(zone.remaining)),
              CaptionStyle.WithSize(14).Wrapped());
    for (const Side side : BothSides) {
        // A fighter away between gate and exit still has a position, which may lie in the zone, so
        // being on the field is tested too.
        if (const Fighter& fighter = duel.fighters[side];
            zone.IsInArenaCriticalZone(fighter.position) && fighter.IsOnField())
            DrawArenaCriticalBonus(gui, fighter);
    }
}

} // namespace zentara::arena
