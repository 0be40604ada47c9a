#include "platform/TextRaster.h"

#include "platform/TextLayout.h"
#include "platform/Typefaces.h"

#include <algorithm>
#include <cmath>

namespace zentara::platform {
namespace {

/// The fonts have no italic files, so italic letters are upright ones leaning by this much.
constexpr float ItalicSlant = 0.2f;

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    int pen = 0; ///< In fine columns.
    bool italic = false;

    /// The fine column at which a row of the glyph starts.
    int RowStart(int row) const {
        const float lean = italic ? -static_cast<float>(glyph->top + row) * ItalicSlant * GlyphOversampling : 0;
        return pen + glyph->left + static_cast<int>(std::lround(lean));
    }

    PixelRect Bounds() const {
        return {RowStart(glyph->height - 1) / GlyphOversampling - 1, glyph->top,
                (RowStart(0) + glyph->width) / GlyphOversampling + 1, glyph->top + glyph->height};
    }
};

std::vector<PlacedGlyph> Place(Typefaces& typefaces, std::span<const Letter> letters, float scale) {
    std::vector<PlacedGlyph> placed;
    for (const Letter& letter : letters) {
        if (HasInk(letter.character)) {
            placed.push_back({&typefaces.Rasterise(letter.character, letter.bold, letter.size * scale),
                              static_cast<int>(std::lround(letter.x * scale * GlyphOversampling)), letter.italic});
        }
    }
    return placed;
}

PixelRect BoundsOf(const std::vector<PlacedGlyph>& glyphs) {
    PixelRect all = glyphs.empty() ? PixelRect{} : glyphs.front().Bounds();
    for (const PlacedGlyph& glyph : glyphs) {
        const PixelRect one = glyph.Bounds();
        all = {std::min(all.left, one.left), std::min(all.top, one.top), std::max(all.right, one.right),
               std::max(all.bottom, one.bottom)};
    }
    return all;
}

/// Adds each fine column's coverage to the pixel it falls into.
void Accumulate(const PlacedGlyph& placed, Bitmap& sums) {
    const Glyph& glyph = *placed.glyph;
    const std::uint8_t* coverage = glyph.coverage.data();
    for (int row = 0; row < glyph.height; ++row) {
        Argb* target = sums.Row(glyph.top + row - sums.offsetY);
        const int start = placed.RowStart(row) - sums.offsetX * GlyphOversampling;
        for (int column = start; column < start + glyph.width; ++column) {
            target[column / GlyphOversampling] += *coverage++;
        }
    }
}

/// Blending ignores the screen's gamma, which makes light letters on a dark ground look thin; partly covered pixels
/// get a little more to make up for it.
Argb ToWhite(Argb coverageSum) {
    const Argb coverage = std::min<Argb>(255, coverageSum / GlyphOversampling);
    const Argb strengthened = coverage + coverage * (255 - coverage) / 640;
    return strengthened * 0x01010101;
}

} // namespace

Bitmap RasteriseLetters(Typefaces& typefaces, std::span<const Letter> letters, float scale) {
    const std::vector<PlacedGlyph> glyphs = Place(typefaces, letters, scale);
    const PixelRect bounds = BoundsOf(glyphs);
    Bitmap bitmap({bounds.Width(), bounds.Height()});
    bitmap.offsetX = bounds.left;
    bitmap.offsetY = bounds.top;
    for (const PlacedGlyph& glyph : glyphs) {
        Accumulate(glyph, bitmap);
    }
    std::transform(bitmap.pixels.begin(), bitmap.pixels.end(), bitmap.pixels.begin(), ToWhite);
    return bitmap;
}

} // namespace zentara::platform
