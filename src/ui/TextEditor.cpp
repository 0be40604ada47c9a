/*
 * Turns keys, presses, pasted text and the on-screen keyboard into edits of one text with a caret
 * and an optional anchor. Update handles the pointer first, then the on-screen keyboard, then the
 * keys if the editor still has the focus. Typing, pasting, inserting and deleting pass through
 * ReplaceSelection, which applies the filter and the limit and ends in Store; the on-screen
 * keyboard's text goes to Store directly. Caret and anchor are byte offsets that must stay within
 * the text, while limits and lengths count 16-bit units.
 */
#include "ui/TextEditor.h"

#include "core/Text.h"
#include "platform/Clipboard.h"
#include "platform/Fonts.h"
#include "ui/FocusGroup.h"
#include "ui/Input.h"
#include "ui/TextEditing.h"

#include <algorithm>
#include <utility>

namespace zentara::ui {

using platform::KeyboardStatus;

namespace {

constexpr int PageLength = 1000;

/// Several lines keep their tabs and their line ends, as line feeds; all other control characters go.
std::string WithoutControls(std::string_view text, bool multiLine) {
    // Pairs are replaced before single carriage returns; the other way round "a\r\nb" would get
    // two line feeds.
    std::u32string characters = core::ToUtf32(core::ReplaceAll(core::ReplaceAll(text, "\r\n", "\n"), "\r", "\n"));
    std::erase_if(characters, [multiLine](char32_t character) {
        return core::IsControl(character) && !(multiLine && (character == '\n' || character == '\t'));
    });
    return core::ToUtf8(characters);
}

// Calling an empty std::function throws, so a listener that was not set is skipped.
void Notify(const std::function<void()>& listener) {
    if (listener)
        listener();
}

} // namespace

// The scroll area reads the member, as the parameter has been moved from by then. That needs
// options_ to be declared before scroll_.
TextEditor::TextEditor(Rect rect, const Style& style, TextEditorOptions options)
    : rect_(rect), style_(style), options_(std::move(options)),
      scroll_(rect, {.wheelStep = options_.wheelStep, .alwaysShowsBar = false}) {}

void TextEditor::Update(const Input& input) {
    if (!enabled_)
        return;
    // The pointer comes first so that a press which gives the focus opens the on-screen keyboard
    // in the same update. Either call can also end the focus, which is why it is tested after
    // both.
    UpdatePointer(input);
    UpdateOnScreenKeyboard(input);
    if (!focused_)
        return;

    if (options_.editsAtEnd) {
        KeepCaretAtEnd();
    } else {
        if (input.Ctrl())
            UpdateShortcuts(input);
        UpdateMovement(input);
        UpdatePageKeys(input);
    }
    UpdateDeletion(input);
    if (input.EnterPressed())
        PressEnter();
    else if (options_.tabBlurs && input.Pressed(Key::Tab))
        Blur();
}

// Control characters are dropped, as Enter, Tab and Backspace take effect through Update.
void TextEditor::Type(char32_t character) {
    if (!focused_ || !enabled_ || core::IsControl(character))
        return;
    if (options_.editsAtEnd)
        KeepCaretAtEnd();
    ReplaceSelection(core::ToUtf8(character), options_.limit);
}

int TextEditor::Length() const {
    return core::Utf16Length(text_);
}

// Bypasses filter, limit and listeners. An open on-screen keyboard gets the new text too, or the
// next update would take its old text for an edit.
void TextEditor::SetText(std::string_view text) {
    text_ = core::SanitizeUtf8(text);
    cursor_ = text_.size();
    anchor_.reset();
    scroll_.ScrollTo(0);
    caretMoved_ = false;
    showsEnd_ = false;
    if (keyboard_)
        keyboard_->text = text_;
}

// Can be called every frame: an equal text leaves caret, selection and view alone.
void TextEditor::Follow(std::string_view text) {
    if (text != text_)
        SetText(text);
}

void TextEditor::Insert(std::string_view text) {
    ReplaceSelection(text, InsertLimit());
}

int TextEditor::Room() const {
    // The selection counts as free because an insert replaces it: with a limit of 10, 8 units of
    // text and 3 of them selected, there is room for 5.
    return std::max(0, InsertLimit() - (Length() - core::Utf16Length(Selection())));
}

void TextEditor::Focus() {
    FocusQuietly();
    wantsKeyboard_ = true;
    if (options_.selectsAllOnFocus)
        SelectAll();
    else
        MoveCursor(text_.size(), false);
    // Overrides what MoveCursor has just set, so that focusing several lines does not count as a
    // move of the caret.
    caretMoved_ = !options_.multiLine;
}

void TextEditor::FocusQuietly() {
    // The group lets go of its focus before this editor takes it. An editor that already has it
    // skips this and is not blurred by its own press.
    if (group_ && !focused_)
        group_->Blur();
    focused_ = true;
}

void TextEditor::Blur() {
    anchor_.reset();
    wantsKeyboard_ = false;
    keyboard_.reset();
    // The flag is cleared before the listener runs, so a listener that calls Blur again is not
    // notified twice.
    if (std::exchange(focused_, false))
        Notify(options_.onBlur);
}

void TextEditor::SetRect(Rect rect) {
    rect_ = rect;
    scroll_.SetViewport(rect);
}

int TextEditor::CursorPosition() const {
    return core::Utf16Length(std::string_view(text_).substr(0, cursor_));
}

void TextEditor::PlaceCursor(int position) {
    cursor_ = core::ByteOffset(text_, position);
    anchor_.reset();
}

// Points into the text and is invalid after the next edit.
std::string_view TextEditor::Selection() const {
    return SelectedText(text_, anchor_, cursor_, false);
}

void TextEditor::UpdatePointer(const Input& input) {
    if (options_.multiLine)
        scroll_.Update(input);

    const auto press = input.PointerPress();
    if (press && !rect_.Contains(*press) && options_.blursOnOutsidePress)
        Blur();
    const auto pressOnText = scroll_.PressedAt(input);
    if (!pressOnText)
        return;

    // Worked out before Focus changes the flag. With both options on, the first press selects all
    // and the next one sets the caret.
    const bool selectsAll = options_.selectsAllOnFocus && !(focused_ && options_.pressSetsCaret);
    Focus();
    // A masked text shows asterisks, whose widths say nothing about the real characters, so the
    // caret stays where Focus put it.
    if (options_.pressSetsCaret && !selectsAll && !options_.masked) {
        const Rect box = TextBox(input.GetFonts(), text_).Moved(-sideScroll_, 0);
        MoveCursor(input.GetFonts().IndexAt(text_, Format(), box, *pressOnText), false);
    }
}

void TextEditor::UpdateOnScreenKeyboard(const Input& input) {
    // The request is used up here, so one call to Focus opens one session.
    if (std::exchange(wantsKeyboard_, false))
        keyboard_ = input.GetKeyboard().Open(text_, options_.layout, options_.multiLine);
    if (!keyboard_)
        return;

    // Kept in a local because Store may run a listener that blurs the editor and so releases the
    // session.
    const KeyboardStatus status = keyboard_->status;
    if (keyboard_->text != text_) {
        const std::string allowed = Filtered(WithoutControls(keyboard_->text, options_.multiLine));
        // A text already over the limit is not cut down to it: with a limit of 10 and 14 units
        // present, up to 14 are kept.
        const std::string typed = core::Truncate(allowed, std::max(InsertLimit(), Length()));
        Store(typed, typed.size());
    }
    if (status == KeyboardStatus::Visible)
        return;

    // The last text has been stored by now, so the session can go before Enter or Blur runs the
    // listeners.
    keyboard_.reset();
    if (status == KeyboardStatus::Done && options_.enter == EnterKey::BlurAndSubmit)
        PressEnter();
    else if (options_.blursWithKeyboard)
        Blur();
}

// At most one shortcut acts in an update. Pasting keeps to the typing limit even where Insert may
// exceed it.
void TextEditor::UpdateShortcuts(const Input& input) {
    if (input.Pressed(Key::A) && options_.selecting != Selecting::None)
        SelectAll();
    else if (input.Pressed(Key::C))
        Copy(input, false);
    else if (input.Pressed(Key::X) && options_.cuts)
        Copy(input, true);
    else if (input.Pressed(Key::V))
        ReplaceSelection(input.GetClipboard().Text(), options_.limit);
}

void TextEditor::UpdateMovement(const Input& input) {
    const bool ranges = options_.selecting == Selecting::Range;
    const bool jumps = ranges && input.Ctrl();
    const bool selecting = ranges && input.Shift();
    // Focus selects all with the caret at the end, so a plain Left in "hello" would go to 4; this
    // case sends it to 0.
    const bool leavesAllAtStart = HasSelection() && !ranges && options_.leftLeavesAllAtStart;
    const bool movesFreely = !options_.leftAndRightOnly;
    // In a single line Up and Down do nothing, unless Ctrl turns them into paragraph jumps.
    const bool movesByLine = movesFreely && (jumps || options_.multiLine);

    if ((movesFreely && input.Pressed(Key::Home)) || (leavesAllAtStart && input.Pressed(Key::Left)))
        MoveCursor(0, selecting);
    else if (movesFreely && input.Pressed(Key::End))
        MoveCursor(text_.size(), selecting);
    else if (input.PressedOrRepeated(Key::Left))
        MoveCursor((jumps ? PreviousWordBoundary : PreviousCharacterBoundary)(text_, cursor_), selecting);
    else if (input.PressedOrRepeated(Key::Right))
        MoveCursor((jumps ? NextWordBoundary : NextCharacterBoundary)(text_, cursor_), selecting);
    else if (input.PressedOrRepeated(Key::Up) && movesByLine)
        MoveCursor((jumps ? PreviousParagraphBoundary : PositionInLineAbove)(text_, cursor_), selecting);
    else if (input.PressedOrRepeated(Key::Down) && movesByLine)
        MoveCursor((jumps ? NextParagraphBoundary : PositionInLineBelow)(text_, cursor_), selecting);
}

void TextEditor::UpdatePageKeys(const Input& input) {
    // A page is a long way: it takes a press of its own, not the keyboard's repeat.
    const int pages = input.Pressed(Key::PageDown) - input.Pressed(Key::PageUp);
    // Both page keys pressed together cancel out.
    if (pages == 0 || options_.pageScroll <= 0)
        return;
    MoveCursor(core::ByteOffset(text_, CursorPosition() + pages * PageLength), input.Shift());
    scroll_.ScrollBy(static_cast<float>(pages) * options_.pageScroll);
}

void TextEditor::UpdateDeletion(const Input& input) {
    const bool erases = input.PressedOrRepeated(Key::Backspace);
    if (!erases && !input.PressedOrRepeated(Key::Delete))
        return;
    // Without a caret, Delete too takes the character before it, at the end.
    const bool backwards = erases || options_.editsAtEnd;
    // With nothing selected, the anchor is set on the far side of the character or word, which is
    // then removed like any selection. At the text's edge the range is empty and nothing is
    // removed.
    if (!HasSelection()) {
        const bool byWord = options_.selecting == Selecting::Range && input.Ctrl() && !options_.editsAtEnd;
        const auto previous = byWord ? PreviousWordBoundary : PreviousCharacterBoundary;
        const auto next = byWord ? NextWordBoundary : NextCharacterBoundary;
        anchor_ = (backwards ? previous : next)(text_, cursor_);
    }
    ReplaceSelection({}, options_.limit);
}

void TextEditor::PressEnter() {
    switch (options_.enter) {
    case EnterKey::Usual:
    case EnterKey::NewLineOrBlur:
        // A full multi-line editor ignores Enter under Usual and loses the focus under
        // NewLineOrBlur.
        if (options_.multiLine && Room() > 0)
            Insert("\n");
        else if (!options_.multiLine || options_.enter == EnterKey::NewLineOrBlur)
            Blur();
        break;
    // The focus ends first, so onBlur runs before onSubmit and a submit listener may focus the
    // editor again.
    case EnterKey::BlurAndSubmit: Blur(); [[fallthrough]];
    case EnterKey::Submit: Notify(options_.onSubmit); break;
    case EnterKey::Ignored: break;
    }
}

void TextEditor::Copy(const Input& input, bool cut) {
    const bool takesWhole = options_.copying == Copying::SelectionOrWhole;
    const std::string_view copied = SelectedText(text_, anchor_, cursor_, takesWhole);
    const bool mayEmpty = options_.copying == Copying::SelectionOrEmpty;
    if (options_.copying == Copying::None || options_.masked || (copied.empty() && !mayEmpty))
        return;
    // Must come before the removal, since the copied view points into the text that is about to
    // change.
    input.GetClipboard().SetText(copied);
    if (!cut || copied.empty())
        return;
    // Reached when the whole text was copied without a selection; selecting it makes the cut
    // remove just what was copied.
    if (!HasSelection())
        SelectAll();
    ReplaceSelection({}, options_.limit);
}

void TextEditor::KeepCaretAtEnd() {
    cursor_ = text_.size();
    anchor_.reset();
}

bool TextEditor::HasSelection() const {
    return HasTextSelection(anchor_, cursor_);
}

void TextEditor::SelectAll() {
    anchor_ = 0;
    cursor_ = text_.size();
}

void TextEditor::MoveCursor(std::size_t target, bool selecting) {
    // The anchor is set before the caret moves, as a new selection starts at the old caret.
    // Shift+Left from 5 gives anchor 5 and caret 4; the next one keeps 5 and goes to 3.
    anchor_ = selecting ? std::optional(anchor_.value_or(cursor_)) : std::nullopt;
    cursor_ = std::min(target, text_.size());
    caretMoved_ = true;
}

/// The limit for everything but typing and pasting.
int TextEditor::InsertLimit() const {
    return options_.limitsOnlyTyping ? std::numeric_limits<int>::max() : options_.limit;
}

std::string TextEditor::Filtered(std::string text) const {
    return options_.filter ? options_.filter(text) : text;
}

void TextEditor::ReplaceSelection(std::string_view inserted, int limit) {
    const TextRange range = TextSelectionRange(anchor_, cursor_);
    const std::string before = text_.substr(0, range.start);
    const std::string after = text_.substr(range.end);

    // The limit cuts only what is new, even in a text that was too long already.
    const int headLimit = std::max(core::Utf16Length(before), limit - core::Utf16Length(after));
    // With a limit of 10, 4 units before and 3 after the selection, the head may have 7, so 3 of 5
    // inserted units fit.
    const std::string head =
        core::Truncate(Filtered(before + WithoutControls(inserted, options_.multiLine)), headLimit);
    // If nothing of the insert is accepted, the selection stays instead of being deleted. A
    // deletion inserts nothing and passes.
    const bool allRefused = !inserted.empty() && head == before;
    if (allRefused)
        return;
    // The filter runs again on the joined text, as two allowed parts may not be allowed together.
    // The caret goes after the insert, and MoveCursor clamps it if the filter shortened the text.
    Store(Filtered(head + after), head.size());
    showsEnd_ = showsEnd_ || (options_.insertShowsEnd && !inserted.empty());
}

void TextEditor::Store(std::string text, std::size_t cursor) {
    const bool changed = text != text_;
    text_ = std::move(text);
    MoveCursor(cursor, false);
    if (keyboard_)
        keyboard_->text = text_;
    // Comes last, so the listener sees the new text and caret. An edit that gives the same text
    // still moves the caret but is not reported.
    if (changed)
        Notify(options_.onChange);
}

} // namespace zentara::ui
