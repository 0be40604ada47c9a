/*
 * Draws rectangles, rounded shapes and bitmaps into a frame in memory, row by row. Each drawing
 * method clips its area to the frame, works out which stretch of each row is touched, and hands
 * that stretch to BlendColor or BlendPixels. Turned things are drawn backwards: ScanLine maps the
 * pixel centres of a row into the thing's own coordinates, where coverage or colour is looked up.
 * Colours are premultiplied by their alpha throughout, which the blending arithmetic depends on.
 */
#include "platform/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zentara::platform {
namespace {

// Four pixels are worked on at once. Seen as eight 16-bit lanes, their low bytes are blue and red and their high
// bytes green and alpha, so each half has room to be multiplied by a byte.
using Quad = Argb __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));
constexpr int QuadLength = 4;

// Copies bytewise because a row may start at an address that is not a multiple of 16. With a count
// below 4 the remaining pixels stay 0 and nothing past the row's end is read.
Quad Load(const Argb* pixels, int count = QuadLength) {
    Quad quad = {};
    std::memcpy(&quad, pixels, static_cast<std::size_t>(count) * sizeof(Argb));
    return quad;
}

void Store(Argb* pixels, Quad quad, int count = QuadLength) {
    std::memcpy(pixels, &quad, static_cast<std::size_t>(count) * sizeof(Argb));
}

Quad Repeat(Argb color) {
    return Quad{color, color, color, color};
}

// Divides by 255 with rounding and stays within 16 bits: the largest product, 255 * 255 = 65025,
// grows to 65153 and then to 65407, whose high byte is 255. A plain shift by 8 would give 254 and
// darken the picture a little with each pass.
Lanes DivideBy255(Lanes products) {
    const Lanes rounded = products + 128;
    return (rounded + (rounded >> 8)) >> 8;
}

// The low factors go to blue and red, the high ones to green and alpha. Each factor must be at
// most 255.
Quad Multiply(Quad pixels, Lanes lowFactors, Lanes highFactors) {
    const auto lanes = reinterpret_cast<Lanes>(pixels);
    return reinterpret_cast<Quad>(DivideBy255((lanes & 0xFF) * lowFactors) | DivideBy255((lanes >> 8) * highFactors)
                                                                                 << 8);
}

// Alpha is multiplied like the colours, so the tint must be premultiplied too: 0x80808080 fades a
// picture to about half.
Quad Tint(Quad pixels, Argb tint) {
    const auto factors = reinterpret_cast<Lanes>(Repeat(tint));
    return Multiply(pixels, factors & 0xFF, factors >> 8);
}

// Each target channel keeps the part that the source lets through. A source alpha of 0x40 gives
// 0xBF, copied into both lanes of the pixel as 0x00BF00BF. The final sum cannot carry into the
// next channel as long as no source colour exceeds its alpha.
Quad Over(Quad source, Quad target) {
    const Quad transparency = ~source >> 24;
    const auto factors = reinterpret_cast<Lanes>(transparency | transparency << 16);
    return source + Multiply(target, factors, factors);
}

/// Blends `sourceAt(offset, count)` over a row.
template <typename Source>
void BlendRow(Argb* target, int length, Source sourceAt) {
    int x = 0;
    // A row of 6 pixels is done as one group of four and two single ones, so neither reading nor
    // writing passes its end.
    for (; x + QuadLength <= length; x += QuadLength) {
        Store(target + x, Over(sourceAt(x, QuadLength), Load(target + x)));
    }
    for (; x < length; ++x) {
        Store(target + x, Over(sourceAt(x, 1), Load(target + x, 1)), 1);
    }
}

void BlendPixels(Argb* target, const Argb* source, int length, Argb tint) {
    if (tint == OpaqueWhite) {
        BlendRow(target, length, [=](int x, int count) { return Load(source + x, count); });
    } else {
        BlendRow(target, length, [=](int x, int count) { return Tint(Load(source + x, count), tint); });
    }
}

