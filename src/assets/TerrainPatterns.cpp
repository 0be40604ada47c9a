/*
 * Computes ground and road pictures pixel by pixel from formulas. Generate calls a function of x
 * and y for each pixel and stores the colour. For terrain that function makes the soil, lays the
 * pattern of the type over it and tints the edges last; for roads it is a RoadPattern, which
 * decides for each pixel between lane, verge, kerb and asphalt. The colours depend only on the
 * position and on the type or mask, so the same request gives the same picture.
 */
#include "assets/TerrainPatterns.h"

#include "ui/Palette.h"

#include <cmath>
#include <cstdlib>

// In this file x and y count the pixels of a pattern from its bottom left corner.
namespace zentara::assets {
namespace {

using platform::Image;
using rules::TerrainType;

template <class ColorAt>
Image Generate(ColorAt colorAt) {
    Image image(PatternSide, PatternSide);
    for (int y = 0; y < PatternSide; ++y) {
        for (int x = 0; x < PatternSide; ++x) {
            // Image rows run from top to bottom while patterns count upwards, so y = 0 lands in
            // the last row. Without the flip, up and down would change places in the road masks.
            image.At(x, PatternSide - 1 - y) = platform::ToPixel(colorAt(x, y));
        }
    }
    return image;
}

bool IsBetween(int value, int low, int high) {
    return value >= low && value <= high;
}

/// Dashes are eight pixels long and as far apart.
bool IsOnDash(int along) {
    // The bit worth 8 is clear for 0 to 7, set for 8 to 15, clear again for 16 to 23.
    return (along & 8) == 0;
}

/// A pixel of bare ground, on which a terrain draws its pattern.
struct Soil {
    int x;
    int y;
    int noise;
    Color dark;
    Color color;
};

Soil SoilAt(TerrainType type, int x, int y) {
    const Color dark = Lerp(TerrainColor(type), {0.015f, 0.025f, 0.04f}, 0.43f);
    const Color light = Lerp(TerrainColor(type), {0.35f, 0.58f, 0.65f}, 0.18f);
    const int noise = ((93 * x) ^ (183 * static_cast<int>(type)) ^ (159 * y)) % 256;
    // The noise moves the blend between dark and light: a remainder of 0 gives 0.28 and one of 15
    // gives 0.28 + 0.24 = 0.52.
    return {x, y, noise, dark, Lerp(dark, light, 0.28f + 0.24f * static_cast<float>(noise % 16) / 15)};
}

Color StraightRoad(const Soil& soil) {
    // The road covers x from 17 to 47, with its kerbs on those two columns and the dashes on 31 to
    // 33.
    const int fromCentre = std::abs(soil.x - 32);
    if (fromCentre > 15) {
        return soil.color;
    }
    if (fromCentre == 15) {
        return {0.29f, 0.34f, 0.36f};
    }
    const bool isDash = fromCentre <= 1 && IsOnDash(soil.y);
    return isDash ? Color{0.74f, 0.49f, 0.15f} : Lerp(soil.dark, {0.19f, 0.21f, 0.23f}, 0.45f);
}

Color Forest(const Soil& soil) {
    const auto isInCluster = [&](int x, int y, int radius) {
        // The sum of both distances makes a diamond: the first cluster, of radius 14 around (34,
        // 44), spans x from 20 to 48 in its middle row.
        return std::abs(soil.x - x) + std::abs(soil.y - y) <= radius;
    };
    if (!isInCluster(34, 44, 14) && !isInCluster(18, 22, 13) && !isInCluster(43, 18, 12)) {
        return soil.color;
    }
    return (soil.x + soil.y) % 5 == 0 ? Color{0.12f, 0.44f, 0.33f} : Color{0.045f, 0.27f, 0.22f};
}

Color Hill(const Soil& soil) {
    // The ridges are the lines y = x / 2 + 13 and y = 52 - x / 3 in whole numbers; at x = 30 they
    // lie at y = 28 and y = 42. The slopes are wider bands around them, so the ridges are tested
    // first.
    const int fromRisingRidge = std::abs(soil.y - soil.x / 2 - 13);
    const int fromFallingRidge = std::abs(soil.y + soil.x / 3 - 52);
    if (fromRisingRidge <= 2 || fromFallingRidge <= 1) {
        return {0.39f, 0.31f, 0.51f};
    }
    const bool isSlope = fromRisingRidge <= 7 || fromFallingRidge <= 6;
    return isSlope ? Color{0.25f, 0.22f, 0.36f} : soil.color;
}

Color Swamp(const Soil& soil) {
    if (soil.noise % 64 == 0) {
        return {0.25f, 0.52f, 0.42f};
    }
    // Two rows in every 17 are rippled, and every other strip of seven columns is shifted by four:
    // x from 0 to 6 has ripples at y = 0, 1, 17 and 18, the next strip at 13, 14, 30 and 31.
    const bool isRipple = (soil.y + 4 * (soil.x / 7 % 2)) % 17 <= 1;
    return isRipple ? Color{0.08f, 0.38f, 0.40f} : soil.color;
}

/// One of four points, each so far from a corner of the pattern.
bool IsCornerPoint(const Soil& soil, int margin) {
    const int far = PatternSide - 1 - margin;
    return (soil.x == margin || soil.x == far) && (soil.y == margin || soil.y == far);
}

Color Stronghold(const Soil& soil) {
    // The first match wins: the lights and the cross come before the wall, which would otherwise
    // cover them.
    if (IsCornerPoint(soil, 16)) {
        return ui::Cyan;
    }
    if (std::abs(soil.x - 32) < 3 || std::abs(soil.y - 32) < 3) {
        return {0.56f, 0.29f, 0.12f};
    }
    const bool isWall = IsBetween(soil.x, 13, 50) && IsBetween(soil.y, 13, 50);
    return isWall ? Color{0.24f, 0.20f, 0.32f} : soil.color;
}

Color Plain(const Soil& soil) {
    if (IsCornerPoint(soil, 7)) {
        return {0.13f, 0.34f, 0.42f};
    }
    const bool isSeam = soil.x == 31 || soil.y == 31;
    return isSeam ? Lerp(soil.color, {0.08f, 0.13f, 0.17f}, 0.55f) : soil.color;
}

Color Pattern(TerrainType type, const Soil& soil) {
    switch (type) {
    case TerrainType::Road: return StraightRoad(soil);
    case TerrainType::Forest: return Forest(soil);
    case TerrainType::Hill: return Hill(soil);
    case TerrainType::Swamp: return Swamp(soil);
    case TerrainType::Stronghold: return Stronghold(soil);
    // None and Water have no pattern of their own and share the plain one, each on soil of its own
    // colour.
    default: return Plain(soil);
    }
}

Color WithEdges(Color color, int x, int y) {
    constexpr int EdgeWidth = 2;
    // The left and bottom edges are lightened and the right and top ones darkened. In the two
    // corners where both kinds meet, the dark is laid over the light.
    if (x < EdgeWidth || y < EdgeWidth) {
        color = Lerp(color, ui::Cyan, 0.28f);
    }
    if (x >= PatternSide - EdgeWidth || y >= PatternSide - EdgeWidth) {
        color = Lerp(color, core::Black, 0.62f);
    }
    return color;
}

/// A square of asphalt with an arm to each connected side.
class RoadPattern {
public:
    explicit RoadPattern(RoadMask mask) : mask_(mask) {}

