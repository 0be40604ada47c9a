/*
 * Carries out a pass over a list of controls, either drawing them or testing them against a press.
 * The Form constructor decides which: it sets gui_ or press_, not both. Controls draw when gui_ is
 * there and then ask Area for their answer, so what is drawn and what is hit share one rectangle.
 * Panel starts both kinds of pass through the same ListControls.
 */
#include "creator/Form.h"

#include "core/Text.h"
#include "creator/Texts.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::creator {
namespace {

constexpr int LongestBoxText = 480;
constexpr float AverageLetterWidth = 7;
constexpr double DoubleClickSeconds = 0.48;
constexpr float FrameThickness = 2;
constexpr ui::Style OneLineBoxStyle = HintStyle.Aligned(ui::Align::MiddleLeft).Wrapped(false).Padded(7, 7, 0, 0);

} // namespace

void Form::Window(Rect rect, float veilAlpha) {
    if (!gui_)
        return;
    gui_->DrawVeil(veilAlpha);
    gui_->DrawSignalWindowFrame(rect);
}

void Form::Frame(Rect rect, Color border, float corner) {
    if (gui_)
        gui_->DrawChamferedFrame(rect, BoxFill, border, FrameThickness, corner);
}

void Form::Label(Rect rect, std::string_view text, const ui::Style& style) {
    if (gui_)
        gui_->Label(rect, text, style);
}

bool Form::Area(Rect rect) {
    if (!press_ || !rect.Contains(*press_))
        return false;
    // Using up the press keeps a later control that overlaps this one from answering too.
    press_.reset();
    return true;
}

bool Form::Button(Rect rect, std::string_view text, const ui::Style& style, bool enabled) {
    if (gui_)
        gui_->Button(rect, text, style, enabled);
    // Area comes first so that a disabled button still uses up the press instead of letting it
    // through to a control listed after it.
    return Area(rect) && enabled;
}

bool Form::Choice(Rect rect, std::string_view text, bool selected) {
    // The negative inset grows the frame 2 units beyond the button on each side, and drawing it
    // first leaves the button on top.
    if (selected)
        Frame(rect.Inset(-FrameThickness), ui::Orange);
    return Button(rect, text, selected ? ui::DifficultySelectedStyle : ToolStyle);
}

bool Form::TextBox(Rect rect, std::string_view text, bool multiLine, bool focused) {
    Frame(rect, focused ? ui::Orange : SteelBlue);
    if (gui_ && multiLine) {
        // Clips 3 units inside the box, just clear of the frame, which is 2 thick.
        const auto clip = gui_->Clipped(rect.Inset(FrameThickness + 1));
        Label(rect, Abridged(text, LongestBoxText), TextBoxStyle);
    } else if (gui_) {
        // Cut first, so that a long line is not shrunk until nobody can read it.
        const int room = core::FloorToInt(rect.width / AverageLetterWidth);
        // A box 350 wide has room for 350 / 7 = 50 letters. Line breaks become spaces because this
        // box shows a single line.
        Label(rect, core::ReplaceAll(Abridged(text, room), "\n", " "), OneLineBoxStyle);
    }
    return Area(rect);
}

int Form::Stepper(const StepperRects& rects, std::string_view shown, bool enabled) {
    const bool down = Button(rects.minus, "−", ActionStyle, enabled);
    Label(rects.value, shown, ValueStyle);
    const bool up = Button(rects.plus, "+", ActionStyle, enabled);
    // Gives -1, 0 or 1. The two cannot both be true, since the first hit uses up the press.
    return up - down;
}

void Form::Stepper(const StepperRects& rects, std::string_view shown, int& number, StepRange range) {
    // With no press the number is left alone, so drawing never changes it.
    if (const int direction = Stepper(rects, shown))
        number = Stepped(number, direction, range);
}

void Panel::UpdateInput(ui::Input& input) {
    if (const auto press = input.PointerPress()) {
        Form form(*press, input.GetClock().UnscaledTime());
        ListControls(form);
    }
}

void Panel::Draw(ui::Gui& gui) {
    Form form(gui);
    ListControls(form);
}

bool DoubleClick::Completes(int target, double time) {
    // An empty target_ equals no number, so the first click after Forget does not complete. Clicks
    // 0.4 seconds apart on one target do, clicks 0.5 apart do not.
    const bool completes = target_ == target && time - time_ <= DoubleClickSeconds;
    target_ = target;
    time_ = time;
    return completes;
}

} // namespace zentara::creator
