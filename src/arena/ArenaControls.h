#pragma once

#include "arena/Fighter.h"

#include <optional>

namespace zentara::platform {
struct Touch;
}

namespace zentara::ui {
class Input;
}

namespace zentara::arena {

/// Each player has keys of their own, so that two can share a keyboard.
FighterInput KeyboardInput(rules::Player player, const ui::Input& input);

/// Both steer at once, at no more than full speed.
FighterInput Combined(const FighterInput& first, const FighterInput& second);

/// A joystick that is centred wherever its finger lands, an area to hold for fire, and a dash button.
class ArenaTouchController {
public:
    static constexpr float JoystickRadius = 72;

    /// Reads the fingers of this frame. Only frames in which the duel fights read them, so a finger that lands
    /// during the countdown or the pause is not taken until it is put down again.
    void Update(const ui::Input& input);
    /// Lets go of both fingers.
    void Reset() { *this = {}; }
    const FighterInput& Current() const { return current_; }

private:
    void Claim(const platform::Touch& touch);

    std::optional<int> joystickFinger_;
    std::optional<int> fireFinger_;
    Vec2 joystickOrigin_;
    FighterInput current_;
};

} // namespace zentara::arena