    Color operator()(int x, int y) const {
        // The lanes are tested first, as the later tests would give their pixels to the asphalt.
        // The second IsLane call swaps x and y, so one function serves both directions.
        if (IsCornerLane(x, y) || IsLane(x, y, RoadDown, RoadUp) || IsLane(y, x, RoadLeft, RoadRight)) {
            return Rgb(211, 143, 43);
        }
        if (!IsRoad(x, y)) {
            return Verge(x, y);
        }
        // A kerb is a road pixel with a neighbour off the road. The neighbour may lie outside the
        // pattern, as at x = -1; IsRoad still counts it as road when that side is joined, so no
        // kerb closes the end of an arm.
        const bool isKerb = !IsRoad(x - 1, y) || !IsRoad(x + 1, y) || !IsRoad(x, y - 1) || !IsRoad(x, y + 1);
        return isKerb ? Rgb(91, 88, 80) : Asphalt(x, y);
    }

private:
    static constexpr int BandLow = 17;
    static constexpr int BandHigh = 46;

    static bool IsInBand(int value) { return IsBetween(value, BandLow, BandHigh); }

    bool Joins(RoadMask sides) const { return (mask_ & sides) != 0; }

    bool IsInArm(int along, RoadMask lowSide, RoadMask highSide) const {
        // An arm is what lies beyond the central band, below 17 or above 46, on a joined side. The
        // band itself belongs to no arm.
        return (along < BandLow && Joins(lowSide)) || (along > BandHigh && Joins(highSide));
    }

