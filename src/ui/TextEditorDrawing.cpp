// The part of TextEditor that lays out and shows its text.

#include "platform/Fonts.h"
#include "ui/Gui.h"
#include "ui/TextEditing.h"
#include "ui/TextEditor.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zentara::ui {
namespace {

// Draws the editor's plate, placeholder, text and caret. Draw builds the string to show and hands
// it to DrawLine, which scrolls sideways, or DrawLines, which scrolls in a ScrollArea; both end in
// DrawTextAndCaret. Text box, caret and selection marks must all be computed from the same shown
// string, since marks make it longer than the stored text. The caretMoved_ flag has to survive
// until the lines are drawn, because it also decides whether to scroll.
constexpr double CaretShownShare = 0.55; ///< Of each second.
constexpr float CaretWidth = 1.5f;
constexpr float PlateEdge = 2;

struct SelectionMarks {
    std::string_view start;
    std::string_view end;
};

constexpr SelectionMarks MarksFor(Selecting selecting) {
    return selecting == Selecting::Range ? SelectionMarks{"▌", "▐"} : SelectionMarks{"[", "]"};
}

} // namespace

std::string TextEditor::DisplayText() const {
    // One asterisk stands for each byte, not each character, so byte positions in text_ also fit
    // the masked string.
    std::string shown = options_.masked ? std::string(text_.size(), '*') : text_;
    if (HasMarkedSelection()) {
        const TextRange range = TextSelectionRange(anchor_, cursor_);
        // The end mark goes in first: inserting at the start would shift every later byte and make
        // range.end wrong.
        shown.insert(range.end, MarksFor(options_.selecting).end);
        shown.insert(range.start, MarksFor(options_.selecting).start);
    }
    return shown;
}

void TextEditor::Draw(Gui& gui, std::string_view placeholder) {
    const auto enabled = gui.EnabledIf(enabled_);
    const Plate& plate = focused_ ? style_.activePlate : gui.IsHovered(rect_) ? style_.hoverPlate : style_.plate;
    Style hintStyle = style_.WithPlate(plate).WithColor(RankingMutedStyle.color).Wrapped(options_.multiLine);
    hintStyle.align = Format().alignment;
    // The label is drawn even when there is text, with nothing in it, because it also brings the
    // plate.
    gui.Label(rect_, text_.empty() ? placeholder : std::string_view(), hintStyle);

    // Restarting the blink at each move keeps the caret lit while the user types or moves it.
    if (caretMoved_)
        caretMovedAt_ = gui.Time();
    const auto clip = gui.Clipped(rect_.Inset(PlateEdge));
    if (options_.multiLine)
        DrawLines(gui, DisplayText());
    else
        DrawLine(gui, DisplayText());
    caretMoved_ = false;
}

void TextEditor::DrawLine(Gui& gui, std::string_view shown) {
    const auto local = gui.Translated(rect_.Position());
    const Rect area = style_.TextArea({0, 0, rect_.width, rect_.height});
    const Rect box = TextBox(gui.GetCanvas().GetFonts(), shown);

    const float caretX = focused_ ? CaretIn(gui, shown, box).x - area.x : 0;
    // Scrolls just far enough to show the caret. With an area 100 wide, text 250 wide and the
    // caret at 180, a scroll of 0 becomes 80. Without focus caretX is 0, which brings the text
    // back to its start. TextBox is never narrower than the area, so the last bound is not
    // negative.
    sideScroll_ = std::min(core::Clamp(sideScroll_, caretX - area.width, caretX), box.width - area.width);

    // The caret is centred on its position, so at either edge half of it lies outside the text
    // area and would be cut.
    const auto clip = gui.Clipped({area.x - CaretWidth, 0, area.width + 2 * CaretWidth, rect_.height});
    DrawTextAndCaret(gui, shown, box.Moved(-sideScroll_, 0));
}

void TextEditor::DrawLines(Gui& gui, std::string_view shown) {
    const Rect box = TextBox(gui.GetCanvas().GetFonts(), shown);
    const float contentHeight = box.Bottom() + style_.padding.bottom;
    // A one-time request that wins over revealing the caret; the exchange clears it.
    if (std::exchange(showsEnd_, false)) {
        scroll_.ScrollToEnd();
    } else if (caretMoved_) {
        const Rect caret = CaretIn(gui, shown, box);
        scroll_.SetContentHeight(contentHeight);
        scroll_.Reveal(caret.y - style_.padding.top, caret.Bottom() + style_.padding.bottom);
    }
    scroll_.Draw(gui, contentHeight, [&] { DrawTextAndCaret(gui, shown, box); });
}

void TextEditor::DrawTextAndCaret(Gui& gui, std::string_view shown, Rect box) {
    const auto dimmed = gui.DimmedIfDisabled();
    if (!shown.empty())
        gui.GetCanvas().DrawText(box, shown, Format(), style_.color);

    const double phase = std::fmod(gui.Time() - caretMovedAt_, 1.0);
    const bool lit = !options_.caretBlinks || phase < CaretShownShare;
    if (focused_ && !HasMarkedSelection() && gui.IsEnabled()) {
        // Asks for a new picture when the caret next switches: at phase 0.2 in 0.35 s, at phase
        // 0.7 in 0.3 s.
        if (options_.caretBlinks)
            gui.GetCanvas().ChangesIn(lit ? CaretShownShare - phase : 1 - phase);
    }
    if (focused_ && lit && !HasMarkedSelection() && gui.IsEnabled()) {
        const Rect caret = CaretIn(gui, shown, box);
        gui.DrawSolidRect({caret.x - CaretWidth / 2, caret.y, CaretWidth, caret.height}, style_.color);
    }
}

Rect TextEditor::CaretIn(Gui& gui, std::string_view shown, Rect box) const {
    const bool behindMarks = HasMarkedSelection() && cursor_ > *anchor_;
    // A cursor at the selection's end belongs behind both marks, so their bytes are added. With 10
    // bytes of text, two marks of 3 bytes and the cursor at 6, the index is 12.
    const std::size_t index = behindMarks ? cursor_ + shown.size() - text_.size() : ShownCaret();
    return gui.GetCanvas().GetFonts().CaretAt(shown, Format(), box, index);
}

platform::TextFormat TextEditor::Format() const {
    platform::TextFormat format = style_.Rich(false).Wrapped(options_.multiLine).Format();
    if (options_.multiLine)
        format.alignment = Align::UpperLeft;
    return format;
}

/// Where the text is laid out, from the field's corner and before scrolling.
Rect TextEditor::TextBox(platform::Fonts& fonts, std::string_view text) const {
    Rect box = style_.TextArea({0, 0, rect_.width, rect_.height});
    if (options_.multiLine) {
        box.width = std::min(box.width, rect_.width - ScrollArea::BarWidth - box.x);
        // Measured after the width has been narrowed for the scroll bar, as the width decides
        // where lines wrap.
        box.height = fonts.MeasureHeight(text, Format(), box.width);
    } else {
        box.width = std::max(box.width, fonts.Measure(text, Format()).x);
    }
    return box;
}

} // namespace zentara::ui
