/*
 * Draws a fighter: its dash trail, its shield, and its figure with the hit bar. DrawArenaUnit has
 * FigureOf pick a texture, a box relative to the fighter's position and a mirroring flag;
 * DrawAnimated then adds army colors, tint and pose. While the bout's winter arena is active, the
 * winter figures are tried first, and a unit without one falls back to its ordinary texture. The
 * fighter is only read here, so the order of the draw calls matters just for what covers what.
 */
#include "arena/FighterView.h"

#include "arena/Arena.h"
#include "arena/ArenaLook.h"
#include "assets/Assets.h"
#include "core/Localization.h"
#include "platform/Canvas.h"
#include "rules/OfficerCatalog.h"

namespace zentara::arena {

using platform::Texture;
using rules::UnitState;
using rules::UnitType;

namespace {

// From the fighter's position.
constexpr Rect OrdinaryBox = FighterBox({});
// Shifts the 112 by 112 frame so that its inner point (46.327312, 91.79616) lands 24 right of and
// 48 below the fighter's position.
constexpr Rect WinterAtlasBox{24 - 46.327312f, 48 - 91.79616f, 112, 112};
constexpr Rect WinterMechBox{-32, -52, 112, 112};
constexpr Rect WinterSoldierBox{-12, -21, 72, 72};
constexpr Rect HitBarRect{-4, 52, 56, 7};

// An empty texture means that no figure was found: FigureOf then looks further, and DrawAnimated
// leaves the drawing to UnitArt. The box stays relative to the fighter until DrawAnimated moves
// it.
struct Figure {
    Texture texture;
    Rect box;
    bool mirrored = false;
    std::optional<Rect> atlasFrame; ///< An atlas brings its own motion.
};

/// The Alliance's sprites are painted looking right, the Didurizi's looking left. Unless they were turned, a
/// fighter on the other side would shoot out of its back.
bool IsPaintedFacingRight(const UnitState& unit) {
    // For an officer the catalog decides, whoever owns the unit. An officer the catalog doesn't
    // find is judged by owner, like an ordinary unit.
    const auto officer = unit.IsOfficer() ? rules::OfficerCatalog::TryLocate(unit.Officer->OfficerId) : std::nullopt;
    return officer ? !officer->enemy : unit.Owner == rules::Player::P1;
}

/// Without a texture for a unit that has no such figure.
Figure WinterFigure(const assets::ArenaArt& art, const Fighter& fighter, bool facesRight, double now) {
    const UnitState& unit = fighter.Unit();
    const ArenaUnitVisualState& visual = fighter.visual;
    // Must come before the type checks, since an officer has a unit type too and would get the
    // plain figure of that type.
    if (unit.IsOfficer())
        return {};
    if (unit.Type == UnitType::Mech) {
        if (const Texture atlas = art.WinterMechAtlas(unit.Owner, facesRight))
            return {atlas, WinterAtlasBox, false, UnitSpriteAnimator::PrototypeArenaMechAnimationUv(visual, now)};
        return {art.WinterMech(unit.Owner, facesRight), WinterMechBox};
    }
    if (unit.Type != UnitType::Soldier)
        return {};
    // An empty walking texture gives way to the standing one below, so the soldier doesn't drop
    // out of its winter look in mid-step.
    const Texture walking =
        visual.IsWalking(now) ? art.WinterSoldierWalking(unit.Owner, facesRight, visual.WalkFrame()) : Texture();
    return {walking ? walking : art.WinterSoldier(unit.Owner, facesRight), WinterSoldierBox};
}

Figure FigureOf(const assets::Assets& assets, const Bout& bout, const Fighter& fighter) {
    const bool facesRight = bout.duel.State().Facing(fighter.side) > 0;
    if (bout.prototypeWinterArenaActive) {
        if (Figure figure = WinterFigure(assets.arena, fighter, facesRight, bout.lastUnpausedAt); figure.texture)
            return figure;
    }
    // Mirrored only when the two directions differ: an ordinary P1 unit is painted facing right,
    // so it is flipped while it faces left.
    return {assets.units.TextureFor(fighter.Unit()), OrdinaryBox, facesRight != IsPaintedFacingRight(fighter.Unit())};
}

void DrawAnimated(ui::Gui& gui, const assets::UnitArt& art, const Fighter& fighter, const Figure& figure) {
    const UnitState& unit = fighter.Unit();
    const auto pose = UnitSpriteAnimator::PoseAt(fighter.visual, unit.Type, unit.UnitId, gui.GameTime());
    const Texture texture = art.Colors().ArmyColorTextureFor(unit, figure.texture);
    const auto flash = gui.Tinted(pose.tint);
    // An atlas frame takes the tint but neither the pose's offset nor its rotation, which would
    // add a second motion to the painted one.
    if (figure.atlasFrame)
        return gui.DrawTexturePart(figure.box.Moved(fighter.position), texture, *figure.atlasFrame);

    // The offset goes in before the centre is taken, so the figure turns about the middle of where
    // it is drawn.
    const Rect box = figure.box.Moved(fighter.position + pose.offset);
    const auto sway = gui.Rotated(pose.degrees, box.Centre());
    if (texture)
        DrawFigure(gui, box, texture, figure.mirrored);
    else
        art.DrawUnit(gui, box, unit);
}

} // namespace

void DrawArenaDashTrail(ui::Gui& gui, const Fighter& fighter) {
    if (fighter.dash.remaining <= 0)
        return;
    // Farthest first, so that the stronger discs lie on top: 39 behind at alpha 0.1, 26 at 0.15,
    // 13 at 0.3.
    for (const float behind : {3.0f, 2.0f, 1.0f})
        gui.DrawDisc(fighter.Centre() - fighter.dash.direction * (13 * behind), 14,
                     FighterColor(fighter.side).WithAlpha(0.3f / behind));
}

void DrawArenaShield(ui::Gui& gui, const Fighter& fighter) {
    if (!fighter.IsShielded() || !fighter.IsOnField())
        return;
    gui.DrawDisc(fighter.Centre(), 34, {0.1f, 0.7f, 1, 0.3f});
    DrawFieldLabel(gui, fighter.Centre() - Vec2{0, 47},
                   T("SCHILD {0}s", "SHIELD {0}s", Tenths(fighter.shieldRemaining)));
}

void FetchArenaUnitAhead(platform::Canvas& canvas, const assets::Assets& assets, const UnitState& unit) {
    const assets::UnitArt& art = assets.units;
    // Must name the same recolored texture that DrawAnimated will use. This covers the ordinary
    // figure, not the winter ones.
    canvas.FetchAhead(art.Colors().ArmyColorTextureFor(unit, art.TextureFor(unit)));
}

void DrawArenaUnit(ui::Gui& gui, const assets::Assets& assets, const Bout& bout, Side side) {
    const Fighter& fighter = bout.duel.State().fighters[side];
    if (!fighter.IsOnField())
        return;
    DrawAnimated(gui, assets.units, fighter, FigureOf(assets, bout, fighter));

    const Rect bar = HitBarRect.Moved(fighter.position);
    // The dark bar lies under the colored one, so the part left uncovered shows the lost hit
    // points.
    gui.DrawRoundedRect(bar, {0.1f, 0.1f, 0.1f}, 2);
    gui.DrawRoundedRect(Filled(bar, fighter.hp / fighter.maxHp), FighterColor(side), 2);
}

} // namespace zentara::arena
