#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zentara::platform {

/// The ink of one character at one pixel size. Its columns are `GlyphOversampling` times as fine as the screen's,
/// so that letters can be spaced more exactly than to a whole pixel.
struct Glyph {
    int left = 0; ///< From the pen, in fine columns.
    int top = 0;  ///< From the baseline, in pixels; negative is above it.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

inline constexpr int GlyphOversampling = 4;

/// The font files, regular and bold, each with a fallback for the characters it lacks. Metrics are in ems.
class Typefaces {
public:
    Typefaces();
    ~Typefaces();

    bool HasGlyph(char32_t character);
    float Advance(char32_t character, bool bold);
    float Ascent() const { return ascent_; }
    float LineHeight() const { return lineHeight_; }

    /// Cached; valid until the next `TrimCache`.
    const Glyph& Rasterise(char32_t character, bool bold, float pixelSize);
    /// Keeps the glyphs' memory bounded.
    void TrimCache();

private:
    class Face;

    Face& FaceFor(char32_t character, bool bold);

    std::array<std::unique_ptr<Face>, 2> main_;     ///< By boldness.
    std::array<std::unique_ptr<Face>, 2> fallback_; ///< By boldness; opened when first needed.
    float ascent_ = 0;
    float lineHeight_ = 0;
    std::unordered_map<std::uint64_t, float> advances_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::size_t glyphBytes_ = 0;
};

} // namespace zentara::platform
