#include "arena/ArenaLook.h"

#include "arena/ArenaField.h"
#include "core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace zentara::arena {

namespace {

constexpr Color LabelPlate{0.015f, 0.02f, 0.035f, 0.66f};
constexpr float LabelPadding = 7;
constexpr float LabelHeight = 22;

/// The side panels reach this far into the field.
constexpr float PanelOverhang = 24;

} // namespace

float Wave(double radians) {
    return static_cast<float>(std::sin(radians));
}

std::string Tenths(float value) {
    return core::FormatFixed(value, 1);
}

Rect Filled(Rect bar, float fraction) {
    return {bar.x, bar.y, bar.width * core::Clamp01(fraction), bar.height};
}

void DrawFieldLabel(ui::Gui& gui, Vec2 centre, std::string_view text) {
    // Measured with one digit for all, so that the plate does not twitch while a time runs down.
    std::string steady(text);
    std::replace_if(
        steady.begin(), steady.end(), [](char letter) { return letter >= '1' && letter <= '9'; }, '0');
    const float width = gui.TextWidth(steady, CaptionStyle) + 2 * LabelPadding;

    const float margin = PanelOverhang + width / 2;
    const Rect plate =
        Rect::Around({core::Clamp(centre.x, margin, FieldSize.x - margin), centre.y}, width, LabelHeight);
    gui.DrawRoundedRect(plate, LabelPlate, 5);
    gui.Label(plate, text, CaptionStyle);
}

void DrawFigure(ui::Gui& gui, Rect box, const platform::Texture& texture, bool mirrored) {
    constexpr Rect Mirrored{1, 0, -1, 1};
    gui.DrawTexturePart(ui::AspectFitRect(box, texture.Aspect()), texture,
                        mirrored ? Mirrored : platform::WholeTexture);
}

} // namespace zentara::arena