void BlendColor(Argb* target, int length, Argb color) {
    // Alpha is the top byte, so every colour from OpaqueBlack upwards is opaque and can simply
    // overwrite the row.
    if (color >= OpaqueBlack) {
        std::fill_n(target, length, color);
    } else {
        BlendRow(target, length, [=](int, int) { return Repeat(color); });
    }
}

/// `amount` runs from 0 (all of `from`) to 256 (all of `to`).
Argb Mix(Argb from, Argb to, Argb amount) {
    // Two channels are mixed per multiplication, each with 16 bits of room. The weights add up to
    // 256, so a sum is at most 255 * 256 = 65280 and does not spill into its neighbour.
    constexpr Argb LowBytes = 0x00FF00FF;
    const Argb low = (from & LowBytes) * (256 - amount) + (to & LowBytes) * amount;
    const Argb high = (from >> 8 & LowBytes) * (256 - amount) + (to >> 8 & LowBytes) * amount;
    return (low >> 8 & LowBytes) | (high & ~LowBytes);
}

/// Outside the bitmap all is transparent, which softens the edges of a turned picture.
Argb SampleBilinear(const Bitmap& bitmap, float x, float y) {
    // In 256ths of a pixel, shifted by one pixel so that the cast never rounds a negative number.
    const int fineX = static_cast<int>((x + 0.5f) * 256);
    const int fineY = static_cast<int>((y + 0.5f) * 256);
    // Pixel centres lie at halves: x = 0.5 gives fineX 256, so left is 0 and across is 0, exactly
    // the first pixel. At x = 1 fineX is 384, which mixes the first two pixels equally.
    const int left = (fineX >> 8) - 1;
    const int top = (fineY >> 8) - 1;
    const auto at = [&](int column, int row) {
        const bool inside = column >= 0 && column < bitmap.size.width && row >= 0 && row < bitmap.size.height;
        return inside ? bitmap.Row(row)[column] : 0;
    };
    const auto across = static_cast<Argb>(fineX & 0xFF);
    return Mix(Mix(at(left, top), at(left + 1, top), across), Mix(at(left, top + 1), at(left + 1, top + 1), across),
               static_cast<Argb>(fineY & 0xFF));
}

/// A stretch of one screen row.
struct Span {
    int left = 0;
    int right = 0;

    int Length() const { return right - left; }
};

/// The pixel centres of one screen row in the coordinates of the thing being drawn.
struct ScanLine {
    ScanLine(const Transform& fromScreen, int y)
        : start(fromScreen.Apply({0.5f, static_cast<float>(y) + 0.5f})), step(fromScreen.xAxis) {}

    // Multiplies afresh for each pixel, so that rounding errors do not add up along the row.
    Vec2 At(int x) const { return start + step * static_cast<float>(x); }

    /// The part of `span` whose pixel centres lie in `box`.
    Span Within(Rect box, Span span) const {
        return Narrow(Narrow(span, start.x, step.x, box.x, box.width), start.y, step.y, box.y, box.height);
    }

    static Span Narrow(Span span, float first, float slope, float low, float length) {
        // Empty, but placed at the right end on purpose: FillShape then takes the whole span as
        // its left rim and nothing as its right one.
        const Span nothing{span.right, span.right};
        if (length <= 0) {
            return nothing;
        }
        // The row runs parallel to these two sides of the box, so it lies between them entirely or
        // not at all.
        if (slope == 0) {
            return first >= low && first <= low + length ? span : nothing;
        }
        // Solves first + slope * x for both sides. With first -3.5, slope 0.5, low 0 and length 4
        // they are met at 7 and 15, so the span becomes 7 up to, not including, 16. A negative
        // slope swaps the two, hence the min and max below.
        const float enter = (low - first) / slope;
        const float leave = (low + length - first) / slope;
        // Limited to the span while still a float, since a tiny slope gives values too large for
        // an int.
        const float left = std::max(static_cast<float>(span.left), std::ceil(std::min(enter, leave)));
        const float right = std::min(static_cast<float>(span.right), std::floor(std::max(enter, leave)) + 1);
        return left < right ? Span{static_cast<int>(left), static_cast<int>(right)} : nothing;
    }

