/*
 * Turns the layers of a shot, given relative to its point, into drawing calls on the field. The
 * shape methods pass their coordinates through OnField, which flips x for a shot flying left, so a
 * look is written once for both directions. Time, age and pulse are fixed on construction, which
 * makes a brush good for one bullet in one frame.
 */
#include "arena/ProjectileBrush.h"

#include "arena/ArenaLook.h"

#include <algorithm>

namespace zentara::arena {

namespace {

/// Keeps a bright shot visible on snow and ice.
constexpr Color Shade{0, 0.02f, 0.06f, 0.3f};

} // namespace

// Members are set in the order of their declaration. age may use now, but pulse is declared before
// it and has to ask the clock itself. The bullet's x puts shots at different places out of step.
ProjectileBrush::ProjectileBrush(ui::Gui& gui, const Bullet& bullet, Color ownerColor)
    : kind(bullet.kind), size(bullet.size), owner(ownerColor),
      pulse(0.85f + 0.15f * Wave(35 * gui.GameTime() + 0.04 * bullet.position.x)), now(gui.GameTime()),
      age(static_cast<float>(now - bullet.launchAt)), gui_(gui), point_(bullet.position), direction_(bullet.direction) {
}

void ProjectileBrush::Glow(Vec2 extent, Color color, float strength, Vec2 at) const {
    // The shade has the same extent and must go first, or it would dim the color.
    Bar(at, extent, Shade);
    Bar(at, extent, color.WithAlpha(strength * pulse));
}

void ProjectileBrush::Bar(Vec2 at, Vec2 extent, Color color) const {
    Block(at, extent, color, extent.y / 2);
}

void ProjectileBrush::TurnedBar(Vec2 at, Vec2 extent, Color color, float degrees) const {
    // Flipping x reverses the sense of a turn, so the angle changes sign with the direction.
    gui_.DrawRotatedEnergyRect(OnField(at), extent, color, extent.y / 2, degrees * direction_);
}

void ProjectileBrush::Block(Vec2 at, Vec2 extent, Color color, float radius) const {
    gui_.DrawEnergyRect(OnField(at), extent, color, radius);
}

void ProjectileBrush::Dot(Vec2 at, float diameter, Color color) const {
    gui_.DrawDisc(OnField(at), diameter / 2, color);
}

void ProjectileBrush::Line(Vec2 from, Vec2 to, float thickness, Color color) const {
    gui_.DrawArenaVfxLine(OnField(from), OnField(to), thickness, color);
}

void ProjectileBrush::DrawIonTrail(Vec2 from, Color color, int particles, float spacing) const {
    for (int index = 0; index < particles; ++index) {
        const auto particle = static_cast<float>(index);
        // Dividing by one more than the number of particles keeps the last from vanishing: three
        // get 0.75, 0.5 and 0.25.
        const float strength = 1 - (particle + 1) / static_cast<float>(particles + 1);
        const float wobble = 2 * Wave(2.7 * particle + 0.03 * OnField(from).x + 42 * now);
        // Negative x runs backwards from the start, so the trail lies behind the shot in either
        // direction.
        Dot(from + Vec2{-spacing * particle, wobble}, std::max(2.0f, 4 * strength),
            color.WithAlpha(0.2f + 0.55f * strength));
    }
}

} // namespace zentara::arena
