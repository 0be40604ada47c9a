/*
 * Repaints a sprite in three colours while keeping its shading and outlines. Each visible pixel is
 * split by brightness, saturation and warmth into shares of three families, which line up by index
 * with the paints of the livery. A first pass measures each family's mean brightness and extent,
 * and a second blends in the paints using those measurements. Colours come from a scheme's text,
 * as hex digits or by name.
 */
#include "assets/Recolor.h"

#include "core/Text.h"
#include "protocol/ArmyColorScheme.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace zentara::assets {
namespace {

using platform::Image;
using platform::Pixel;

// The digits go through the same parser as a scheme's hex text, but without the leading '#'.
struct NamedColor {
    std::string_view name;
    std::string_view digits;
};

constexpr NamedColor HtmlColors[] = {
    {"aqua", "0FF"},     {"black", "000"},        {"blue", "00F"},      {"brown", "A52A2A"},  {"cyan", "0FF"},
    {"fuchsia", "F0F"},  {"darkblue", "00008B"},  {"gray", "808080"},   {"green", "008000"},  {"grey", "808080"},
    {"lime", "0F0"},     {"lightblue", "ADD8E6"}, {"magenta", "F0F"},   {"maroon", "800000"}, {"navy", "000080"},
    {"olive", "808000"}, {"orange", "FFA500"},    {"purple", "800080"}, {"red", "F00"},       {"silver", "C0C0C0"},
    {"teal", "008080"},  {"white", "FFF"},        {"yellow", "FF0"},
};

std::optional<Color> ParseHexChannels(std::string_view digits) {
    const bool isShort = digits.size() == 3 || digits.size() == 4;
    if (!isShort && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    const std::size_t width = isShort ? 1 : 2;
    // Alpha stays at 255 when the text has only three channels.
    std::array<int, 4> channels{0, 0, 0, 255};
    for (std::size_t channel = 0; channel < digits.size() / width; ++channel) {
        const char* first = digits.data() + channel * width;
        std::uint8_t value = 0;
        // Parsing stops at the first character that is no hex digit, so "1G" ends early and is
        // refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) {
            return std::nullopt;
        }
        // A short digit stands for itself doubled: 8 becomes 0x88, or 136.
        channels[channel] = isShort ? value * 0x11 : value;
    }
    return Rgb(channels[0], channels[1], channels[2], channels[3]);
}

// The length does not matter, since `ColorAt` divides by the extent measured along the same
// direction. A y of -1 starts the gradient at the highest y.
Vec2 Direction(std::int32_t gradientDirection) {
    switch (gradientDirection) {
    case protocol::ArmyColorRegionData::Rightwards: return {1, 0};
    case protocol::ArmyColorRegionData::Diagonal: return {1, -1};
    default: return {0, -1};
    }
}

/// A limit between two kinds of pixel. It is a ramp, since a hard one would speckle where they meet.
struct Threshold {
    float centre;
    float softness;

    // Rises from 0 at `centre - softness` to 1 at `centre + softness`, with 0.5 at the centre.
    float ShareAbove(float value) const { return core::InverseLerp(centre - softness, centre + softness, value); }
};

constexpr Threshold OutlineBrightness{0.08f, 0.03f};
constexpr Threshold AccentSaturation{0.42f, 0.08f};
constexpr Threshold StructureWarmth{0, 0.02f};

/// A pixel's brightness and how much of it belongs to each family. The rest is outline or shadow.
struct Tone {
    float brightness = 0;
    std::array<float, 3> shares{};
};

Tone ToneOf(Pixel pixel) {
    // At least 1, or a black pixel would divide by zero below.
    const float highest = std::max({pixel.r, pixel.g, pixel.b, std::uint8_t{1}});
    const float lowest = std::min({pixel.r, pixel.g, pixel.b});
    const float brightness = highest / 255;
    const float painted = OutlineBrightness.ShareAbove(brightness);
    // The accent takes its share first and warmth splits the remainder, so the three add up to
    // `painted`. A pixel of 200, 150, 116 has a saturation of 84 / 200 = 0.42, which gives the
    // accent half.
    const float accent = painted * AccentSaturation.ShareAbove((highest - lowest) / highest);
    const float warmth = static_cast<float>(pixel.r - pixel.b) / highest;
    const float structure = (painted - accent) * StructureWarmth.ShareAbove(warmth);
    return {brightness, {painted - accent - structure, structure, accent}};
}

/// One colour family of one sprite: it is first measured, pixel by pixel, and then painted.
class Region {
public:
    explicit Region(const Paint& paint) : paint_(paint) {}