    Vec2 start;
    Vec2 step;
};

Rect CentredBox(float halfWidth, float halfHeight) {
    return {-halfWidth, -halfHeight, 2 * halfWidth, 2 * halfHeight};
}

/// The pixels that a mapped box can touch.
PixelRect Reach(const Transform& placement, Rect box) {
    const PixelRect bounds = Snap(placement.Bounds(box));
    // A reach that is too large only costs time, as Within narrows each row again.
    return {bounds.left - 1, bounds.top - 1, bounds.right + 1, bounds.bottom + 1};
}

/// How much of the pixel at `point` the shape covers, from its distance to the outline.
float Coverage(const RoundedShape& shape, Vec2 point) {
    // For a shape of 10 by 10 with radius 2, the point (4.8, 0) is 1.8 beyond the inner box, which
    // gives 0.5 + 2 - 1.8 = 0.7. On the outline itself the coverage is 0.5.
    const float beyondX = std::abs(point.x) - (shape.size.x / 2 - shape.radius);
    const float beyondY = std::abs(point.y) - (shape.size.y / 2 - shape.radius);
    const bool inCorner = beyondX > 0 && beyondY > 0;
    const float distance = inCorner ? std::sqrt(beyondX * beyondX + beyondY * beyondY) : std::max(beyondX, beyondY);
    // A line thinner than a pixel can never fill one: at a height of 0.25 it covers a quarter at
    // most.
    const float thinness = std::min({shape.size.x, shape.size.y, 1.0f});
    return std::clamp(0.5f + shape.radius - distance, 0.0f, thinness);
}

/// A stretch of `span` that the shape covers fully, so that it needs no work per pixel.
Span SolidPart(const RoundedShape& shape, const ScanLine& line, Span span) {
    // Full coverage begins half a pixel inside the outline. A side under one pixel makes every box
    // here negative, which Narrow treats as empty, so thin shapes are drawn wholly by coverage.
    const float halfWidth = shape.size.x / 2 - 0.5f;
    const float halfHeight = shape.size.y / 2 - 0.5f;
    const float diagonalInset = 0.3f * shape.radius; // A little over 1 - cos 45°.
    Span longest{span.right, span.right};
    // The boxes leave out the corners above and below, the corners at the sides, or cut diagonally
    // through them. Picking a shorter one would still draw correctly, only with more work per
    // pixel.
    for (const Rect box :
         {CentredBox(halfWidth, halfHeight - shape.radius), CentredBox(halfWidth - shape.radius, halfHeight),
          CentredBox(halfWidth - diagonalInset, halfHeight - diagonalInset)}) {
        const Span solid = line.Within(box, span);
        if (solid.Length() > longest.Length()) {
            longest = solid;
        }
    }
    return longest;
}

// Half a pixel beyond the outline, coverage has dropped to 0.
Rect ShapeBox(const RoundedShape& shape) {
    return CentredBox(shape.size.x / 2 + 0.5f, shape.size.y / 2 + 0.5f);
}

// Half a pixel beyond the edge, SampleBilinear still mixes in the outermost pixels. This also
// keeps its coordinates at -0.5 or more, as its cast requires.
Rect PlacedBox(const Bitmap& bitmap) {
    return {-0.5f, -0.5f, static_cast<float>(bitmap.size.width + 1), static_cast<float>(bitmap.size.height + 1)};
}

} // namespace

PixelRect ReachOf(const RoundedShape& shape) {
    return Reach(shape.placement, ShapeBox(shape));
}

