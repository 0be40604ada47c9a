#pragma once

#include "core/Geometry.h"
#include "platform/TextFormat.h"
#include "ui/Palette.h"

namespace zentara::ui {

/// Where a text sits in its rectangle.
using Align = platform::TextAnchor;

/// The space between a control's edges and its text.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// What lies behind a control's text: a fill inside a thin border, or the image button artwork.
struct Plate {
    Color fill = Transparent;
    Color border = Transparent;
    bool artwork = false; ///< Falls back to fill and border when the picture is missing.
};

/// The look of a label, button or text field. A plain value: each modifier returns a changed copy,
/// as in `SmallStyle.WithColor(Cyan).Aligned(Align::MiddleRight)`.
struct Style {
    float size = 16;
    bool bold = false;
    bool italic = false;
    bool wrap = false;
    bool richText = false;   ///< Reads the b, i and size tags. Never for text a player wrote.
    bool shrinkToFit = true; ///< Text too large for its rectangle is drawn smaller.
    Align align = Align::UpperLeft;
    Padding padding{};
    Color color = White;
    Color hoverColor = White; ///< The text of a button under the pointer.
    Plate plate{};
    Plate hoverPlate{};
    Plate activePlate{}; ///< A pressed button, or a text field with the focus.

    /// A copy with one member changed.
    template <typename Value>
    [[nodiscard]] constexpr Style With(Value Style::*member, Value value) const {
        Style changed = *this;
        changed.*member = value;
        return changed;
    }

    [[nodiscard]] constexpr Style WithSize(float value) const { return With(&Style::size, value); }
    [[nodiscard]] constexpr Style WithColor(Color value) const { return With(&Style::color, value); }
    [[nodiscard]] constexpr Style Aligned(Align value) const { return With(&Style::align, value); }
    [[nodiscard]] constexpr Style Bold(bool value = true) const { return With(&Style::bold, value); }
    [[nodiscard]] constexpr Style Italic(bool value = true) const { return With(&Style::italic, value); }
    [[nodiscard]] constexpr Style Wrapped(bool value = true) const { return With(&Style::wrap, value); }
    [[nodiscard]] constexpr Style Rich(bool value = true) const { return With(&Style::richText, value); }
    [[nodiscard]] constexpr Style FixedSize() const { return With(&Style::shrinkToFit, false); }
    [[nodiscard]] constexpr Style WithPlate(Plate value) const { return With(&Style::plate, value); }

    [[nodiscard]] constexpr Style WithPlates(Plate normal, Plate hover, Plate active) const {
        return WithPlate(normal).With(&Style::hoverPlate, hover).With(&Style::activePlate, active);
    }

    [[nodiscard]] constexpr Style Padded(float left, float right, float top, float bottom) const {
        return With(&Style::padding, Padding{left, right, top, bottom});
    }

    [[nodiscard]] constexpr Style Padded(float all) const { return Padded(all, all, all, all); }

    /// The part of a control's rectangle that its text may use.
    [[nodiscard]] constexpr Rect TextArea(Rect rect) const {
        return {rect.x + padding.left, rect.y + padding.top, rect.width - padding.left - padding.right,
                rect.height - padding.top - padding.bottom};
    }

    [[nodiscard]] constexpr platform::TextFormat Format() const {
        return {
            .size = size, .bold = bold, .italic = italic, .alignment = align, .wordWrap = wrap, .richText = richText};
    }
};

} // namespace zentara::ui
