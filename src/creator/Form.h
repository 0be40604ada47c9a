#pragma once

#include "creator/Stepping.h"
#include "ui/Screen.h"
#include "ui/Styles.h"

#include <optional>
#include <string_view>

namespace zentara::creator {

/// Holds the tabs, beside the grid.
inline constexpr Rect PanelRect{812, 68, 456, 640};

inline constexpr Color SteelBlue = Rgb(22, 92, 126);
inline constexpr Color BoxFill = Rgb(2, 12, 21);

inline constexpr ui::Style CaptionStyle = ui::RankingHeaderStyle;
inline constexpr ui::Style SettingStyle = ui::PopupLabelStyle.WithSize(16);
inline constexpr ui::Style HintStyle = ui::ControlHintStyle;
inline constexpr ui::Style ValueStyle = ui::ControlHintStyle.WithSize(16).Bold().Wrapped(false).WithColor(ui::White);
inline constexpr ui::Style TextBoxStyle = HintStyle.Aligned(ui::Align::UpperLeft).FixedSize().Padded(7, 7, 5, 5);
inline constexpr ui::Style ToolStyle = ui::DifficultyButtonStyle;
inline constexpr ui::Style ActionStyle = ui::ButtonStyle.WithSize(16);

/// A value between a "−" and a "+".
struct StepperRects {
    Rect minus;
    Rect value;
    Rect plus;

    static constexpr StepperRects At(Vec2 position, Vec2 button, float valueWidth, float gap) {
        const Rect minus{position.x, position.y, button.x, button.y};
        const Rect value{minus.Right() + gap, position.y, valueWidth, button.y};
        return {minus, value, {value.Right() + gap, position.y, button.x, button.y}};
    }
};

/// One pass over the controls of a tab or popup, which so are listed only once. A pass either draws them, and then
/// none answers, or offers them a press, which the first one that it hits takes.
class Form {
public:
    explicit Form(ui::Gui& gui) : gui_(&gui) {}
    Form(Vec2 press, double time) : press_(press), time_(time) {}

    /// Null in a pass that does not draw.
    ui::Gui* Drawing() const { return gui_; }
    /// When the press came, in unscaled seconds.
    double Time() const { return time_; }

    void Window(Rect rect, float veilAlpha);
    void Frame(Rect rect, Color border, float corner = 4);
    void Label(Rect rect, std::string_view text, const ui::Style& style = CaptionStyle);

    /// True for the control that takes the press. This one draws nothing.
    bool Area(Rect rect);
    bool Button(Rect rect, std::string_view text, const ui::Style& style = ActionStyle, bool enabled = true);
    /// A tab, tool or list entry.
    bool Choice(Rect rect, std::string_view text, bool selected);
    bool TextBox(Rect rect, std::string_view text, bool multiLine, bool focused);

    /// -1 or 1 for the button that takes the press, else 0.
    int Stepper(const StepperRects& rects, std::string_view shown, bool enabled = true);
    /// Steps the number itself.
    void Stepper(const StepperRects& rects, std::string_view shown, int& number, StepRange range);

private:
    ui::Gui* gui_ = nullptr;
    std::optional<Vec2> press_;
    double time_ = 0;
};

/// A tab or popup that is made of a form.
class Panel : public ui::Screen {
public:
    void UpdateInput(ui::Input& input) override;
    void Draw(ui::Gui& gui) override;

protected:
    virtual void ListControls(Form& form) = 0;
};

/// A window over the creator. It is drawn, and takes the presses, while it is open.
class CreatorPopup : public Panel {
public:
    bool IsOpen() const { return open_; }
    virtual void Close() { open_ = false; }

protected:
    void Show() { open_ = true; }

private:
    bool open_ = false;
};

/// Tells the second of two quick clicks on one thing.
class DoubleClick {
public:
    bool Completes(int target, double time);
    void Forget() { target_.reset(); }

private:
    std::optional<int> target_;
    double time_ = 0;
};

/// The place `index` in a grid of equal rectangles that is filled row by row.
constexpr Rect GridSlot(Rect first, int index, int columns, Vec2 pitch) {
    const int row = index / columns;
    const int column = index % columns;
    return first.Moved(pitch.x * static_cast<float>(column), pitch.y * static_cast<float>(row));
}

} // namespace zentara::creator
