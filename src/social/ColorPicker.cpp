/*
 * Lets the player pick a colour from a square of saturation and value and a bar of hues. Update
 * turns a press into a changed HSV part and returns the resulting colour; Draw shows both pictures
 * with markers at the picked place. The two must map positions alike, or the markers would leave
 * the pointer.
 */
#include "social/ColorPicker.h"

#include "ui/Gui.h"
#include "ui/Input.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace zentara::social {
namespace {

constexpr int PictureSteps = 128;
constexpr float Sextants = 6;
constexpr float MarkerLine = 2;

float FractionOfStep(int step) {
    // Divides by 127, not 128, so that the last step reaches exactly 1.
    return static_cast<float>(step) / (PictureSteps - 1);
}

platform::Texture PaintHues() {
    platform::Image image(1, PictureSteps);
    for (int y = 0; y < PictureSteps; ++y)
        image.At(0, y) = platform::ToPixel(Hsv{FractionOfStep(y), 1, 1}.ToColor());
    return platform::Texture(std::move(image), platform::Filter::Bilinear, "ArmyDesignerHue");
}

platform::Texture PaintShades(float hue) {
    platform::Image image(PictureSteps, PictureSteps);
    for (int x = 0; x < PictureSteps; ++x) {
        const Color brightest = Hsv{hue, FractionOfStep(x), 1}.ToColor();
        // Row 0 is the brightest and the last row black, matching Update, where value falls from
        // top to bottom.
        for (int y = 0; y < PictureSteps; ++y)
            image.At(x, y) = platform::ToPixel(core::Lerp(brightest, core::Black, FractionOfStep(y)));
    }
    return platform::Texture(std::move(image), platform::Filter::Bilinear, "ArmyDesignerSaturationValue");
}

} // namespace

Hsv Hsv::Of(Color color) {
    const float highest = std::max({color.r, color.g, color.b});
    const float spread = highest - std::min({color.r, color.g, color.b});
    // Greys and black have no hue, and going on would divide by zero.
    if (spread <= 0)
        return {0, 0, highest};

    float sextant = 4 + (color.r - color.g) / spread;
    if (highest == color.r)
        sextant = (color.g - color.b) / spread;
    else if (highest == color.g)
        sextant = 2 + (color.b - color.r) / spread;
    // Reds leaning to blue give a negative sextant: (1, 0, 0.5) gives -0.5, or -0.083 of the
    // circle, which Repeat wraps to about 0.917.
    return {core::Repeat(sextant / Sextants, 1), spread / highest, highest};
}

Color Hsv::ToColor() const {
    const auto channel = [this](float sextantOffset) {
        const float sextant = std::fmod(sextantOffset + hue * Sextants, Sextants);
        // For hue 0 at full saturation and value, the offsets 5, 3 and 1 give 1, 0 and 0, which is
        // red.
        return value * (1 - saturation * core::Clamp01(std::min(sextant, 4 - sextant)));
    };
    return {channel(5), channel(3), channel(1)};
}

std::string ToHex(Color color) {
    const platform::Pixel pixel = platform::ToPixel(color);
    return fmt::format("#{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
}

ColorPicker::ColorPicker(Rect square, Rect hueBar) : square_(square), hueBar_(hueBar), hues_(PaintHues()) {}

std::optional<Color> ColorPicker::Update(const ui::Input& input) {
    if (input.Pressed(square_)) {
        picked_.saturation = core::InverseLerp(square_.x, square_.Right(), input.PointerPress()->x);
        picked_.value = core::InverseLerp(square_.Bottom(), square_.y, input.PointerPress()->y);
    } else if (input.Pressed(hueBar_)) {
        picked_.hue = core::InverseLerp(hueBar_.y, hueBar_.Bottom(), input.PointerPress()->y);
    } else {
        // Tells the caller that the colour was not touched.
        return std::nullopt;
    }
    return picked_.ToColor();
}

void ColorPicker::Draw(ui::Gui& gui) {
    // The square's 128 by 128 picture depends on the hue alone, so it is repainted only when that
    // changes.
    if (hueOfShades_ != picked_.hue) {
        hueOfShades_ = picked_.hue;
        shades_ = PaintShades(picked_.hue);
    }
    gui.DrawTexture(square_, shades_);
    gui.DrawTexture(hueBar_, hues_);

    const Vec2 shade{square_.x + picked_.saturation * square_.width, square_.Bottom() - picked_.value * square_.height};
    const Vec2 hue{hueBar_.Centre().x, hueBar_.y + picked_.hue * hueBar_.height};
    gui.DrawCellOutline(Rect::Around(shade, 8, 8), ui::White, MarkerLine);
    gui.DrawCellOutline(Rect::Around(hue, hueBar_.width + 6, 4), ui::White, MarkerLine);
}

} // namespace zentara::social
