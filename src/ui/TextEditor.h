#pragma once

#include "platform/OnScreenKeyboard.h"
#include "ui/ScrollArea.h"
#include "ui/Styles.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zentara::platform {
class Fonts;
}

namespace zentara::ui {

class FocusGroup;

enum class Selecting : std::int32_t {
    Range, ///< Ctrl+A, Shift with any move, and jumps by word and paragraph. Shown between ▌ and ▐.
    All,   ///< Ctrl+A only. Shown in brackets.
    None,
};

enum class Copying : std::int32_t {
    Selection,        ///< Without one the clipboard stays as it is.
    SelectionOrEmpty, ///< Without one the clipboard is emptied.
    SelectionOrWhole, ///< Without one the whole text is copied or cut.
    None,
};

enum class EnterKey : std::int32_t {
    Usual,         ///< A new line in a multi-line editor; ends the editing of a single line.
    NewLineOrBlur, ///< Also ends the editing of a multi-line editor that is full.
    Submit,
    BlurAndSubmit, ///< So does the on-screen keyboard's Done.
    Ignored,
};

struct TextEditorOptions {
    int limit = std::numeric_limits<int>::max(); ///< In 16-bit units.
    bool multiLine = false;
    Selecting selecting = Selecting::Range;
    bool selectsAllOnFocus = false;
    bool marksSelection = true; ///< Otherwise a selection looks like none, and the caret stays in sight.
    Copying copying = Copying::Selection;
    bool cuts = true;
    bool masked = false; ///< For a secret: it shows as asterisks and cannot be copied out.
    EnterKey enter = EnterKey::Usual;
    bool tabBlurs = false;
    bool blursOnOutsidePress = true;
    bool blursWithKeyboard = true; ///< When the on-screen keyboard closes.
    bool pressSetsCaret = true;    ///< Otherwise a press puts it at the end.
    bool caretBlinks = true;
    bool limitsOnlyTyping = false; ///< Enter, Insert and the on-screen keyboard may then exceed the limit.
    float pageScroll = 0;          ///< If set, the page keys move the caret 1000 characters and the view this far.
    float wheelStep = 62;          ///< How far the wheel moves the view of several lines.
    bool leftAndRightOnly = false; ///< The caret then moves by Left and Right alone, with no Home, End, Up or Down.
    /// With all selected, Left then puts the caret at the start rather than one back from the end.
    bool leftLeavesAllAtStart = false;
    /// No caret: typing adds to the end, Backspace and Delete take the last character, and nothing moves, selects
    /// or pastes.
    bool editsAtEnd = false;
    bool insertShowsEnd = false; ///< Typing and pasting then scroll the view to the end of the text, not to the caret.
    platform::KeyboardLayout layout = platform::KeyboardLayout::Default;

    /// Takes the text that an edit would give and returns what of it is allowed.
    std::function<std::string(std::string_view)> filter;
    /// After every edit by the player and every Insert, but not after SetText.
    std::function<void()> onChange;
    std::function<void()> onSubmit;
    /// Whenever the focus is lost.
    std::function<void()> onBlur;
};

/// A text field of one or many lines that holds its text. No edit splits a character, tags show as typed, and the
/// view follows the caret. Several editors on one screen belong in a FocusGroup.
class TextEditor {
public:
    TextEditor(Rect rect, const Style& style, TextEditorOptions options = {});
    TextEditor(const TextEditor&) = delete;
    TextEditor& operator=(const TextEditor&) = delete;

    /// Keys, clipboard, on-screen keyboard, presses and scrolling.
    void Update(const Input& input);
    /// For the screen's OnTextInput; ignored without the focus.
    void Type(char32_t character);
    /// The style's plate, then the text or else the placeholder.
    void Draw(Gui& gui, std::string_view placeholder = {});

    const std::string& Text() const { return text_; }
    /// In 16-bit units.
    int Length() const;
    /// Takes the text as it is, with the caret at its end and the view at its start.
    void SetText(std::string_view text);
    /// For a text that is kept elsewhere and may be changed there: SetText, unless it is the same.
    void Follow(std::string_view text);
    /// Replaces the selection with as much of the text as there is room for.
    void Insert(std::string_view text);
    /// How many 16-bit units an Insert has room for.
    int Room() const;

    bool IsFocused() const { return focused_; }
    /// Puts the caret at the end or selects all, and calls up the on-screen keyboard.
    void Focus();
    /// The focus and nothing else: caret and selection stay, and no on-screen keyboard opens.
    void FocusQuietly();
    void Blur();

    /// A disabled editor is dimmed and takes no input, but keeps the focus.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }
    Rect GetRect() const { return rect_; }
    void SetRect(Rect rect);

    /// A byte offset into the text.
    std::size_t Cursor() const { return cursor_; }
    /// The caret's position in 16-bit units.
    int CursorPosition() const;
    /// Puts the caret there, or at the end of a shorter text, and leaves the view where it is.
    void PlaceCursor(int position);
    std::string_view Selection() const;
    /// The text with the selection's marks.
    std::string DisplayText() const;

private:
    friend class FocusGroup;

    void UpdateOnScreenKeyboard(const Input& input);
    void UpdatePointer(const Input& input);
    void UpdateShortcuts(const Input& input);
    void UpdateMovement(const Input& input);
    void UpdatePageKeys(const Input& input);
    void UpdateDeletion(const Input& input);
    void PressEnter();
    void Copy(const Input& input, bool cut);

    /// For an editor without a caret, whatever a press or a caller did to it.
    void KeepCaretAtEnd();
    bool HasSelection() const;
    bool HasMarkedSelection() const { return options_.marksSelection && HasSelection(); }
    void SelectAll();
    void MoveCursor(std::size_t target, bool selecting);
    int InsertLimit() const;
    std::string Filtered(std::string text) const;
    void ReplaceSelection(std::string_view inserted, int limit);
    void Store(std::string text, std::size_t cursor);

    platform::TextFormat Format() const;
    Rect TextBox(platform::Fonts& fonts, std::string_view text) const;
    void DrawLine(Gui& gui, std::string_view shown);
    void DrawLines(Gui& gui, std::string_view shown);
    Rect CaretIn(Gui& gui, std::string_view shown, Rect box) const;
    void DrawTextAndCaret(Gui& gui, std::string_view shown, Rect box);

    Rect rect_;
    Style style_;
    TextEditorOptions options_;
    FocusGroup* group_ = nullptr;

    std::string text_;
    std::size_t cursor_ = 0;
    std::optional<std::size_t> anchor_;
    bool focused_ = false;
    bool enabled_ = true;

    bool wantsKeyboard_ = false;
    std::shared_ptr<platform::KeyboardSession> keyboard_;

    ScrollArea scroll_;
    float sideScroll_ = 0;
    bool caretMoved_ = false;
    bool showsEnd_ = false;
    double caretMovedAt_ = 0;
};

} // namespace zentara::ui
