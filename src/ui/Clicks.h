#pragma once

#include "core/Geometry.h"

#include <cstdint>
#include <optional>

namespace zentara::ui {

class Input;

/// For the buttons that act on the click rather than on the press: the pointer goes down on the button and comes
/// up on it again. A press that something else had, such as the screen before or a popup above, starts no click.
class Clicks {
public:
    /// Once in every frame in which the screen has the input, before asking.
    void Update(const Input& input);
    /// The pointer has come up inside the rectangle in this frame, having gone down inside it.
    bool Clicked(Rect rect) const;

private:
    std::optional<Vec2> press_;
    std::optional<Vec2> release_;
    std::int64_t lastUpdateFrame_ = 0;
};

} // namespace zentara::ui
