#pragma once

#include "core/Geometry.h"
#include "platform/TextFormat.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace zentara::platform {

class Typefaces;
struct TextLayout;

/// Measures text. Results are in the units of the format's size and do not depend on the window's scale, so a text
/// wraps alike on every screen. Indices are byte offsets into the UTF-8 text, always at the start of a character.
class Fonts {
public:
    /// Throws when the font files are not installed.
    Fonts();
    ~Fonts();

    /// True when the main font or the fallback font can show the character.
    bool HasGlyph(char32_t character);

    float LineHeight(const TextFormat& format) const;
    /// The size of the text without wrapping. An empty text is one line high.
    Vec2 Measure(std::string_view text, const TextFormat& format);
    /// The height of the text in a box of that width, wrapped if the format says so.
    float MeasureHeight(std::string_view text, const TextFormat& format, float width);

    /// The caret position nearest to a point, for the text as it is drawn into `box`.
    std::size_t IndexAt(std::string_view text, const TextFormat& format, Rect box, Vec2 point);
    /// Where the caret before `index` stands: a rectangle of no width and the height of its line.
    Rect CaretAt(std::string_view text, const TextFormat& format, Rect box, std::size_t index);

    /// The text broken into lines. It is cached, and valid until the second `NextFrame` after its last use.
    const TextLayout& Layout(std::string_view text, const TextFormat& format, float width);
    /// Lets go of layouts that are no longer in use.
    void NextFrame();

    Typefaces& GetTypefaces() { return *typefaces_; }

private:
    struct LayoutCache;

    std::unique_ptr<Typefaces> typefaces_;
    std::unique_ptr<LayoutCache> layouts_;
};

} // namespace zentara::platform