    bool IsRoad(int x, int y) const {
        return (IsInBand(y) && (IsInBand(x) || IsInArm(x, RoadLeft, RoadRight))) ||
               (IsInBand(x) && IsInArm(y, RoadDown, RoadUp));
    }

    /// The dashes between two opposite sides; they cross the centre only where no other road does.
    bool IsLane(int across, int along, RoadMask lowSide, RoadMask highSide) const {
        const RoadMask ends = lowSide | highSide;
        // With left and right alone, mask 3, the dashes pass through the centre. With up added,
        // mask 7, they keep to the arms.
        const bool isStraight = Joins(ends) && !Joins(~ends);
        return IsBetween(across, 31, 32) && IsOnDash(along) && (isStraight || IsInArm(along, lowSide, highSide));
    }

    bool IsCornerLane(int x, int y) const {
        // A corner joins exactly one side of each pair; the arc is drawn only in the centre, as
        // the arms have straight dashes.
        const bool isCorner = Joins(RoadLeft) != Joins(RoadRight) && Joins(RoadUp) != Joins(RoadDown);
        if (!isCorner || IsInArm(x, RoadLeft, RoadRight) || IsInArm(y, RoadDown, RoadUp)) {
            return false;
        }
        // The arc is centred on the corner of the band between the two joined sides. For left and
        // up that is (17, 46) with a radius of 14.5, so at x = 17 it arrives at y = 31.5, between
        // the two rows of the left arm's lane.
        const double radius =
            std::hypot(x - (Joins(RoadLeft) ? BandLow : BandHigh), y - (Joins(RoadUp) ? BandHigh : BandLow));
        return std::abs(radius - (BandHigh - BandLow) / 2.0) <= 1.15;
    }

    unsigned Noise(int x, int y) const {
        // Unsigned products wrap around on overflow, which is well defined; signed ones would not
        // be. The mask is mixed in so that the grain differs between road pieces.
        return (mask_ * 83492791U) ^ (static_cast<unsigned>(y) * 19349663U) ^ static_cast<unsigned>(93 * x % 256);
    }

    Color Asphalt(int x, int y) const {
        // At most 12 / 255 * 15 / 60, or 3 / 255, is added to a channel, so the grain stays faint.
        const float grain = 12.0f / 255 * static_cast<float>(Noise(x, y) % 16) / 60;
        const Color base = Rgb(35, 38, 40);
        const Color asphalt{base.r + grain, base.g + grain, base.b + grain};
        // The whole-number divisions by 4 give all pixels of a four by four block the same result,
        // so patches appear as blocks.
        const bool isPatch = ((y / 4 * 23) ^ (static_cast<int>(mask_) * 29) ^ (x / 4 * 31)) % 32 == 0;
        return isPatch ? Lerp(asphalt, Rgb(61, 61, 57), 0.24f) : asphalt;
    }

    Color Verge(int x, int y) const {
        const Color soil = (x / 8 + y / 8) % 2 == 0 ? Rgb(20, 23, 25) : Rgb(29, 33, 35);
        return Noise(x, y) % 32 == 0 ? Lerp(soil, core::Black, 0.16f) : soil;
    }

    RoadMask mask_;
};

} // namespace

Color TerrainColor(TerrainType type) {
    switch (type) {
    case TerrainType::Road: return Rgb(70, 75, 78);
    case TerrainType::Forest: return Rgb(31, 82, 58);
    case TerrainType::Hill: return Rgb(93, 76, 40);
    case TerrainType::Swamp: return Rgb(50, 67, 70);
    case TerrainType::Stronghold: return Rgb(78, 54, 92);
    case TerrainType::Water: return Rgb(18, 68, 76);
    default: return Rgb(24, 44, 55);
    }
}

Image MakeTerrainPattern(TerrainType type) {
    // The edges come last so that they tint the pattern too. Road patterns are made without them,
    // and their arms keep their colours up to the border.
    return Generate([type](int x, int y) { return WithEdges(Pattern(type, SoilAt(type, x, y)), x, y); });
}

Image MakeRoadPattern(RoadMask mask) {
    return Generate(RoadPattern(mask));
}

} // namespace zentara::assets
