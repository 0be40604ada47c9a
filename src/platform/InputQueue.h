#pragma once

#include "platform/Event.h"
#include "platform/Input.h"

#include <array>
#include <cstdint>
#include <deque>

namespace zentara::platform {

/// Turns events into one `Input` a frame. Events that would hide each other within a frame (a press and its release,
/// two key strokes, a click and the motion after it) are spread over the following frames, in their order.
class InputQueue {
public:
    void Post(Event event);
    /// Starts a frame: forgets the last one's edges and takes as many events as fit into one.
    void NextFrame();
    bool IsEmpty() const { return events_.empty(); }

    /// The same object for the queue's whole life.
    const Input& Current() const { return input_; }
    void SetDevices(bool mouse, bool keyboard, bool touchscreen);

private:
    /// The one deliberate act that a frame carries.
    enum class Act : std::int32_t { None, Typing, Click, Touch, Wheel };

    bool MergeIntoBacklog(const Event& event);
    void ClearEdges();
    bool TryBegin(Act act);
    Touch* FindTouch(std::int64_t finger);
    bool TryBeginTouch(const TouchEvent& event);

    // Each returns false when the event has to wait for the next frame.
    bool TryApply(const MouseMoveEvent& event);
    bool TryApply(const MouseButtonEvent& event);
    bool TryApply(const WheelEvent& event);
    bool TryApply(const TouchEvent& event);
    bool TryApply(const KeyEvent& event);
    bool TryApply(const TextEvent& event);
    bool TryApply(const FocusEvent& event);

    std::deque<Event> events_;
    Input input_;
    Act act_ = Act::None;
    std::array<std::int64_t, TouchSlotCount> fingers_{};
    int lastTouchId_ = 0;
};

} // namespace zentara::platform