PixelRect ReachOf(const Bitmap& bitmap, const Transform& placement) {
    return Reach(placement, PlacedBox(bitmap));
}

void SoftwareRenderer::Resize(PixelSize size) {
    if (size != frame_.size) {
        frame_ = Bitmap(size);
        // One frame width is enough, because spans are clipped to the frame before they are
        // written here.
        scratchRow_.resize(static_cast<std::size_t>(size.width));
    }
}

PixelRect SoftwareRenderer::OnScreen(PixelRect area) const {
    const PixelRect visible = Intersect(area, {0, 0, frame_.size.width, frame_.size.height});
    // An area that is empty in its width alone would still send the callers through its rows.
    return visible.IsEmpty() ? PixelRect{} : visible;
}

void SoftwareRenderer::Fill(PixelRect area, Argb color) {
    area = OnScreen(area);
    for (int y = area.top; y < area.bottom; ++y) {
        BlendColor(frame_.Row(y) + area.left, area.Width(), color);
    }
}

void SoftwareRenderer::FillShape(const RoundedShape& shape, Argb color, PixelRect clip) {
    const Rect box = ShapeBox(shape);
    const PixelRect area = OnScreen(Intersect(ReachOf(shape), clip));
    const Transform fromScreen = shape.placement.Inverse();
    for (int y = area.top; y < area.bottom; ++y) {
        const ScanLine line(fromScreen, y);
        const Span span = line.Within(box, {area.left, area.right});
        const Span solid = SolidPart(shape, line, span);
        BlendColor(frame_.Row(y) + solid.left, solid.Length(), color);
        // The rims and the solid part do not overlap, so no pixel of a translucent shape is
        // blended twice.
        for (const Span rim : {Span{span.left, solid.left}, Span{solid.right, span.right}}) {
            Argb* covered = scratchRow_.data();
            for (int x = rim.left; x < rim.right; ++x) {
                *covered++ = Mix(0, color, static_cast<Argb>(Coverage(shape, line.At(x)) * 256));
            }
            // The colour was already scaled by the coverage, alpha included, so no tint is left to
            // apply.
            BlendPixels(frame_.Row(y) + rim.left, scratchRow_.data(), rim.Length(), OpaqueWhite);
        }
    }
}

void SoftwareRenderer::Blit(const Bitmap& bitmap, int left, int top, Argb tint, PixelRect clip) {
    const PixelRect area = OnScreen(Intersect({left, top, left + bitmap.size.width, top + bitmap.size.height}, clip));
    for (int y = area.top; y < area.bottom; ++y) {
        // Skips what was clipped off: with left at -3 and the area starting at 0, reading begins
        // at column 3.
        const Argb* source = bitmap.Row(y - top) + (area.left - left);
        Argb* target = frame_.Row(y) + area.left;
        // The copy replaces the target outright, so isOpaque may only be set when every pixel has
        // full alpha.
        if (bitmap.isOpaque && tint == OpaqueWhite) {
            std::copy_n(source, area.Width(), target);
        } else {
            BlendPixels(target, source, area.Width(), tint);
        }
    }
}

void SoftwareRenderer::DrawTransformed(const Bitmap& bitmap, const Transform& placement, Argb tint, PixelRect clip) {
    const Rect box = PlacedBox(bitmap);
    const PixelRect area = OnScreen(Intersect(ReachOf(bitmap, placement), clip));
    const Transform fromScreen = placement.Inverse();
    for (int y = area.top; y < area.bottom; ++y) {
        const ScanLine line(fromScreen, y);
        const Span span = line.Within(box, {area.left, area.right});
        Argb* sampled = scratchRow_.data();
        for (int x = span.left; x < span.right; ++x) {
            const Vec2 point = line.At(x);
            *sampled++ = SampleBilinear(bitmap, point.x, point.y);
        }
        BlendPixels(frame_.Row(y) + span.left, scratchRow_.data(), span.Length(), tint);
    }
}

} // namespace zentara::platform
