#pragma once

#include "core/Geometry.h"

namespace zentara::board {

/// Where the parts of an info card lie, in the side panel's coordinates. A mission's panel has its card higher up
/// and with less room for the description.
struct CardLayout {
    float top;
    float extraHeight;

    constexpr Rect PictureFrame() const { return {636, top + 13, 124, 132}; }
    constexpr Rect Picture() const { return {645, top + 21, 106, 116}; }
    constexpr Rect Title() const { return {778, top + 13, 454, 36}; }
    constexpr Rect InfoLine() const { return {778, top + 111, 454, 26}; }
    constexpr Rect DescriptionBox(bool aboveButtons) const {
        return {636, top + 162, 610, extraHeight + (aboveButtons ? 27 : 62)};
    }
    constexpr Rect AbilityRow() const { return {636, top + 193 + extraHeight, 610, 27}; }
};

inline constexpr CardLayout SkirmishCard{.top = 235, .extraHeight = 71};
inline constexpr CardLayout MissionCard{.top = 118, .extraHeight = 0};

} // namespace zentara::board
