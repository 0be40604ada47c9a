#pragma once

#include "core/Geometry.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace zentara::ui {

class Gui;
class Input;

enum class ScrollKeys : std::int32_t { Never, WhileHovered, Always };

/// How a ScrollArea moves. Distances are design pixels.
struct ScrollOptions {
    float wheelStep = 62;       ///< Per frame in which the wheel turns, however many notches it turns.
    bool wheelPerNotch = false; ///< The wheel then moves wheelStep for every notch, so a quick turn goes further.
    bool wheelAnywhere = false; ///< The wheel then moves it wherever the pointer is, as in a popup that has the screen.
    bool dragsContent = true;   ///< The content follows a pointer pressed on it. The bar always does.
    ScrollKeys keys = ScrollKeys::Never; ///< Up, Down, Page Up, Page Down, Home and End.
    float arrowSpeed = 310;              ///< Per second while an arrow key is held.
    float arrowStep = 0;                 ///< If set, an arrow key moves this far per press instead.
    float pageStep = 0;                  ///< Per press; if not set, four fifths of the viewport.
    bool alwaysShowsBar = true;
    bool sticksToEnd = false; ///< A view that is at the end stays there when the content grows.
    float gapAfterRows = 0;   ///< Free room below the last row of a list.
};

/// A window onto content that is higher than it, with a bar inside its right edge. Content coordinates start at
/// (0, 0) in the content's top-left corner. The content's height is the one it was last drawn with.
class ScrollArea {
public:
    /// The strip that content should leave free for the bar.
    static constexpr float BarWidth = 18;

    explicit ScrollArea(Rect viewport, ScrollOptions options = {});

    /// Wheel, keys, bar and drag.
    void Update(const Input& input);
    /// Where on the content the pointer went down in this frame.
    std::optional<Vec2> PressedAt(const Input& input) const;
    /// After Update: where on the content a press has just ended without having become a drag.
    std::optional<Vec2> TappedAt() const { return tap_; }
    /// Ends the drag that the pointer's press began, when that press was taken for something else.
    void LetGo() { grip_ = Grip::None; }

    /// Calls `drawContent` clipped to the viewport and in content coordinates, then draws the bar.
    void Draw(Gui& gui, float contentHeight, const std::function<void()>& drawContent);
    /// Draws a list of equal rows, calling `drawRow(index, top)` for those that can be seen.
    void DrawRows(Gui& gui, int count, float rowHeight, const std::function<void(int, float)>& drawRow);

    float Offset() const { return offset_; }
    float MaxOffset() const;
    bool IsAtEnd() const;
    void ScrollTo(float offset);
    void ScrollBy(float distance) { ScrollTo(offset_ + distance); }
    /// The end of the content as it is next drawn.
    void ScrollToEnd();
    /// Scrolls as little as needed to show that stretch of the content.
    void Reveal(float top, float bottom);

    Rect Viewport() const { return viewport_; }
    void SetViewport(Rect viewport);
    void SetOptions(ScrollOptions options) { options_ = options; }
    void SetContentHeight(float height);
    void SetRowCount(int count, float rowHeight);
    void SetKeys(ScrollKeys keys) { options_.keys = keys; }
    /// While not, as on a screen whose request is running, a press grips neither the content nor the bar; the
    /// wheel and the keys still scroll.
    void SetTakesPresses(bool takes) { takesPresses_ = takes; }

private:
    enum class Grip : std::int32_t { None, Content, Bar };

    void UpdateKeys(const Input& input);
    void UpdatePointer(const Input& input);
    void TakeGrip(Vec2 press);
    void Drag(Vec2 pointer);
    void DrawBar(Gui& gui) const;
    bool IsOnBar(Vec2 point) const;
    Vec2 ToContent(Vec2 point) const;
    Rect Track() const;
    Rect Thumb() const;

    Rect viewport_;
    ScrollOptions options_;
    float contentHeight_ = 0;
    float offset_ = 0;
    bool pinnedToEnd_ = false;
    bool takesPresses_ = true;

    Grip grip_ = Grip::None;
    Vec2 gripStart_;
    float lastPointerY_ = 0;
    float thumbGrip_ = 0; ///< How far below its top the thumb is held.
    bool hasDragged_ = false;
    std::int64_t lastUpdateFrame_ = 0;
    std::optional<Vec2> tap_;
};

} // namespace zentara::ui
