// The part of Gui that draws the glowing shapes of the board and the arena.

#include "ui/Gui.h"

#include <algorithm>
#include <cmath>

namespace zentara::ui {

void Gui::DrawEnergyRect(Vec2 centre, Vec2 size, Color color, float radius) {
    DrawRoundedRect(Rect::Around(centre, size.x, size.y), color, radius);
}

void Gui::DrawRotatedEnergyRect(Vec2 centre, Vec2 size, Color color, float radius, float degrees) {
    // The scope needs a name: a temporary would undo the rotation before the rectangle is drawn.
    const Scope turned = Rotated(degrees, centre);
    DrawEnergyRect(centre, size, color, radius);
}

void Gui::DrawDisc(Vec2 centre, float radius, Color color) {
    // A square of side 2r with corners rounded by r is a circle.
    DrawEnergyRect(centre, {2 * radius, 2 * radius}, color, radius);
}

void Gui::DrawArenaVfxLine(Vec2 from, Vec2 to, float thickness, Color color) {
    const Vec2 along = to - from;
    // Unlike a plain quotient, atan2 copes with upright lines: from (0, 0) to (0, 10) it gives 90
    // degrees, and a bar 10 long is turned about (0, 5).
    const float degrees = std::atan2(along.y, along.x) * core::RadiansToDegrees;
    DrawRotatedEnergyRect((from + to) / 2, {along.Length(), thickness}, color, thickness / 2, degrees);
}

void Gui::DrawArenaVfxRing(Vec2 centre, float radius, float thickness, Color color) {
    constexpr int Pieces = 20;
    const auto corner = [&](int index) {
        const float angle = 2 * core::Pi * static_cast<float>(index) / Pieces;
        return centre + Vec2{std::cos(angle), std::sin(angle)} * radius;
    };
    // The last piece ends at corner 20, a full turn from corner 0, which closes the ring.
    for (int piece = 0; piece < Pieces; ++piece)
        DrawArenaVfxLine(corner(piece), corner(piece + 1), thickness, color);
}

platform::Texture MakeSoftParticleTexture() {
    constexpr int Side = 24;
    // Measures from pixel centres, so the dot is symmetrical: pixel 0 gives about -0.96 and pixel
    // 23 about 0.96.
    const auto fromCentre = [](int pixel) { return (static_cast<float>(pixel) + 0.5f) / Side * 2 - 1; };
    platform::Image image(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // In the corners the distance is about 1.36. Without the lower bound the strength of
            // -0.36 would be squared into a visible alpha of 0.13.
            const float strength = std::max(0.0f, 1 - std::hypot(fromCentre(x), fromCentre(y)));
            image.At(x, y) = platform::ToPixel(White.WithAlpha(strength * strength));
        }
    }
    return platform::Texture(std::move(image), platform::Filter::Bilinear, "Menu Particle");
}

} // namespace zentara::ui
