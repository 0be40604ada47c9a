#pragma once

#include "core/Geometry.h"
#include "platform/Transform.h"

#include <optional>

namespace zentara::ui {
class Input;
}

namespace zentara::board {

inline constexpr Rect BoardPanelTabLocalRect{618, 286, 30, 118};

/// How far the side panel has slid off to the right, and how that divides the screen between board and panel.
/// The player taps or drags the panel's tab.
class PanelSlide {
public:
    static constexpr float BoardPanelHiddenOffset = 645;

    /// Glides towards open or hidden, unless the tab is being dragged.
    void Advance(float seconds);
    /// True when the tab took this frame's input.
    bool UpdateBoardPanelTabInput(const ui::Input& input);

    bool IsCollapsed() const { return collapsed_; }
    /// Only then do the panel's buttons act.
    bool IsFullyOpen() const;
    float Offset() const { return offset_; }

    /// What the panel leaves to the board.
    Rect BoardArea() const;
    Rect TabRect() const;
    /// From the panel's own coordinates to the design canvas.
    platform::Transform PanelTransform() const;

private:
    struct TabDrag {
        float startX;
        float startOffset;
    };

    float VisibleAmount() const;
    Vec2 Shift() const;

    bool collapsed_ = false;
    float offset_ = 0;
    std::optional<TabDrag> tabDrag_;
};

} // namespace zentara::board
