#pragma once

#include "arena/Bullet.h"
#include "ui/Gui.h"

namespace zentara::arena {

/// Paints the layers of one projectile, each as if it flew to the right: x is ahead of its point and y below it.
class ProjectileBrush {
public:
    ProjectileBrush(ui::Gui& gui, const Bullet& bullet, Color ownerColor);

    static constexpr float GlowStrength = 0.22f;

    const ShotKind kind;
    const float size;
    const Color owner;
    const float pulse; ///< Flickers between 0.7 and 1.
    const double now;
    const float age;

    /// A halo around the point, as strong as the pulse.
    void Glow(Vec2 extent, Color color, float strength = GlowStrength, Vec2 at = {}) const;

    /// A bar with round ends.
    void Bar(Vec2 at, Vec2 extent, Color color) const;
    void TurnedBar(Vec2 at, Vec2 extent, Color color, float degrees) const;
    void Block(Vec2 at, Vec2 extent, Color color, float radius) const;
    void Dot(Vec2 at, float diameter, Color color) const;
    void Line(Vec2 from, Vec2 to, float thickness, Color color) const;
    void DrawIonTrail(Vec2 from, Color color, int particles, float spacing) const;

private:
    Vec2 OnField(Vec2 at) const { return {point_.x + at.x * direction_, point_.y + at.y}; }

    ui::Gui& gui_;
    Vec2 point_;
    float direction_;
};

} // namespace zentara::arena
