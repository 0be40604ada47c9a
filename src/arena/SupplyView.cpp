/*
 * Draws the supply drop and the outcome of the last special one from the duel state, which it only
 * reads. The kind of drop is first turned into a look of picture, colour and texts, which the
 * drawing functions share. Ordinary drops have one appearance, while special ones go through an
 * arrival and a landed phase. Bars are fed with the remaining or gathered time divided by the full
 * duration.
 */
#include "arena/SupplyView.h"

#include "arena/ArenaLook.h"
#include "arena/DuelState.h"
#include "assets/ArenaArt.h"
#include "core/Localization.h"

namespace zentara::arena {

using assets::SupplyPicture;

namespace {

constexpr float CrateSize = 70;
// This is the y coordinate at which the crate starts, not a distance above its target.
constexpr float ParachuteStartHeight = 70;
constexpr Color MysteryViolet{0.75f, 0.25f, 1};

constexpr Bilingual AmmunitionGain{"+5 SCHUSS", "+5 SHOTS"};
constexpr Bilingual ShieldGain{"SCHILD 4s", "SHIELD 4s"};

struct SupplyLook {
    SupplyPicture picture;
    Color color;
    Bilingual name;
    Bilingual hint{};
};

// The variant is 0 or 1 and matters only for ammunition and repair. The default case serves the
// airdrop; a drop of kind None is never present and so does not get this far.
SupplyLook LookOf(const SupplyDrop& supply) {
    const bool large = supply.variant > 0;
    switch (supply.kind) {
    case SupplyKind::Ammunition:
        return {large ? SupplyPicture::LargeAmmo : SupplyPicture::SmallAmmo, ui::Orange, AmmunitionGain};
    case SupplyKind::Repair:
        return {large ? SupplyPicture::LargeMedkit : SupplyPicture::SmallMedkit, ui::Cyan, {"+2 HP", "+2 HP"}};
    case SupplyKind::Shield: return {SupplyPicture::Shield, ui::Cyan, ShieldGain};
    case SupplyKind::MysteryCrate:
        return {SupplyPicture::Mystery,
                MysteryViolet,
                {"MYSTERY-KISTE", "MYSTERY CRATE"},
                {"DOPPELBONUS · 10% EXPLOSION", "DOUBLE BONUS · 10% EXPLOSION"}};
    default:
        return {SupplyPicture::Drop,
                ui::Orange,
                {"VERSORGUNGSABWURF", "SUPPLY DROP"},
                {"ZUFALL: MEDI / AMMO / SCHILD", "RANDOM: MED / AMMO / SHIELD"}};
    }
}

// Builds a crate from plain shapes in the colour of the look, so a drop stays visible when its
// picture is not available. The insets are fixed, so the shape is meant for sizes well above 20.
void DrawArenaSupplyFallback(ui::Gui& gui, Rect rect, Color color) {
    constexpr Color Steel{0.08f, 0.1f, 0.12f};
    const Rect body{rect.x + 7, rect.y + 13, rect.width - 14, rect.height - 20};
    gui.DrawRoundedRect(body, Steel, 5);
    gui.DrawRoundedRect(body.Inset(4), color * Color{0.65f, 0.65f, 0.65f}, 3);
    gui.DrawRoundedRect({rect.x + 6, rect.y + 11, rect.width - 12, 10}, color, 3);
    gui.DrawEnergyRect(body.Centre(), {8, body.height}, Steel, 1);
}

void DrawCrate(ui::Gui& gui, const assets::ArenaArt& art, const SupplyLook& look, Vec2 centre, float size = CrateSize) {
    const Rect rect = Rect::Around(centre, size, size);
    if (const platform::Texture texture = art.Supply(look.picture))
        gui.DrawTextureFitted(rect, texture);
    else
        DrawArenaSupplyFallback(gui, rect, look.color);
}

void DrawArenaSupplyClaim(ui::Gui& gui, const DuelState& duel, float below) {
    Rect bar{duel.supply.position.x - 30, duel.supply.position.y + below, 60, 3};
    // One bar for each side, the attacker's on top and the defender's 5 lower. A claim of 0.325
    // out of 0.65 fills half of the 60 wide bar.
    for (const Side side : BothSides) {
        gui.DrawSolidRect(bar, {0.05f, 0.08f, 0.1f, 0.85f});
        gui.DrawSolidRect(Filled(bar, duel.fighters[side].supplyClaim / ArenaSupplyClaimDuration),
                          duel.OwnerColor(side));
        bar.y += 5;
    }
}

void DrawOrdinarySupply(ui::Gui& gui, const assets::ArenaArt& art, const DuelState& duel) {
    const SupplyLook look = LookOf(duel.supply);
    const Vec2 centre = duel.supply.position;
    gui.DrawEnergyRect(centre + Vec2{0, 24}, {58, 18}, look.color.WithAlpha(0.35f), 9);
    DrawCrate(gui, art, look, centre);
    DrawFieldLabel(gui, centre - Vec2{0, 43}, look.name.Text());
    // An ordinary drop counts against expiresAt on the action clock, so 3.5 seconds before expiry
    // the bar is half full.
    const float life = (duel.supply.expiresAt - duel.actionTime) / ArenaSupplyLife;
    gui.DrawSolidRect(Filled({centre.x - 22, centre.y + 36, 44, 3}, life), look.color);
    DrawArenaSupplyClaim(gui, duel, 43);
}

void DrawArenaSupplyParachute(ui::Gui& gui, Vec2 crate) {
    // The two cords mirror each other: they start 44 to either side under the canopy and close in
    // to 20 at the crate.
    for (const float side : {-1.0f, 1.0f})
        gui.DrawArenaVfxLine(crate + Vec2{44 * side, -58}, crate + Vec2{20 * side, -20}, 2, ui::White);
    const Vec2 canopy = crate - Vec2{0, 68};
    gui.DrawEnergyRect(canopy, {100, 32}, {0.85f, 0.88f, 0.75f}, 16);
    gui.DrawEnergyRect(canopy, {24, 32}, ui::Orange, 8);
}

void DrawArrivingSupply(ui::Gui& gui, const assets::ArenaArt& art, const SupplyDrop& supply, const SupplyLook& look) {
    const Vec2 target = supply.position;
    // Goes from 0 at the start to 1 on landing; with 0.5 of the 2 seconds left it is 0.75.
    const float landed = core::Clamp01(1 - supply.arrival / SpecialSupplyArrivalDuration);
    if (supply.kind == SupplyKind::Airdrop) {
        // The swing shrinks as the crate comes down, its factor falling from 12 to 3 at three
        // quarters of the way and to 0 at the end. The crate therefore meets the target's x
        // without a jump when the landed drawing takes over.
        const float swing = (1 - landed) * 12 * Wave(4 * core::Pi * landed);
        const Vec2 crate{target.x + swing, core::Lerp(ParachuteStartHeight, target.y, landed)};
        DrawArenaSupplyParachute(gui, crate);
        DrawCrate(gui, art, look, crate);
    } else {
        // The beam reaches from the top of the field down to the target and brightens from 0.12 to
        // 0.27 as the crate appears.
        gui.DrawSolidRect({target.x - 25, 0, 50, target.y}, look.color.WithAlpha(0.12f + 0.15f * landed));
        // Held in a variable to the end of the block, so that it lives through the drawing of the
        // crate below.
        const auto fadingIn = gui.Tinted(ui::White.WithAlpha(landed));
        // Grows from 10.5 to the full 70, the size at which the landed crate is drawn.
        DrawCrate(gui, art, look, target, core::Lerp(0.15f, 1, landed) * CrateSize);
    }
    DrawFieldLabel(gui, {FieldSize.x / 2, 21},
                   T("{0} LANDET IN {1}s", "{0} ARRIVES IN {1}s", look.name.Text(), Tenths(supply.arrival)));
}

void DrawLandedSupply(ui::Gui& gui, const assets::ArenaArt& art, const SupplyDrop& supply, const SupplyLook& look) {
    const Vec2 centre = supply.position;
    DrawCrate(gui, art, look, centre);
    DrawFieldLabel(gui, centre - Vec2{0, 47}, look.name.Text() + " · " + Tenths(supply.specialLife) + "s");
    DrawFieldLabel(gui, centre + Vec2{0, 54}, look.hint.Text());
    gui.DrawSolidRect(Filled({centre.x - 30, centre.y + 36, 60, 3}, supply.specialLife / SpecialSupplyLifeDuration),
                      look.color);
}

void DrawSpecialArenaSupply(ui::Gui& gui, const assets::ArenaArt& art, const DuelState& duel) {
    const SupplyDrop& supply = duel.supply;
    const SupplyLook look = LookOf(supply);
    gui.DrawEnergyRect(supply.position, {80, 24}, look.color.WithAlpha(0.3f), 12);
    // Arrival alone decides the phase, as specialLife is already set to its full value while the
    // drop is still coming down.
    if (supply.arrival > 0)
        DrawArrivingSupply(gui, art, supply, look);
    else
        DrawLandedSupply(gui, art, supply, look);
    // Placed lower than for ordinary drops, because the hint of a landed special drop takes up the
    // space at 54.
    DrawArenaSupplyClaim(gui, duel, 69);
}

// Joins the gains in a fixed order, so ammunition and repair together, the value 3, read "+5 SHOTS
// + 2 HP". The value must be a sum of goods: Exploded would match every bit, and so the caller
// handles it separately.
std::string GainsText(int goods) {
    std::string text;
    const auto add = [&](int good, const std::string& gain) {
        if (goods & good)
            text += (text.empty() ? "" : " + ") + gain;
    };
    add(SupplyGoods::Ammunition, AmmunitionGain.Text());
    add(SupplyGoods::Repair, "2 HP");
    add(SupplyGoods::Shield, ShieldGain.Text());
    return text;
}

void DrawSupplyResult(ui::Gui& gui, const SupplyDrop& supply) {
    const bool exploded = supply.result == SupplyGoods::Exploded;
    if (exploded) {
        // The disc fades during the first 0.7 seconds, while the text stays for all 2.2. At 1.85
        // remaining the glow is one half and the alpha 0.2.
        const float glow = core::InverseLerp(1.5f, SupplyResultDuration, supply.resultRemaining);
        gui.DrawDisc(supply.resultPosition, MysteryExplosionRadius, {1, 0.35f, 0.05f, 0.4f * glow});
    }
    // Clear of the label of a shield that it may have held.
    DrawFieldLabel(gui, supply.resultPosition - Vec2{0, 88},
                   exploded ? T("EXPLOSION · 1 HP · RADIUS 2 FELDER", "EXPLOSION · 1 HP · 2-CELL RADIUS")
                            : GainsText(supply.result));
}

} // namespace

void DrawArenaSupply(ui::Gui& gui, const assets::ArenaArt& art, const DuelState& duel) {
    const SupplyDrop& supply = duel.supply;
    // Both drawing functions have the same signature, so the kind merely picks which one is
    // called. Drop and result are checked separately, since the result is shown after its drop has
    // been removed.
    if (supply.IsPresent(duel.actionTime))
        (supply.IsSpecial() ? DrawSpecialArenaSupply : DrawOrdinarySupply)(gui, art, duel);
    if (supply.resultRemaining > 0)
        DrawSupplyResult(gui, supply);
}

} // namespace zentara::arena
