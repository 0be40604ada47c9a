/*
 * Checks how InputQueue spreads events over frames and how OnScreenKeyboard edits text. Play posts
 * all events before the first frame, so the queue alone decides which of them share one, and then
 * describes every frame as a short string. The keyboard test feeds events straight to Consume,
 * whose result tells whether a session took them.
 */
#include "platform/InputQueue.h"
#include "platform/OnScreenKeyboard.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace zentara::platform {
namespace {

using Frames = std::vector<std::string>;

/// What each frame shows of the events, until none is left.
template <typename Describe>
Frames Play(const std::vector<Event>& events, Describe describe) {
    InputQueue queue;
    for (const Event& event : events)
        queue.Post(event);
    Frames frames;
    // The limit makes a queue that never empties fail the comparison instead of hanging the test.
    while (!queue.IsEmpty() && frames.size() < 100) {
        queue.NextFrame();
        frames.push_back(describe(queue.Current()));
    }
    return frames;
}

std::string Edges(const ButtonState& button) {
    return fmt::format("{}{}{}{}", button.pressed ? "v" : "", button.held ? "h" : "", button.released ? "^" : "",
                       button.repeated ? "r" : "");
}

TEST(InputQueue, FastClicksKeepEveryEdgeAtItsOwnPosition) {
    const Frames frames =
        Play({MouseButtonEvent{MouseButton::Left, true, {1, 0}}, MouseMoveEvent{{2, 0}},
              MouseButtonEvent{MouseButton::Left, false, {2, 0}}, MouseButtonEvent{MouseButton::Left, true, {3, 0}},
              MouseButtonEvent{MouseButton::Left, false, {3, 0}}, MouseMoveEvent{{8, 0}}, MouseMoveEvent{{9, 0}}},
             [](const Input& input) { return fmt::format("{}{}", Edges(input.mouse.left), input.mouse.position.x); });
    // The move to 2 shares a frame with the release there, but not with the press, which would
    // then seem to have happened at 2. The last two moves need no frames of their own and merge
    // into 9.
    EXPECT_EQ(frames, (Frames{"vh1", "^2", "vh3", "^3", "9"}));
}

TEST(InputQueue, FastTypingKeepsItsOrderAndItsModifiers) {
    const Frames frames = Play({KeyEvent{Key::A, true}, TextEvent{"a"}, KeyEvent{Key::A, false},
                                KeyEvent{Key::Backspace, true}, TextEvent{"ü"}, KeyEvent{Key::Backspace, true},
                                KeyEvent{Key::LeftCtrl, true}, KeyEvent{Key::V, true}, KeyEvent{Key::LeftCtrl, false}},
                               [](const Input& input) {
                                   return input.typedText + (input.PressedOrRepeated(Key::Backspace) ? "<" : "") +
                                          (input.Ctrl() ? "ctrl" : "") + (input.Pressed(Key::V) ? "V" : "");
                               });
    // Text and Backspace never share a frame, since their order would be lost. Ctrl and V may, but
    // releasing Ctrl waits for the next frame, so that V is still seen with it.
    EXPECT_EQ(frames, (Frames{"a", "<", "ü", "<", "ctrlV", ""}));
}

TEST(InputQueue, AutoRepeatIsNoNewPress) {
    const Frames frames = Play({KeyEvent{Key::Escape, true}, KeyEvent{Key::Escape, true}, KeyEvent{Key::Escape, false}},
                               [](const Input& input) { return Edges(input.State(Key::Escape)); });
    // A second key-down without a release gives held and repeated, but not pressed.
    EXPECT_EQ(frames, (Frames{"vh", "hr", "^"}));
}

TEST(InputQueue, WheelNotchesComeOneAFrameButDoNotPileUp) {
    const auto notches = [](const Input& input) { return fmt::format("{}", input.mouse.wheel); };
    EXPECT_EQ(Play(std::vector<Event>(3, WheelEvent{-1}), notches), (Frames{"-1", "-1", "-1"}));
    // Five notches come singly, then the other 45 at once, so none are lost and the queue still
    // drains quickly.
    EXPECT_EQ(Play(std::vector<Event>(50, WheelEvent{1}), notches), (Frames{"1", "1", "1", "1", "1", "45"}));
}

TEST(InputQueue, FingersKeepTheirSlotsAndMakeNoMouseEvents) {
    const Frames frames =
        Play({TouchEvent{70, TouchPhase::Began}, TouchEvent{30, TouchPhase::Began}, TouchEvent{70, TouchPhase::Ended},
              TouchEvent{70, TouchPhase::Began}, TouchEvent{70, TouchPhase::Moved},
              TouchEvent{30, TouchPhase::Cancelled}, TouchEvent{99, TouchPhase::Ended}},
             [](const Input& input) {
                 // Indexed by the value of the phase, so the letters must follow the order of
                 // TouchPhase.
                 constexpr std::string_view Phases = "-BMSEC";
                 std::string state = Edges(input.mouse.left) + (input.hasTouchscreen ? "" : "no touchscreen");
                 for (const Touch& touch : {input.touches[0], input.touches[1]})
                     state +=
                         fmt::format("[{}{}{}]", touch.id, Phases[static_cast<int>(touch.phase)], Edges(touch.press));
                 return state;
             });
    // Finger 70 gets a new id, 3, when it returns, but takes its old slot, while the other finger
    // stays in the second. A cancelled touch is no longer held and shows no release. The end of
    // finger 99, which never began, adds no frame.
    EXPECT_EQ(frames, (Frames{"[1Bvh][2Bvh]", "[1E^][2Sh]", "[3Bvh][2Sh]", "[3Mh][2C]"}));
}

TEST(InputQueue, MoreFingersThanSlotsDoNotBlockTheQueue) {
    std::vector<Event> events;
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        for (int finger = 0; finger < 14; ++finger)
            events.push_back(TouchEvent{finger, phase});
    // All 14 presses fit into one frame and all releases into the next; fingers without a slot
    // must not add frames.
    EXPECT_EQ(Play(events, [](const Input& input) { return Edges(input.touches.back().press); }), (Frames{"vh", "^"}));
}

TEST(OnScreenKeyboard, EditsItsSessionUntilThatEnds) {
    OnScreenKeyboard keyboard;
    EXPECT_EQ(keyboard.Open("none here"), nullptr);
    keyboard.SetSupported(true);

    const auto name = keyboard.Open("Zo");
    EXPECT_TRUE(keyboard.Consume(TextEvent{"ëö"}));
    // Removes the whole ö, which is two bytes in UTF-8, and leaves the ë.
    keyboard.Consume(KeyEvent{Key::Backspace, true});
    keyboard.Consume(KeyEvent{Key::Enter, true});
    EXPECT_FALSE(keyboard.Consume(TextEvent{"late"}));
    EXPECT_EQ(name->text, "Zoë");
    EXPECT_EQ(name->status, KeyboardStatus::Done);

    // A multi-line session takes Enter as a line break, where the one above ended with it.
    const auto story = keyboard.Open("", KeyboardLayout::Default, true);
    keyboard.Consume(KeyEvent{Key::Enter, true});
    auto other = keyboard.Open("");
    EXPECT_EQ(story->text, "\n");
    EXPECT_EQ(story->status, KeyboardStatus::LostFocus);

    // The caller's pointer keeps the session alive: once it is released, the keyboard consumes
    // nothing more.
    other.reset();
    EXPECT_FALSE(keyboard.Consume(TextEvent{"hidden"}));
}

} // namespace
} // namespace zentara::platform
