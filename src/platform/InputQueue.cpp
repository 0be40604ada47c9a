/*
 * Queues events and turns them into the state of one frame at a time. NextFrame first drops the
 * edges of the previous frame, then applies events from the front until one refuses. A refused
 * event stays at the front, so later ones never overtake it. What fits is decided mainly by act_,
 * the single act a frame may carry, and by edges already set on the same key or finger. TryApply
 * therefore returns true for an event that is dropped as meaningless too: true only means that it
 * leaves the queue.
 */
#include "platform/InputQueue.h"

#include <algorithm>
#include <utility>

namespace zentara::platform {
namespace {

/// A wheel that spins faster than the frames run would otherwise go on scrolling long after it has stopped.
constexpr std::ptrdiff_t MaxWaitingWheelEvents = 6;

// Relies on the modifiers being the last keys of the enumeration, starting with LeftShift.
bool IsModifier(Key key) {
    return key >= Key::LeftShift;
}

bool HasEdge(const ButtonState& button) {
    return button.pressed || button.released || button.repeated;
}

void SetDown(ButtonState& button, bool down) {
    button.pressed = down;
    button.held = down;
    button.released = !down;
}

void KeepOnlyHeld(ButtonState& button) {
    button = {.held = button.held};
}

} // namespace

void InputQueue::Post(Event event) {
    if (!MergeIntoBacklog(event)) {
        events_.push_back(std::move(event));
    }
}

bool InputQueue::MergeIntoBacklog(const Event& event) {
    const auto* wheel = std::get_if<WheelEvent>(&event);
    auto* lastWheel = events_.empty() ? nullptr : std::get_if<WheelEvent>(&events_.back());
    const auto isWheel = [](const Event& waiting) { return std::holds_alternative<WheelEvent>(waiting); };
    // Wheel events are counted across the whole queue, but merged only into the last event, which
    // keeps the order. With six waiting, a seventh of 1 notch turns a last one of 1 into 2.
    if (!wheel || !lastWheel || std::count_if(events_.begin(), events_.end(), isWheel) < MaxWaitingWheelEvents) {
        return false;
    }
    lastWheel->notches += wheel->notches;
    return true;
}

void InputQueue::NextFrame() {
    ClearEdges();
    const auto tryApply = [this](const auto& event) { return TryApply(event); };
    while (!events_.empty() && std::visit(tryApply, events_.front())) {
        events_.pop_front();
    }
}

void InputQueue::SetDevices(bool mouse, bool keyboard, bool touchscreen) {
    input_.hasMouse = mouse;
    input_.hasKeyboard = keyboard;
    input_.hasTouchscreen = touchscreen;
}

void InputQueue::ClearEdges() {
    act_ = Act::None;
    input_.typedText.clear();
    input_.mouse.wheel = 0;
    KeepOnlyHeld(input_.mouse.left);
    KeepOnlyHeld(input_.mouse.right);
    for (ButtonState& key : input_.keys) {
        KeepOnlyHeld(key);
    }
    for (Touch& touch : input_.touches) {
        KeepOnlyHeld(touch.press);
        // Runs after the edges are cleared, so a finger that lifted in the last frame shows its
        // end phase for just that frame.
        touch.phase = touch.press.held ? TouchPhase::Stationary : TouchPhase::None;
    }
}

bool InputQueue::TryBegin(Act act) {
    if (act_ != Act::None) {
        return false;
    }
    act_ = act;
    return true;
}

bool InputQueue::TryApply(const MouseMoveEvent& event) {
    // Motion after a click would move the position away from where the click was made.
    if (act_ == Act::Click) {
        return false;
    }
    input_.hasMouse = true;
    input_.mouse.position = event.position;
    return true;
}

bool InputQueue::TryApply(const MouseButtonEvent& event) {
    ButtonState& button = event.button == MouseButton::Left ? input_.mouse.left : input_.mouse.right;
    // A report of the state the button already has is dropped without using up the frame's act.
    if (button.held == event.down) {
        return true;
    }
    if (!TryBegin(Act::Click)) {
        return false;
    }
    input_.hasMouse = true;
    input_.mouse.position = event.position;
    SetDown(button, event.down);
    return true;
}

bool InputQueue::TryApply(const WheelEvent& event) {
    if (!TryBegin(Act::Wheel)) {
        return false;
    }
    input_.mouse.wheel = event.notches;
    return true;
}

Touch* InputQueue::FindTouch(std::int64_t finger) {
    for (std::size_t slot = 0; slot < TouchSlotCount; ++slot) {
        // fingers_ keeps the number of a lifted finger, so a slot counts only while it is held.
        if (input_.touches[slot].press.held && fingers_[slot] == finger) {
            return &input_.touches[slot];
        }
    }
    return nullptr;
}

bool InputQueue::TryBeginTouch(const TouchEvent& event) {
    const auto justLifted = [](const Touch& touch) { return touch.phase != TouchPhase::None && !touch.press.held; };
    // A landing finger could take over a slot that still shows a lift, and the application would
    // never see that lift.
    if (std::any_of(input_.touches.begin(), input_.touches.end(), justLifted)) {
        return false;
    }
    // When all ten slots are held the loop finds none. The touch is dropped, and so are its later
    // moves and its lift, as FindTouch does not know the finger.
    for (std::size_t slot = 0; slot < TouchSlotCount; ++slot) {
        Touch& touch = input_.touches[slot];
        if (!touch.press.held) {
            touch = {++lastTouchId_, TouchPhase::Began, event.position, {.pressed = true, .held = true}};
            fingers_[slot] = event.finger;
            break;
        }
    }
    input_.hasTouchscreen = true;
    act_ = Act::Touch;
    return true;
}

bool InputQueue::TryApply(const TouchEvent& event) {
    const bool frameIsTaken = act_ != Act::None && act_ != Act::Touch;
    Touch* touch = FindTouch(event.finger);
    if (!touch) {
        // A move or lift of an unknown finger is dropped. A landing waits if the frame already
        // carries another kind of act, but several fingers may land together.
        return event.phase != TouchPhase::Began || (!frameIsTaken && TryBeginTouch(event));
    }
    const bool lifts = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled;
    // A finger that landed in this frame keeps its Began phase until the next, so even a quick tap
    // is seen as a press and then a release.
    if (touch->press.pressed || (lifts && frameIsTaken)) {
        return false;
    }
    touch->position = event.position;
    touch->phase = lifts ? event.phase : TouchPhase::Moved;
    if (lifts) {
        touch->press = {.released = event.phase == TouchPhase::Ended};
        act_ = Act::Touch;
    }
    return true;
}

bool InputQueue::TryApply(const KeyEvent& event) {
    ButtonState& key = input_.keys[static_cast<std::size_t>(event.key)];
    const bool isStroke = event.down && !IsModifier(event.key);
    // A stroke or click must be seen with the modifiers it was made with.
    const bool wouldAlterAct = IsModifier(event.key) && act_ != Act::None;
    // TryBegin comes last because it claims the frame; an event refused by the earlier checks must
    // not do that. Releasing an ordinary key needs no act.
    if (HasEdge(key) || wouldAlterAct || (isStroke && !TryBegin(Act::Typing))) {
        return false;
    }
    input_.hasKeyboard = true;
    if (key.held != event.down) {
        // A press of a key already held is the keyboard's auto-repeat.
        SetDown(key, event.down);
    } else if (event.down) {
        key.repeated = true;
    }
    return true;
}

bool InputQueue::TryApply(const TextEvent& event) {
    // Text shares a frame with the key that typed it, but not with an editing key before it.
    const auto firstEditingKey = input_.keys.begin() + static_cast<int>(Key::Enter);
    // The half-open range from Enter to LeftShift depends on the order of the key enumeration.
    // After Enter is pressed, text waits for the next frame.
    const auto firstModifier = input_.keys.begin() + static_cast<int>(Key::LeftShift);
    const bool afterEditingKey =
        std::any_of(firstEditingKey, firstModifier, [](const ButtonState& key) { return key.pressed || key.repeated; });
    if (afterEditingKey || (act_ != Act::Typing && !TryBegin(Act::Typing))) {
        return false;
    }
    // Appended, since several text events may fall into one typing frame.
    input_.typedText += event.text;
    return true;
}

bool InputQueue::TryApply(const FocusEvent& event) {
    input_.hasFocus = event.focused;
    return true;
}

} // namespace zentara::platform
