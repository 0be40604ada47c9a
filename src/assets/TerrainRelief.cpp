/*
 * Shades square terrain tiles pixel by pixel, in two separate passes. WithGrain enlarges a pattern
 * and varies it with the brightness and colour of a surface picture. WithFortress gives each pixel
 * a height from its place in the fortress, keeps the heights in a HeightField, and takes light and
 * shadow from the heights around a pixel before adding masonry and lamps. It reads its ground at
 * every tile coordinate, so that image must already measure ReliefSide each way, as WithGrain
 * returns it.
 */
#include "assets/TerrainRelief.h"

#include "assets/TerrainPatterns.h"
#include "ui/Palette.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zentara::assets {
namespace {

using platform::Image;
using platform::Pixel;

/// Lengths and heights are in pixels of the pattern.
constexpr int Enlargement = ReliefSide / PatternSide;
constexpr float WallReach = 19;
constexpr float WallThickness = 4;
// Towers stand on the wall's corners: 15.5 + 5.5 = 21, so they jut 2 pixels beyond WallReach.
constexpr float TowerOffset = 15.5f;
constexpr float TowerRadius = 5.5f;
constexpr float KeepRadius = 7.5f;
constexpr float CausewayReach = 2.5f;
constexpr Color Masonry{0.26f, 0.24f, 0.33f};

float Brightness(Pixel pixel) {
    return static_cast<float>(pixel.r + pixel.g + pixel.b);
}

// The lower bound of 1 keeps WithGrain's division finite for an all-black surface.
float MeanBrightness(const Image& image) {
    float sum = 0;
    for (const Pixel pixel : image.Pixels()) {
        sum += Brightness(pixel);
    }
    return std::max(sum / static_cast<float>(image.Pixels().size()), 1.0f);
}

Color Lit(Color color, float light) {
    return {color.r * light, color.g * light, color.b * light};
}

/// 1 well inside an outline and 0 outside, with a bevel between.
float Inside(float distance, float reach, float bevel = 0.7f) {
    // With a reach of 19 and the usual bevel, 18.3 gives 1, 18.65 gives 0.5 and 19 gives 0.
    return core::Clamp01((reach - distance) / bevel);
}

// A square measure with cut corners: (5, 0) counts as 5, but (5, 5) as 7.2.
float OctagonDistance(float x, float y) {
    return std::max({std::abs(x), std::abs(y), (std::abs(x) + std::abs(y)) * 0.72f});
}

/// Where a pixel lies in the fortress, which is the same in all four quarters.
struct Place {
    float fromCentre; ///< Measured squarely.
    float fromCauseway;
    float fromKeep;
    float fromTower;
};

// Half a pixel is added to measure from pixel centres, and the absolute values fold the four
// quarters together: pixels 127 and 128 both lie 0.125 from the middle.
Place PlaceOf(int pixelX, int pixelY) {
    const float x = std::abs((static_cast<float>(pixelX) + 0.5f) / Enlargement - PatternSide / 2.0f);
    const float y = std::abs((static_cast<float>(pixelY) + 0.5f) / Enlargement - PatternSide / 2.0f);
    return {std::max(x, y), std::min(x, y), OctagonDistance(x, y), OctagonDistance(x - TowerOffset, y - TowerOffset)};
}

/// A block with a parapet around its roof.
float Bastion(float distance, float radius, float height) {
    // The second term sinks the roof by 1 inside the rim, so a tower of height 5.5 has its roof at
    // 4.5.
    return height * Inside(distance, radius) - Inside(distance, radius - 1.7f, 0.5f);
}

float HeightAt(const Place& place) {
    const float yard = 0.6f * Inside(place.fromCentre, WallReach);
    // Subtracting the inner square from the outer one leaves a band as thick as the wall.
    const float ring = Inside(place.fromCentre, WallReach) - Inside(place.fromCentre, WallReach - WallThickness);
    const float gate = Inside(place.fromCauseway, CausewayReach + 1);
    // On the wall, the distance from the causeway runs along it, so repeating it every 3 pixels
    // makes the merlons. The last factor keeps them on the outer edge, where they lift the wall
    // from 3.2 to 3.9.
    const float battlement = 0.7f * Inside(std::abs(core::Repeat(place.fromCauseway, 3) - 1.5f), 1.1f, 0.4f) *
                             (1 - Inside(place.fromCentre, WallReach - 1.6f, 0.4f));
    const float wall = ring * (1 - gate) * (3.2f + battlement);
    const float tread = 0.15f * core::PingPong(place.fromCentre, 1);
    const float causeway = Inside(place.fromCauseway, CausewayReach + 0.5f) * (1 + tread);
    const float keep = Bastion(place.fromKeep, KeepRadius, 5) + 1.5f * Inside(place.fromKeep, 3.5f, 2);
    // The highest part wins. Adding the parts instead would pile towers on top of the walls they
    // overlap.
    return std::max({yard, wall, causeway, keep, Bastion(place.fromTower, TowerRadius, 5.5f)});
}

// Holds the heights of the whole tile, filled row by row in the order that At() indexes them. They
// are computed up front because each pixel's light depends on many others.
class HeightField {
public:
    HeightField() {
        for (int y = 0; y < ReliefSide; ++y) {
            for (int x = 0; x < ReliefSide; ++x) {
                heights_.push_back(HeightAt(PlaceOf(x, y)));
            }
        }
    }

