#pragma once

#include "arena/ArenaField.h"

// The rectangles of the arena screen that both its input and its drawing name.
namespace zentara::arena {

inline constexpr Rect FieldRect{190, 155, FieldSize.x, FieldSize.y};
inline constexpr Rect PauseButtonRect{22, 620, 210, 70};
inline constexpr Rect RetreatButtonRect{1048, 620, 210, 70};

inline constexpr Rect TouchJoystickZone{245, 540, 300, 180};
inline constexpr Rect TouchFireZone{745, 540, 285, 180};
inline constexpr Rect TouchDashZone{610, 540, 130, 54};

} // namespace zentara::arena
