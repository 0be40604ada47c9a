/*
 * Draws what officers bring to the field besides their own figure. DrawOfficerEffects makes three
 * passes over both sides, gates first, then drones, then soldiers, so the kinds cover each other
 * in the same order whichever side they belong to. Each effect is shown or left out by the state
 * kept in its fighter, and gui.GameTime() drives flicker, fading and expiry.
 */
#include "arena/OfficerEffectView.h"

#include "arena/ArenaLook.h"
#include "arena/DuelState.h"
#include "assets/UnitArt.h"

namespace zentara::arena {

namespace {

constexpr float DroneRevealDuration = 0.55f;
constexpr Vec2 SoldierSize{38, 38};
// Top left corners relative to Elara's position. The upper box ends 16 above that position, as -54
// + 38 = -16.
constexpr Vec2 SoldierPosts[] = {{6, -54}, {6, 64}};

void DrawLyraArenaGate(ui::Gui& gui, const ArenaLyraGateState& gate) {
    // Swings between 0.64 and 1 and is shared by gate and exit, so both flicker in step.
    const float flicker = 0.82f + 0.18f * Wave(18 * gui.GameTime());
    const Color halo{0.64f, 0.25f, 1, 0.2f * flicker};
    if (gate.gateActive) {
        const Vec2 centre = gate.Gate().Centre();
        // The layers go from the outside in: halo, bright rim, dark opening, faint streak. Each
        // smaller one covers the middle of those before it, so their order makes the ring.
        gui.DrawEnergyRect(centre, {46, 80}, halo, 23);
        gui.DrawEnergyRect(centre, {34, 70}, {0.15f, 0.92f, 1, 0.9f}, 17);
        gui.DrawEnergyRect(centre, {25, 60}, {0.12f, 0.035f, 0.22f, 0.96f}, 13);
        gui.DrawEnergyRect(centre, {6, 48}, {0.42f, 0.92f, 1, 0.2f * flicker}, 3);
    }
    // Doesn't depend on the gate being active, because entering closes the gate while the exit has
    // to show before and after Lyra appears there.
    if (gui.GameTime() < gate.exitRiftUntil) {
        const Vec2 centre = gate.exitPosition + FighterCentreOffset;
        gui.DrawEnergyRect(centre, {36, 72}, halo, 18);
        gui.DrawEnergyRect(centre, {22, 62}, {0.18f, 0.92f, 1, 0.75f * flicker}, 11);
        gui.DrawEnergyRect(centre, {12, 54}, {0.1f, 0.02f, 0.2f, 0.92f}, 6);
    }
}

void DrawTaliaArenaDrone(ui::Gui& gui, const Fighter& talia, Drone drone) {
    constexpr Color Glow{0.1f, 0.88f, 1};
    constexpr Color Amber{1, 0.64f, 0.08f};
    const double now = gui.GameTime();
    const Vec2 centre = TaliaDroneBox(talia, drone, now).Centre();
    // The shift of 2.4 keeps a fighter's two drones from flickering in unison.
    const float brightness = 0.82f + 0.18f * Wave((drone == Drone::Upper ? 0 : 2.4) + 15 * now);
    // Grows from 0 to 1 after deployment, 0.22 giving 0.4, and is clamped because the time goes on
    // growing.
    const float reveal = core::Clamp01(static_cast<float>(now - talia.taliaDrones.deployedAt) / DroneRevealDuration);

    // Held in a local so that the fade covers every layer drawn below it.
    const auto fadingIn = gui.Tinted(ui::White.WithAlpha(reveal));
    gui.DrawEnergyRect(centre, {38, 32}, {0.08f, 0.82f, 1, 0.18f * brightness}, 16);
    for (const float side : {-1.0f, 1.0f})
        gui.DrawEnergyRect(centre + Vec2{12 * side, 0}, {12, 6}, Glow, 3);
    gui.DrawEnergyRect(centre, {24, 18}, {0.88f, 0.94f, 1}, 9);
    gui.DrawDisc(centre, 7, {0.035f, 0.11f, 0.25f});
    gui.DrawDisc(centre, 4, Glow);
    gui.DrawDisc(centre, 1.5f, Lerp(Amber, Color{0.88f, 0.94f, 1}, 0.45f * brightness));
    for (const float side : {-1.0f, 1.0f})
        gui.DrawDisc(centre + Vec2{8 * side, -8}, 2, Amber);
}

void DrawElaraFireLineUnits(ui::Gui& gui, const assets::UnitArt& art, const Fighter& elara, bool facesRight) {
    const rules::Player owner = elara.Unit().Owner;
    const platform::Texture soldier = art.TextureFor(owner, rules::UnitType::Soldier);
    for (const Vec2 post : SoldierPosts) {
        // Each soldier is clamped by itself. Near the top or bottom edge one moves closer to Elara
        // while the other keeps its post.
        const Vec2 corner = ClampInto(RoomOnField(SoldierSize), elara.position + post);
        const Rect box{corner.x, corner.y, SoldierSize.x, SoldierSize.y};
        gui.DrawRoundedRect(box.Inset(-4), ui::Cyan.WithAlpha(0.18f), 22);
        // P1's soldier is painted facing right and the other side's facing left, so it is mirrored
        // when facing and painting disagree. The code letters stand in when there is no texture.
        if (soldier)
            DrawFigure(gui, box, soldier, facesRight != (owner == rules::Player::P1));
        else
            gui.Label(box, rules::UnitRules::Code(rules::UnitType::Soldier), ui::SubtitleStyle);
    }
}

} // namespace

void DrawOfficerEffects(ui::Gui& gui, const assets::UnitArt& art, const DuelState& duel) {
    // Every fighter carries a gate state. One that was never used has no active gate and a rift
    // time of 0, so nothing appears for it.
    for (const Side side : BothSides)
        DrawLyraArenaGate(gui, duel.fighters[side].lyraGate);
    for (const Side side : BothSides) {
        for (const Drone drone : BothDrones) {
            if (duel.fighters[side].taliaDrones.IsAlive(drone))
                DrawTaliaArenaDrone(gui, duel.fighters[side], drone);
        }
    }
    for (const Side side : BothSides) {
        if (duel.fighters[side].fireLine.IsVisible(gui.GameTime()))
            DrawElaraFireLineUnits(gui, art, duel.fighters[side], duel.Facing(side) > 0);
    }
}

} // namespace zentara::arena
