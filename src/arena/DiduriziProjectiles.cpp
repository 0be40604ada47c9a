/*
 * Draws the shots of Cassian, Kael, Mara and Nyx, along with hijacked bullets, from lines, bars,
 * glows and dots. Coordinates are relative to the bullet, with positive x pointing forward and
 * trails starting at negative x. Nearly all lengths are multiples of the brush size, so a shot
 * keeps its proportions when it grows. The shot kind selects between the plain and the special
 * look, and nothing here changes the duel.
 */
#include "arena/ArenaLook.h"
#include "arena/OfficerProjectiles.h"
#include "arena/SpecialShots.h"

namespace zentara::arena {

using ui::White;

namespace {

constexpr Color RamRed{1, 0.12f, 0.025f};
constexpr Color RamOrange{1, 0.48f, 0.04f};
constexpr Color NyxViolet{0.72f, 0.08f, 1};
constexpr Color NyxRed{1, 0.25f, 0.025f};

/// For this long the real shot of Nyx's salvo cannot be told by its red core.
constexpr float NyxFlickerDuration = 0.35f;

/// A diamond of threads, bowed forward at its middle.
struct Net {
    int cells;
    Vec2 extent;
    float bulge;

    // Row and knot run from 0 to cells and are cast first, since whole-number division would
    // collapse the inner knots onto the corners. Knot (0, 0) is the rear corner, (cells, cells)
    // the front one, and the two mixed corners lie at the sides, so extent holds the full
    // diagonals.
    Vec2 NetPoint(int row, int knot) const {
        const float u = static_cast<float>(row) / static_cast<float>(cells);
        const float v = static_cast<float>(knot) / static_cast<float>(cells);
        return {extent.x * (u + v - 1) / 2 + bulge * Wave(core::Pi * u) * Wave(core::Pi * v), extent.y * (v - u) / 2};
    }
};

/// One thread and its mirror image.
void DrawNetRow(const ProjectileBrush& brush, const Net& net, int row) {
    const bool isRim = row == 0 || row == net.cells;
    const auto drawThread = [&](Vec2 from, Vec2 to, Color color) {
        // The wide, faint line goes first so that the thread lies on top of it.
        if (isRim)
            brush.Line(from, to, 4, {1, 0.2f, 0.025f, 0.24f * brush.pulse});
        brush.Line(from, to, isRim ? 1.7f : 1, color);
    };
    for (int knot = 0; knot < net.cells; ++knot) {
        drawThread(net.NetPoint(row, knot), net.NetPoint(row, knot + 1), {1, 0.25f, 0.035f, 0.96f});
        // Swapping row and knot keeps x and flips the sign of y, which gives the mirror image.
        // Rows 0 and cells thus draw all four sides of the rim.
        drawThread(net.NetPoint(knot, row), net.NetPoint(knot + 1, row), {1, 0.68f, 0.12f});
    }
    // Dots are not mirrored: the rows together already cover every knot once, 25 of them for 4
    // cells.
    for (int knot = 0; knot <= net.cells; ++knot)
        brush.Dot(net.NetPoint(row, knot), 1.8f, {1, 0.91f, 0.62f, 0.95f});
}

void DrawOverrideBolt(const ProjectileBrush& brush, float length, float glowHeight) {
    brush.Glow({length + 15, glowHeight}, MaraViolet, 0.2f);
    brush.Bar({}, {length, 4}, brush.owner);
    brush.Bar({0.32f * length, 0}, {0.65f * brush.size, 2}, White);
}

void DrawWingedOverrideBolt(const ProjectileBrush& brush, float glowHeight, Color trail, int particles) {
    const float size = brush.size;
    const float length = 4.9f * size;
    DrawOverrideBolt(brush, length, glowHeight);
    brush.TurnedBar({0, -0.7f * size}, {1.55f * size, 2.2f}, MaraViolet, 45);
    brush.TurnedBar({0, 0.7f * size}, {1.55f * size, 2.2f}, brush.owner, -45);
    brush.Bar({-0.15f * length, 0}, {3, 1.8f * size}, MaraViolet);
    // The trail starts just behind the bolt: at a size of 10 the length is 49 and the trail begins
    // at about -28.4.
    brush.DrawIonTrail({-0.58f * length, 0}, trail, particles, 6);
}

} // namespace

void DrawCassianUlvaneNet(const ProjectileBrush& brush) {
    const float size = brush.size;
    // Both nets have the same extent for the same brush size. The large kind has 6 cells instead
    // of 4, and so a finer mesh.
    const Net net{
        brush.kind == ShotKind::CassianLargeUlvaneNet ? 6 : 4, {5 * size, 4.4f * size}, 0.45f * size * brush.pulse};
    for (int row = 0; row <= net.cells; ++row)
        DrawNetRow(brush, net, row);
    // Two loose ends trail from the side corners. At a size of 10 the corner lies 22 from the
    // axis, and its thread runs 20 back and out to 24.2.
    for (const float height : {-net.extent.y, net.extent.y})
        brush.Line({0, height / 2}, {-2 * size, 0.55f * height}, 1.2f, {1, 0.4f, 0.06f, 0.4f});
}

void DrawKaelSturmkeilProjectile(const ProjectileBrush& brush) {
    const bool ram = brush.kind == ShotKind::KaelRamShot;
    const float size = brush.size;
    const float length = (ram ? 5.2f : 4) * size;
    brush.Glow({length + 15, ram ? 16.0f : 10.0f}, RamRed, 0.2f);
    brush.Bar({-0.3f * size, 0}, {length, ram ? 7.0f : 5.0f}, {0.76f, 0.8f, 0.84f});
    brush.Bar({0.37f * length, 0}, {1.15f * size, ram ? 6.0f : 4.0f}, RamOrange);
    // Drawn after the orange tip, which would otherwise cover this smaller core.
    brush.Bar({0.45f * length, 0}, {0.45f * size, 2}, White);
    if (ram) {
        brush.TurnedBar({-0.08f * length, -0.82f * size}, {2.4f * size, 3}, RamOrange, 32);
        brush.TurnedBar({-0.08f * length, 0.82f * size}, {2.4f * size, 3}, RamRed, -32);
        brush.Bar({-0.52f * length, 0}, {3, 2.4f * size}, {1, 0.42f, 0.03f, 0.8f});
    }
    brush.DrawIonTrail({-0.62f * length, 0}, ram ? RamOrange : RamRed, ram ? 7 : 4, 7);
}

void DrawMaraOverrideProjectile(const ProjectileBrush& brush) {
    if (brush.kind == ShotKind::MaraTakeoverShot)
        return DrawWingedOverrideBolt(brush, 17, MaraViolet, 5);
    const float length = 3.7f * brush.size;
    DrawOverrideBolt(brush, length, 10);
    brush.DrawIonTrail({-0.58f * length, 0}, MaraViolet, 3, 6);
}

void DrawHijackedProjectile(const ProjectileBrush& brush) {
    // Takes no account of the shot kind. The smaller glow, the owner's colour in the trail and 3
    // particles instead of 5 set it apart from the takeover shot.
    DrawWingedOverrideBolt(brush, 10, brush.owner, 3);
}

void DrawNyxPhantomProjectile(const ProjectileBrush& brush) {
    const bool phantom = brush.kind == ShotKind::NyxPhantom;
    // Phantoms count as signal shots here, so they share the length, the trail and the flicker of
    // the real one. A plain NyxShot never flickers and shows its red from the start.
    const bool signal = brush.kind != ShotKind::NyxShot;
    const bool flickers = signal && brush.age < NyxFlickerDuration;
    const float size = brush.size;
    const float length = (signal ? 4.8f : 3.8f) * size;
    const Color violet = NyxViolet.WithAlpha(phantom ? 0.58f : 1);

    brush.Glow({length + 12, 11}, NyxViolet, 0.18f);
    brush.Bar({}, {length, 3}, violet);
    for (const float mark : {-1.0f, 0.0f, 1.0f}) {
        const Color color = mark == 0 && !flickers ? NyxRed.WithAlpha(phantom ? 0.42f : 1) : violet;
        // The three marks sit at 0.55, -0.6 and -1.75 times the size. The offset of 2.6 for each
        // mark staggers their sway, so they do not rise and fall together.
        brush.Bar({-(0.6f + 1.15f * mark) * size, -4 * Wave(2.6 * mark + 48 * brush.now)}, {0.65f * size, 2}, color);
    }
    // After the flicker only a real shot gains the red and white core, while a phantom shows just
    // a faint red middle mark.
    if (!phantom && !flickers) {
        brush.Bar({0.24f * length, 0}, {0.48f * length, 4}, NyxRed);
        brush.Bar({0.42f * length, 0}, {0.55f * size, 2}, White);
    }
    brush.DrawIonTrail({-0.58f * length, 0}, NyxViolet, signal ? 5 : 3, 6);
}

} // namespace zentara::arena
