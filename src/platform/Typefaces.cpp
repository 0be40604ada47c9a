#include "platform/Typefaces.h"

#include "platform/Bitmap.h"
#include "platform/SdlPointer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace zentara::platform {
namespace {

constexpr std::string_view FontFolder = "/usr/share/fonts/truetype/";
constexpr std::array MainFiles = {"play/Play-Regular.ttf", "play/Play-Bold.ttf"};
constexpr std::array FallbackFiles = {"dejavu/DejaVuSans.ttf", "dejavu/DejaVuSans-Bold.ttf"};

/// Metrics come in whole pixels; at this size their rounding does not matter.
constexpr int MeasuringSize = 2048;
// Drawing sizes are rounded to quarter pixels, which limits how many versions of a glyph the cache
// holds.
constexpr int SizeStepsPerPixel = 4;
constexpr int PointsPerInch = 72;
constexpr std::size_t MaxGlyphBytes = 8 << 20;

using Font = SdlPointer<TTF_Font, TTF_CloseFont>;

/// SDL_ttf counts its users.
struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

Font OpenFont(std::string_view file, int hinting) {
    const std::string path = std::string(FontFolder).append(file);
    Font font(TTF_OpenFont(path.c_str(), MeasuringSize));
    if (!font) {
        throw std::runtime_error("The font " + path + " cannot be read. Install fonts-play and fonts-dejavu-core.");
    }
    TTF_SetFontHinting(font.get(), hinting);
    return font;
}

/// What shows for a character that no font has. The fonts' own mark for it is a tall box that looks like a fault.
char32_t StandInFor(char32_t character) {
    switch (character) {
    case U'🙂': return U'☺';
    case U'🙁': return U'☹';
    default: return U'▢';
    }
}

std::uint64_t GlyphKey(char32_t character, bool bold, int sizeSteps = 0) {
    // The character fills the low 32 bits, boldness is bit 32 and the size starts at bit 33, so
    // the parts cannot overlap. Advances leave the size at 0.
    return static_cast<std::uint64_t>(sizeSteps) << 33 | std::uint64_t{bold} << 32 | character;
}

const std::uint8_t* RowOf(const SDL_Surface& surface, int y) {
    // Steps by pitch, not width, because SDL may pad the rows.
    return static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
}

PixelRect InkBounds(const SDL_Surface& surface) {
    // Starts inside out, so that the first inked pixel sets all four sides. A blank surface leaves
    // it so and yields the empty rectangle.
    PixelRect ink{surface.w, surface.h, 0, 0};
    for (int y = 0; y < surface.h; ++y) {
        const std::uint8_t* row = RowOf(surface, y);
        for (int x = 0; x < surface.w; ++x) {
            if (row[x] != 0) {
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
            }
        }
    }
    return ink.IsEmpty() ? PixelRect{} : ink;
}

// Keeps just the inked pixels, row after row without padding; whoever reads the coverage relies on
// exactly width times height bytes in that order.
Glyph CutOut(const SDL_Surface& surface, int penColumn, int baselineRow) {
    const PixelRect ink = InkBounds(surface);
    Glyph glyph{ink.left - penColumn, ink.top - baselineRow, ink.Width(), ink.Height(), {}};
    for (int y = ink.top; y < ink.bottom; ++y) {
        glyph.coverage.insert(glyph.coverage.end(), RowOf(surface, y) + ink.left, RowOf(surface, y) + ink.right);
    }
    return glyph;
}

} // namespace

