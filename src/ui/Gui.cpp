/*
 * Draws controls and pictures through the platform canvas, reading the pointer, the clock and the
 * canvas fit from the input. BeginFrame comes first in a frame, and its result must be kept while
 * drawing, because its scopes undo the transform and the clip when they end. Button and Tooltip
 * share one hover test, which heeds the enabled flag and the canvas's current clip and transform.
 */
#include "ui/Gui.h"

#include "platform/Platform.h"
#include "ui/Input.h"
#include "ui/TextFit.h"

namespace zentara::ui {

using platform::Texture;

namespace {

constexpr Color DisabledTint{1, 1, 1, 0.5f};
constexpr float PlateBorder = 2;

/// The button artwork has two pixels for each design pixel.
constexpr float ArtworkDensity = 2;
constexpr platform::Borders ArtworkBorders{14 * ArtworkDensity, 14 * ArtworkDensity, 12 * ArtworkDensity,
                                           12 * ArtworkDensity};

} // namespace

// The canvas and the input are held by reference, so both must outlive the Gui.
Gui::Gui(platform::Platform& device, const Input& input)
    : canvas_(device.GetCanvas()), input_(input),
      buttonArtwork_(device.GetResources().LoadTexture("UI/player-vs-player-button", platform::Filter::Point)),
      panelChrome_(device.GetResources().LoadTexture("UI/signal-frame-panel")),
      popupChrome_(device.GetResources().LoadTexture("UI/signal-frame-popup")) {}

Gui::Frame Gui::BeginFrame() {
    tooltip_.clear();
    // Braced initialisers run from left to right, so the transform is already in force when
    // DesignRect is clipped. The members end in reverse order, the clip first.
    Frame frame{Transformed(input_.GetDesignCanvas().DesignToScreen()), Clipped(DesignRect)};
    DrawSolidRect(DesignRect, Background);
    return frame;
}

double Gui::Time() const {
    return input_.GetClock().UnscaledTime();
}

double Gui::GameTime() const {
    return input_.GetClock().GameTime();
}

void Gui::Label(Rect rect, std::string_view text, const Style& style) {
    const Scope dimmed = DimmedIfDisabled();
    DrawPlate(rect, style.plate);
    DrawControlText(rect, text, style, style.color);
}

void Gui::Button(Rect rect, std::string_view text, const Style& style, bool enabled) {
    // Set before the hover test: a disabled button never counts as hovered, so it goes through
    // Label, which dims it.
    const EnabledScope scope = EnabledIf(enabled);
    if (!IsHovered(rect)) {
        Label(rect, text, style);
        return;
    }
    DrawPlate(rect, input_.HeldPointer() ? style.activePlate : style.hoverPlate);
    DrawControlText(rect, text, style, style.hoverColor);
}

void Gui::DrawPlate(Rect rect, const Plate& plate) {
    // Without the loaded artwork the plate falls back to its fill and border.
    if (plate.artwork && buttonArtwork_) {
        const Scope dense = Scaled({1 / ArtworkDensity, 1 / ArtworkDensity}, rect.Position());
        // A 200 by 50 button becomes 400 by 100 under a scale of one half about its top-left
        // corner. It covers the same place, while the side borders of 28 come out 14 design pixels
        // wide.
        const Rect denseRect{rect.x, rect.y, rect.width * ArtworkDensity, rect.height * ArtworkDensity};
        canvas_.DrawNineSlice(denseRect, buttonArtwork_, ArtworkBorders);
        return;
    }
    if (plate.fill.a > 0)
        DrawSolidRect(rect, plate.fill);
    if (plate.border.a > 0)
        DrawCellOutline(rect, plate.border, PlateBorder);
}

void Gui::DrawControlText(Rect rect, std::string_view text, const Style& style, Color color) {
    if (text.empty())
        return;
    const Rect area = style.TextArea(rect);
    const TextFit fit = FitText(canvas_.GetFonts(), text, style, area);
    canvas_.DrawText(area, fit.shortened.empty() ? text : fit.shortened, fit.format, color);
}

void Gui::Tooltip(Rect rect, std::string_view text) {
    // When hovered rectangles overlap, the last call in the frame wins.
    if (IsHovered(rect))
        tooltip_ = text;
}

bool Gui::IsHovered(Rect rect) const {
    const auto point = input_.HoverPoint();
    if (!enabled_ || !point)
        return false;
    // The clip is compared in screen pixels, the rectangle in the coordinates now being drawn in.
    // At a scale of 1.5 without offset, inside a translation by (100, 0), the design point (130,
    // 20) is (195, 30) on the screen and (30, 20) for the rectangle.
    const Vec2 onScreen = input_.GetDesignCanvas().DesignToScreen().Apply(*point);
    return canvas_.CurrentClip().Contains(onScreen) &&
           rect.Contains(canvas_.CurrentTransform().Inverse().Apply(onScreen));
}

float Gui::TextWidth(std::string_view text, const Style& style) const {
    return canvas_.GetFonts().Measure(text, style.Format()).x + style.padding.left + style.padding.right;
}

float Gui::TextHeight(std::string_view text, const Style& style, float width) const {
    // The text wraps in the width that the padding leaves.
    const float textWidth = width - style.padding.left - style.padding.right;
    return canvas_.GetFonts().MeasureHeight(text, style.Format(), textWidth) + style.padding.top + style.padding.bottom;
}

bool Gui::HasGlyph(char32_t character) const {
    return canvas_.GetFonts().HasGlyph(character);
}

Gui::Scope Gui::DimmedIfDisabled() {
    return Tinted(enabled_ ? White : DisabledTint);
}

void Gui::DrawTexture(Rect rect, const Texture& texture, Color tint) {
    canvas_.DrawTexture(rect, texture, tint);
}

void Gui::DrawTextureFitted(Rect rect, const Texture& texture, Color tint) {
    canvas_.DrawTextureFitted(rect, texture, tint);
}

void Gui::DrawTexturePart(Rect rect, const Texture& texture, Rect source, Color tint) {
    canvas_.DrawTexturePart(rect, texture, source, tint);
}

void Gui::DrawAtlasCell(Rect destination, const Texture& atlas, int index, int count, bool vertical) {
    // This also keeps out a count of zero, for which no index passes, before the division below.
    if (index < 0 || index >= count)
        return;
    const float share = 1 / static_cast<float>(count);
    const float start = share * static_cast<float>(index);
    // Cell 2 of 4 starts at 0.5 and is 0.25 long; the other axis takes the full texture.
    DrawTexturePart(destination, atlas, vertical ? Rect{0, start, 1, share} : Rect{start, 0, share, 1});
}

Rect AspectFitRect(Rect bounds, float sourceAspect) {
    if (sourceAspect <= 0)
        return bounds;
    // In bounds of 200 by 100, a ratio of 1 gives a width of 100 with 50 free on each side. A
    // ratio of 4 would need 400, so the width stays 200 and the height becomes 50.
    const float widthAtFullHeight = bounds.height * sourceAspect;
    if (widthAtFullHeight < bounds.width)
        return {bounds.x + (bounds.width - widthAtFullHeight) / 2, bounds.y, widthAtFullHeight, bounds.height};
    const float height = bounds.width / sourceAspect;
    return {bounds.x, bounds.y + (bounds.height - height) / 2, bounds.width, height};
}

} // namespace zentara::ui