    /// What is higher or faces the light is brighter.
    float LightAt(int x, int y) const {
        // Ground that rises towards the lower right faces the light at the upper left and gains up
        // to 65%; ground that falls that way loses up to half.
        const float slopeTowardsLight = core::Clamp(At(x + 1, y + 1) - At(x - 1, y - 1), -1.0f, 1.3f);
        return (0.8f + 0.14f * At(x, y)) * (1 + 0.5f * slopeTowardsLight) * (1 - 0.55f * ShadowAt(x, y));
    }

private:
    // Coordinates beyond the tile take the nearest border height, so slopes and shadows can look
    // past the edge.
    float At(int x, int y) const {
        const int row = core::Clamp(y, 0, ReliefSide - 1);
        const int index = row * ReliefSide + core::Clamp(x, 0, ReliefSide - 1);
        return heights_[static_cast<std::size_t>(index)];
    }

    // Walks towards the light and looks for anything that rises above its ray, which climbs 0.3
    // per pixel. A tower of 5.5 over bare ground exceeds it by 2.5 at 10 pixels, a full shadow,
    // but by just 0.1 at 18, so a longer walk would find next to nothing.
    float ShadowAt(int x, int y) const {
        constexpr int LongestShadow = 18;
        constexpr float RiseOfLight = 0.3f;
        float deepest = 0;
        for (int step = 2; step <= LongestShadow; step += 2) {
            deepest = std::max(deepest, At(x - step, y - step) - At(x, y) - RiseOfLight * static_cast<float>(step));
        }
        return core::Clamp01(deepest / 1.5f);
    }

    std::vector<float> heights_;
};

// A solid core with a halo that fades by the square: at a distance of 2.25 the halo is 0.5 and the
// lamp's share 0.15.
Color WithLamp(Color color, float distance, Color lamp) {
    const float halo = Inside(distance, 4.5f, 4.5f);
    return Lerp(color, lamp, std::max(Inside(distance, 1.6f, 0.5f), 0.6f * halo * halo));
}

} // namespace

Image WithGrain(const Image& pattern, const Image& surface) {
    constexpr float Contrast = 1.5f;
    constexpr float SurfaceShare = 0.3f;
    Image tile = pattern.Resized(ReliefSide, ReliefSide);
    if (surface.IsEmpty()) {
        return tile;
    }
    const Image grain = surface.Resized(ReliefSide, ReliefSide);
    const float mean = MeanBrightness(grain);
    for (int y = 0; y < ReliefSide; ++y) {
        for (int x = 0; x < ReliefSide; ++x) {
            // Grain of mean brightness leaves the paint as it is; grain 20% brighter lights it by
            // 1.3.
            const float light = 1 + Contrast * (Brightness(grain.At(x, y)) / mean - 1);
            const Color paint = Lit(platform::ToColor(tile.At(x, y)), light);
            tile.At(x, y) = platform::ToPixel(Lerp(paint, platform::ToColor(grain.At(x, y)), SurfaceShare));
        }
    }
    return tile;
}

Image WithFortress(Image ground) {
    const HeightField heights;
    for (int y = 0; y < ReliefSide; ++y) {
        for (int x = 0; x < ReliefSide; ++x) {
            const Place place = PlaceOf(x, y);
            // Towers and keep take the masonry colour, while walls and yard keep the ground's and
            // show by their lighting alone.
            const float built = std::max(Inside(place.fromTower, TowerRadius), Inside(place.fromKeep, KeepRadius));
            const Color lit = Lit(Lerp(platform::ToColor(ground.At(x, y)), Masonry, built), heights.LightAt(x, y));
            // Lamps go on after the lighting, so that shadows don't dim them.
            const Color lamps = WithLamp(WithLamp(lit, place.fromTower, ui::Cyan), place.fromKeep, ui::Orange);
            ground.At(x, y) = platform::ToPixel(lamps);
        }
    }
    return ground;
}

} // namespace zentara::assets
