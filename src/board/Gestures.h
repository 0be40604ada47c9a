#pragma once

#include "core/Geometry.h"

#include <optional>

namespace zentara::ui {
class Input;
}

namespace zentara::board {

class BoardViewport;

/// A pointer that is down on the map and pulls it along, by whole cells, once it has moved far enough.
class MapDrag {
public:
    explicit MapDrag(Vec2 start) : last_(start) {}

    void Follow(Vec2 point, BoardViewport& viewport);
    /// False for as long as the press may still be a tap.
    bool HasMoved() const { return moved_; }

private:
    Vec2 last_;
    Vec2 remainder_;
    bool moved_ = false;
};

/// Two fingers that zoom the map step by step.
class PinchZoom {
public:
    /// True from the second finger's landing until the last one has lifted, so that no finger of a pinch taps.
    bool Update(const ui::Input& input, BoardViewport& viewport);

private:
    std::optional<float> lastDistance_;
    float remainder_ = 0;
    double nextZoomAt_ = 0;
};

} // namespace zentara::board
