#pragma once

#include "core/Geometry.h"
#include "platform/Texture.h"

#include <optional>
#include <string>

namespace zentara::ui {
class Gui;
class Input;
} // namespace zentara::ui

namespace zentara::social {

/// Hue, saturation and value, each from 0 to 1.
struct Hsv {
    float hue = 0;
    float saturation = 0;
    float value = 0;

    static Hsv Of(Color color);
    Color ToColor() const;
};

/// "#RRGGBB"
std::string ToHex(Color color);

/// A square of saturation and value beside a bar of hues. It picks by presses, not by drags.
class ColorPicker {
public:
    ColorPicker(Rect square, Rect hueBar);

    void Show(Color color) { picked_ = Hsv::Of(color); }
    /// The colour that a press has picked in this frame.
    std::optional<Color> Update(const ui::Input& input);
    void Draw(ui::Gui& gui);

private:
    Rect square_;
    Rect hueBar_;
    Hsv picked_;
    platform::Texture hues_;
    platform::Texture shades_;
    std::optional<float> hueOfShades_;
};

} // namespace zentara::social