/// One font file, opened twice: unhinted for measuring, and hinted up and down only for drawing.
class Typefaces::Face {
public:
    explicit Face(std::string_view file)
        : measuring_(OpenFont(file, TTF_HINTING_NONE)), drawing_(OpenFont(file, TTF_HINTING_LIGHT)) {}

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(measuring_.get(), character) != 0; }
    float Ascent() const { return ToEms(TTF_FontAscent(measuring_.get())); }
    float LineHeight() const { return ToEms(TTF_FontLineSkip(measuring_.get())); }

    float Advance(char32_t character) const {
        int advance = 0;
        TTF_GlyphMetrics32(measuring_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return ToEms(advance);
    }

    Glyph Rasterise(char32_t character, int sizeSteps) {
        SetDrawingSize(sizeSteps);
        int inkLeft = 0;
        int inkTop = 0;
        TTF_GlyphMetrics32(drawing_.get(), character, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
        // Shaded rendering gives one byte per pixel; with white on black, 0 is background and
        // higher values are more ink, so the bytes serve directly as coverage.
        const SdlPointer<SDL_Surface, SDL_FreeSurface> surface(
            TTF_RenderGlyph32_Shaded(drawing_.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!surface) {
            return {};
        }
        // The surface grows for ink left of the pen or above the line.
        return CutOut(*surface, std::max(0, -inkLeft), std::max(inkTop, TTF_FontAscent(drawing_.get())));
    }

private:
    static float ToEms(int pixels) { return static_cast<float>(pixels) / MeasuringSize; }

    /// Point sizes are whole numbers, so the size is given through the resolution.
    void SetDrawingSize(int sizeSteps) {
        // Changing the size is skipped for runs of glyphs of one size. The initial 0 matches no
        // request, as Typefaces::Rasterise asks for at least 4 steps.
        if (sizeSteps != drawingSizeSteps_) {
            drawingSizeSteps_ = sizeSteps;
            const auto resolution = static_cast<unsigned>(sizeSteps);
            // The point size is 72 / 4 = 18, and 18 points at a resolution of r are r / 4 pixels
            // high, so the resolution equals the step count. 50 steps give 12.5 pixels, with 200
            // across for the fine columns.
            TTF_SetFontSizeDPI(drawing_.get(), PointsPerInch / SizeStepsPerPixel, resolution * GlyphOversampling,
                               resolution);
        }
    }

    // Must stay the first member: SDL_ttf has to be running before the fonts open and until they
    // are closed.
    FontLibrary library_;
    Font measuring_;
    Font drawing_;
    int drawingSizeSteps_ = 0;
};

// Both weights share the regular font's ascent and line height, so bold letters do not change a
// line's height. The fonts must be opened before these are read, which the order of the members
// ensures.
Typefaces::Typefaces()
    : main_{std::make_unique<Face>(MainFiles[0]), std::make_unique<Face>(MainFiles[1])}, ascent_(main_[0]->Ascent()),
      lineHeight_(main_[0]->LineHeight()) {}

Typefaces::~Typefaces() = default;

Typefaces::Face& Typefaces::FaceFor(char32_t character, bool bold) {
    if (main_[bold]->Has(character)) {
        return *main_[bold];
    }
    if (!fallback_[bold]) {
        fallback_[bold] = std::make_unique<Face>(FallbackFiles[bold]);
    }
    // A bold character missing from both bold fonts is looked up again as regular. That second
    // call cannot recurse further and may return a font without the character, which is what
    // HasGlyph tests for.
    return bold && !fallback_[bold]->Has(character) ? FaceFor(character, false) : *fallback_[bold];
}

bool Typefaces::HasGlyph(char32_t character) {
    return FaceFor(character, false).Has(character);
}

float Typefaces::Advance(char32_t character, bool bold) {
    const auto [entry, isNew] = advances_.try_emplace(GlyphKey(character, bold));
    if (isNew) {
        const char32_t shown = HasGlyph(character) ? character : StandInFor(character);
        entry->second = FaceFor(shown, bold).Advance(shown);
    }
    return entry->second;
}

const Glyph& Typefaces::Rasterise(char32_t character, bool bold, float pixelSize) {
    // 12.3 pixels become 49 steps, or 12.25 pixels; anything smaller than one pixel is drawn at
    // one.
    const int sizeSteps = std::max(SizeStepsPerPixel, static_cast<int>(std::lround(pixelSize * SizeStepsPerPixel)));
    // References into an unordered_map survive later insertions, so callers may collect several
    // glyphs before using them.
    const auto [entry, isNew] = glyphs_.try_emplace(GlyphKey(character, bold, sizeSteps));
    if (isNew) {
        const char32_t shown = HasGlyph(character) ? character : StandInFor(character);
        entry->second = FaceFor(shown, bold).Rasterise(shown, sizeSteps);
        glyphBytes_ += sizeof(Glyph) + entry->second.coverage.size();
    }
    return entry->second;
}

void Typefaces::TrimCache() {
    // The limit is checked here and not while glyphs are added, since clearing then would leave
    // collected glyphs dangling. Between calls the cache may exceed it.
    if (glyphBytes_ > MaxGlyphBytes) {
        glyphs_.clear();
        glyphBytes_ = 0;
    }
}

} // namespace zentara::platform
