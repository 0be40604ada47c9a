#pragma once

#include "core/Geometry.h"
#include "platform/Canvas.h"
#include "ui/DesignCanvas.h"
#include "ui/Styles.h"

#include <string>
#include <string_view>

namespace zentara::platform {
class Platform;
}

namespace zentara::ui {

class Input;

/// What a screen draws with, in design coordinates. It only draws: a button lights up under the pointer, but
/// acting on it is `input.Pressed(rect)`, or `Clicks::Clicked(rect)`, in the screen's UpdateInput. A missing texture
/// draws nothing.
class Gui {
public:
    /// Undoes a transform, clip or tint when it goes out of scope: `const auto clip = gui.Clipped(ListRect);`
    using Scope = platform::Canvas::Scope;

    /// Restores the enabled flag when it goes out of scope.
    class [[nodiscard]] EnabledScope {
    public:
        EnabledScope(bool& flag, bool enabled) : flag_(flag), saved_(flag) { flag_ = enabled; }
        EnabledScope(const EnabledScope&) = delete;
        EnabledScope& operator=(const EnabledScope&) = delete;
        ~EnabledScope() { flag_ = saved_; }

    private:
        bool& flag_;
        bool saved_;
    };

    /// Keeps the drawing on the design canvas for as long as it lives.
    struct [[nodiscard]] Frame {
        Scope transform;
        Scope clip;
    };

    Gui(platform::Platform& device, const Input& input);

    /// For the frame loop: moves onto the design canvas and fills it with the background.
    Frame BeginFrame();

    /// Unscaled seconds, for pulses and blinking.
    double Time() const;
    double GameTime() const;
    const Input& GetInput() const { return input_; }
    platform::Canvas& GetCanvas() { return canvas_; }

    // Controls.

    /// Text that does not fit is drawn up to a third smaller; a single line that still does not ends in "…".
    void Label(Rect rect, std::string_view text, const Style& style = LabelStyle);
    void Button(Rect rect, std::string_view text, const Style& style = ButtonStyle, bool enabled = true);
    /// An invisible button that lights up under the pointer.
    void Hotspot(Rect rect) { Button(rect, {}, MenuHotspotStyle); }
    void DrawPlate(Rect rect, const Plate& plate);

    /// Makes `text` this frame's tooltip if the pointer is over the rectangle. The screen shows it where it likes.
    void Tooltip(Rect rect, std::string_view text);
    const std::string& CurrentTooltip() const { return tooltip_; }

    /// False while disabled, and outside the clip.
    bool IsHovered(Rect rect) const;

    // Measuring; both include the style's padding.

    float TextWidth(std::string_view text, const Style& style) const;
    float TextHeight(std::string_view text, const Style& style, float width) const;
    bool HasGlyph(char32_t character) const;

    // Scopes.

    /// Disabled controls are dimmed and do not light up. What is disabled outside stays disabled inside.
    EnabledScope EnabledIf(bool enabled) { return {enabled_, enabled_ && enabled}; }
    /// Enabled even inside what is disabled.
    EnabledScope Enabled() { return {enabled_, true}; }
    bool IsEnabled() const { return enabled_; }
    Scope Clipped(Rect rect) { return canvas_.Clipped(rect); }
    Scope Translated(Vec2 offset) { return canvas_.Translated(offset); }
    Scope Scaled(Vec2 factors, Vec2 pivot) { return canvas_.Scaled(factors, pivot); }
    Scope Rotated(float degrees, Vec2 pivot) { return canvas_.Rotated(degrees, pivot); }
    Scope Transformed(const platform::Transform& transform) { return canvas_.Transformed(transform); }
    Scope Tinted(Color tint) { return canvas_.Tinted(tint); }
    /// The tint of a disabled control while disabled, and none otherwise.
    Scope DimmedIfDisabled();

    // Pictures.

    void DrawTexture(Rect rect, const platform::Texture& texture, Color tint = White);
    /// As large as fits, centred and undistorted.
    void DrawTextureFitted(Rect rect, const platform::Texture& texture, Color tint = White);
    /// `source` is in fractions of the texture from its top-left corner; a negative size mirrors.
    void DrawTexturePart(Rect rect, const platform::Texture& texture, Rect source, Color tint = White);
    /// Cell `index` of `count` equal ones, side by side from the left or stacked from the top.
    void DrawAtlasCell(Rect destination, const platform::Texture& atlas, int index, int count, bool vertical);

    // Rectangles and frames.

    void DrawSolidRect(Rect rect, Color color) { canvas_.FillRect(rect, color); }
    void DrawRoundedRect(Rect rect, Color color, float radius);
    /// Darkens the whole canvas behind a popup.
    void DrawVeil(float alpha);
    /// Four bars inside the rectangle's edges.
    void DrawCellOutline(Rect rect, Color color, float width);
    void DrawPixelFrame(Rect rect, Color fill, Color border, float thickness);
    /// The frame with cut corners that gives the interface its look.
    void DrawChamferedFrame(Rect rect, Color fill, Color border, float thickness, float corner);
    /// The window of popups and panels. A wide one may bring a border of its own, laid out like the usual one.
    void DrawSignalWindowFrame(Rect rect, Color fill = PopupFill, const platform::Texture& wideChrome = {});
    /// The border of a picture without its centre. `sourceBorder` is a fraction of `source`.
    void DrawSignalChromeNineSlice(Rect rect, const platform::Texture& texture, Rect source, float sourceBorder,
                                   float destinationBorder);

    // Button skins and the title word.

    void DrawGraphicMenuButton(Rect rect, std::string_view text, Color accent, bool enabled = true,
                               bool emphasized = false);
    void DrawConfirmButton(Rect rect, std::string_view text, Color accent);
    void DrawGraphicConfirmButton(Rect rect, std::string_view text);
    void DrawImageActionButton(Rect rect, std::string_view text);
    void DrawSoundActionButton(Rect rect, std::string_view text);
    void DrawLandscapeMenuLabel(Rect rect, std::string_view label, Color color);
    void DrawBrandTitle(Rect rect, Align alignment);

    // Effects of the board and the arena.

    void DrawEnergyRect(Vec2 centre, Vec2 size, Color color, float radius);
    void DrawRotatedEnergyRect(Vec2 centre, Vec2 size, Color color, float radius, float degrees);
    void DrawDisc(Vec2 centre, float radius, Color color);
    /// A bar with round ends.
    void DrawArenaVfxLine(Vec2 from, Vec2 to, float thickness, Color color);
    void DrawArenaVfxRing(Vec2 centre, float radius, float thickness, Color color);

private:
    void DrawControlText(Rect rect, std::string_view text, const Style& style, Color color);
    void FillChamfered(Rect rect, Color color, float corner);

    platform::Canvas& canvas_;
    const Input& input_;
    platform::Texture buttonArtwork_;
    platform::Texture panelChrome_;
    platform::Texture popupChrome_;
    std::string tooltip_;
    bool enabled_ = true;
};

/// The largest rectangle of that width-to-height ratio, centred in the bounds.
Rect AspectFitRect(Rect bounds, float sourceAspect);

/// A white dot that fades towards its edge.
platform::Texture MakeSoftParticleTexture();

} // namespace zentara::ui
