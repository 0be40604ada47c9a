/*
 * Draws two streams of soft particles that run to a common impact point, then pulsing glows and
 * flying sparks at that point. No particle is stored between frames: each one's place, size and
 * colour are worked out from its number and the current time, so there is nothing to reset or
 * update.
 */
#include "game/MenuBeams.h"

#include "core/Math.h"
#include "ui/DesignCanvas.h"
#include "ui/Gui.h"

#include <cmath>

namespace zentara::game {
namespace {

constexpr Vec2 OnCanvas(float x, float y) {
    return {x * ui::DesignWidth, y * ui::DesignHeight};
}

constexpr Vec2 Impact = OnCanvas(0.48f, 0.325f);
constexpr int SparkCount = 16;

struct Stream {
    Vec2 start;
    Color color;
    int seedOffset;
    int particleCount;
    float intensity;
    float sizeMultiplier;
};

// The second stream counts its seeds from 11, so its first particle does not move in step with the
// first particle of the other stream.
constexpr Stream Streams[] = {
    {OnCanvas(0.382f, 0.2f), {0.82f, 0.98f, 1}, 0, 30, 1.85f, 1.4f},
    {OnCanvas(0.612f, 0.2f), {1, 0.38f, 0.08f}, 11, 20, 1.25f, 1.12f},
};

struct Glow {
    float size;
    Color color;
};

constexpr Glow Glows[] = {{52, {0.82f, 0.95f, 1, 0.32f}}, {29, {1, 0.62f, 0.22f, 0.42f}}, {9, {1, 1, 1, 0.78f}}};

float Sine(double angle) {
    return static_cast<float>(std::sin(angle));
}

void DrawSoftParticle(ui::Gui& gui, const platform::Texture& particle, Vec2 centre, float size, Color color) {
    gui.DrawTexture(Rect::Around(centre, size, size), particle, color);
}

void DrawBeamParticleStream(ui::Gui& gui, const platform::Texture& particle, const Stream& stream) {
    const double time = gui.Time();
    const Vec2 beam = Impact - stream.start;
    // The beam's direction turned by a right angle and cut to length one, so that the wobble below
    // is a distance on the canvas whatever the beam's length.
    const Vec2 across = Vec2{-beam.y, beam.x}.Normalized();
    for (int seed = stream.seedOffset; seed < stream.seedOffset + stream.particleCount; ++seed) {
        // The share of the way covered, starting over at the impact. Seed 5 at time 2 gives 0.865
        // + 0.265 * 2 = 1.395, hence a phase of 0.395.
        const float phase = core::Fraction(0.173 * seed + (0.24 + 0.025 * (seed % 4)) * time);
        const float wobble = Sine(1.37 * seed + (3.1 + 0.07 * seed) * time) * (1.5f + seed % 3);
        // The sine is zero at both ends of the way, which hides the jump back to the start. The
        // clamp is needed: a factor of 0.58 times an intensity of 1.85 would reach 1.07.
        const float alpha = core::Clamp01((0.42f + 0.08f * (seed % 3)) * Sine(core::Pi * phase) * stream.intensity);
        const float size = (3 + 0.85f * (seed % 4)) * stream.sizeMultiplier;
        DrawSoftParticle(gui, particle, stream.start + beam * phase + across * wobble, size,
                         stream.color.WithAlpha(alpha));
    }
}

void DrawSparks(ui::Gui& gui, const platform::Texture& particle) {
    const double time = gui.Time();
    for (int spark = 0; spark < SparkCount; ++spark) {
        const float age = core::Fraction(0.271 * spark + time * (0.18 + 0.018 * (spark % 4)));
        const float angle = 2.399f * spark + 0.12f * Sine(1.7 * time + 0.8 * spark);
        // A spark flies from radius 10 to 87 at most, and its alpha falls to zero with age, so its
        // return to the centre is not seen.
        const float radius = 10 + (45 + 8 * (spark % 5)) * age;
        const Color color =
            spark % 2 == 0 ? Color{0.68f, 0.95f, 1, 0.78f * (1 - age)} : Color{1, 0.4f, 0.09f, 0.64f * (1 - age)};
        DrawSoftParticle(gui, particle, Impact + Vec2{std::cos(angle), std::sin(angle)} * radius,
                         3.5f + 1.4f * (spark % 3), color);
    }
}

} // namespace

void DrawMenuBeamParticles(ui::Gui& gui, const platform::Texture& particle) {
    for (const Stream& stream : Streams)
        DrawBeamParticleStream(gui, particle, stream);
    // Swings between 0.72 and 1, so the glows never exceed their listed sizes.
    const float pulse = 0.86f + 0.14f * Sine(6.4 * gui.Time());
    for (const Glow& glow : Glows)
        DrawSoftParticle(gui, particle, Impact, glow.size * pulse, glow.color);
    DrawSparks(gui, particle);
}

} // namespace zentara::game