    void Measure(Vec2 position, float brightness, float weight) {
        brightnessSum_ += brightness * weight;
        weightSum_ += weight;
        // Only pixels that mostly belong to the family stretch its gradient; faint shares would
        // pull the ends outwards.
        if (weight > 0.5f) {
            const float along = Dot(position, paint_.direction);
            start_ = std::min(start_, along);
            end_ = std::max(end_, along);
        }
    }

    Color ColorAt(Vec2 position, float brightness) const {
        // Without an extent, as when no pixel passed the limit in `Measure`, the whole family
        // takes the first colour.
        const float fraction = start_ < end_ ? core::InverseLerp(start_, end_, Dot(position, paint_.direction)) : 0;
        const Color base = Lerp(paint_.from, paint_.to, fraction);
        // Brightness relative to the family's mean, so an average pixel gets the paint itself.
        // With a mean of 0.5, a pixel of 0.75 has shade 1.5 and gloss 0.1, which turns a channel
        // of 0.4 into 0.7. The family must have been measured with some weight, or this divides by
        // zero.
        const float shade = brightness * weightSum_ / brightnessSum_;
        // Highlights also gain white, or black and fully lit paints would lose their form.
        const float gloss = Gloss * core::Clamp01(shade - 1);
        return {base.r * shade + gloss, base.g * shade + gloss, base.b * shade + gloss};
    }

private:
    static constexpr float Gloss = 0.2f;

    Paint paint_;
    float brightnessSum_ = 0;
    float weightSum_ = 0;
    // The ends start out crossed, so the first pixel that counts sets both.
    float start_ = std::numeric_limits<float>::max();
    float end_ = std::numeric_limits<float>::lowest();
};

using Regions = std::array<Region, 3>;

template <class Picture, class Visitor>
void ForEachVisiblePixel(Picture& image, Visitor visit) {
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // Colours hidden in fully transparent pixels must not affect the measurement, and they
            // stay as they are.
            if (auto& pixel = image.At(x, y); pixel.a > 0) {
                visit(pixel, Vec2{static_cast<float>(x), static_cast<float>(y)});
            }
        }
    }
}

Regions MeasureRegions(const Image& sprite, const Livery& livery) {
    Regions regions{Region(livery[0]), Region(livery[1]), Region(livery[2])};
    ForEachVisiblePixel(sprite, [&](Pixel pixel, Vec2 position) {
        const Tone tone = ToneOf(pixel);
        for (std::size_t family = 0; family < regions.size(); ++family) {
            // Alpha scales the weight, so a faint edge pixel counts for less.
            regions[family].Measure(position, tone.brightness, tone.shares[family] * pixel.a / 255);
        }
    });
    return regions;
}

Pixel Repaint(Pixel pixel, Vec2 position, const Regions& regions) {
    const Tone tone = ToneOf(pixel);
    const Color original = platform::ToColor(pixel);
    Color color = original;
    for (std::size_t family = 0; family < regions.size(); ++family) {
        // A family without any share may never have been measured, and `ColorAt` could not work
        // out its shade.
        if (const float share = tone.shares[family]; share > 0) {
            const Color paint = regions[family].ColorAt(position, tone.brightness);
            // Blends from the original rather than the running sum, so the order of families does
            // not matter. Whatever no family claims keeps its colour, as does alpha.
            color.r += share * (paint.r - original.r);
            color.g += share * (paint.g - original.g);
            color.b += share * (paint.b - original.b);
        }
    }
    return platform::ToPixel(color);
}

} // namespace

// Hex digits need their '#': "#F00" and "Red" give the same colour, but "F00" gives none.
std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseHexChannels(text.substr(1));
    }
    for (const NamedColor& named : HtmlColors) {
        if (core::EqualsIgnoreCase(text, named.name)) {
            return ParseHexChannels(named.digits);
        }
    }
    return std::nullopt;
}

Paint Paint::Of(const protocol::ArmyColorRegionData& region) {
    const Color first = ParseColor(region.ColorAHex).value_or(core::White);
    // Without a gradient both ends are equal, so the position has no effect.
    const Color last = region.Gradient ? ParseColor(region.ColorBHex).value_or(core::White) : first;
    return {first, last, Direction(region.GradientDirection)};
}

Image Recolor(const Image& sprite, const Livery& livery) {
    // Must be complete before any pixel is painted, since each shade depends on the mean of the
    // whole sprite.
    const Regions regions = MeasureRegions(sprite, livery);
    Image painted = sprite;
    ForEachVisiblePixel(painted, [&](Pixel& pixel, Vec2 position) { pixel = Repaint(pixel, position, regions); });
    return painted;
}

} // namespace zentara::assets
