/*
 * Turns keys and touches into one frame's fighter input. Keyboard input is read afresh on each
 * call, whereas the touch controller remembers between frames which fingers hold the stick and the
 * fire button. Combined merges two such inputs and limits the movement to unit length.
 */
#include "arena/ArenaControls.h"

#include "arena/ArenaLayout.h"
#include "ui/Input.h"

namespace zentara::arena {

using platform::Touch;
using platform::TouchPhase;
using ui::Key;

namespace {

struct KeyLayout {
    Key left;
    Key right;
    Key up;
    Key down;
    Key fire;
    Key dash;
};

constexpr KeyLayout PlayerOneKeys{Key::A, Key::D, Key::W, Key::S, Key::Space, Key::LeftShift};
constexpr KeyLayout PlayerTwoKeys{Key::Left, Key::Right, Key::Up, Key::Down, Key::Enter, Key::RightShift};

/// Where the finger is. One that has left the screen is forgotten.
std::optional<Vec2> Follow(std::optional<int>& finger, const ui::Input& input) {
    for (const Touch& touch : input.Touches()) {
        // An empty finger equals no id, so an unassigned control falls through to the reset and
        // yields no position.
        if (touch.press.held && touch.id == finger)
            return touch.position;
    }
    finger.reset();
    return std::nullopt;
}

} // namespace

FighterInput KeyboardInput(rules::Player player, const ui::Input& input) {
    const KeyLayout& keys = player == rules::Player::P1 ? PlayerOneKeys : PlayerTwoKeys;
    // Opposite keys held together cancel to 0, and up gives a negative y. Two axes at once give
    // (1, 1), longer than one unit, which is not limited here.
    const auto axis = [&](Key less, Key more) { return static_cast<float>(input.Held(more) - input.Held(less)); };
    return {.movement = {axis(keys.left, keys.right), axis(keys.up, keys.down)},
            .fire = input.Held(keys.fire),
            .dash = input.Pressed(keys.dash)};
}

FighterInput Combined(const FighterInput& first, const FighterInput& second) {
    return {.movement = AtMostUnit(first.movement + second.movement),
            .fire = first.fire || second.fire,
            .dash = first.dash || second.dash};
}

void ArenaTouchController::Update(const ui::Input& input) {
    if (!input.Raw().hasTouchscreen) {
        Reset();
        return;
    }
    current_ = {};
    // Called only to free fingers that have lifted, so that a touch beginning in this frame can
    // take over the control.
    Follow(joystickFinger_, input);
    Follow(fireFinger_, input);
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began)
            Claim(touch);
    }
    // Drag is measured from where the finger landed: half a radius gives 0.5, two radii are cut to
    // 1, and a fresh touch gives 0.
    if (const auto stick = Follow(joystickFinger_, input))
        current_.movement = AtMostUnit((*stick - joystickOrigin_) / JoystickRadius);
    current_.fire = fireFinger_.has_value();
}

void ArenaTouchController::Claim(const Touch& touch) {
    // Dash is tested first and claims no finger, so it lasts one frame and works while stick and
    // fire are held.
    if (TouchDashZone.Contains(touch.position)) {
        current_.dash = true;
    } else if (!joystickFinger_ && TouchJoystickZone.Contains(touch.position)) {
        joystickFinger_ = touch.id;
        joystickOrigin_ = touch.position;
    } else if (!fireFinger_ && TouchFireZone.Contains(touch.position)) {
        fireFinger_ = touch.id;
    }
}

} // namespace zentara::arena
