/*
 * Works two text editors through keys, mouse, clipboard and touch keyboard, and checks the text,
 * the caret, the selection marks and the callbacks. Form is the screen under test: it passes input
 * and typed characters to a focus group, which hands them to the editor with the focus. Form
 * focuses the first editor before the first frame, so a test can type at once, with the caret at
 * the end of the starting text. The boundary functions work in byte offsets, while limits count
 * UTF-16 units.
 */
#include "ui/TextEditor.h"

#include "core/Text.h"
#include "support/screen/ScreenDriver.h"
#include "ui/FocusGroup.h"
#include "ui/TextEditing.h"

#include <gtest/gtest.h>

#include <limits>

namespace zentara::ui {
namespace {

constexpr Rect FirstRect{100, 100, 300, 80};
constexpr Rect SecondRect{100, 300, 300, 40};
constexpr Vec2 Elsewhere{900, 600};

/// Two editors; the first has the options, the text and the focus.
struct Form final : Screen {
    explicit Form(TextEditorOptions options = {}, std::string_view text = {})
        : first(FirstRect, TextFieldStyle, std::move(options)) {
        first.SetText(text);
        first.Focus();
        driver.Show(*this);
    }

    void UpdateInput(Input& input) override { fields.Update(input); }
    void OnTextInput(char32_t character) override { fields.Type(character); }
    void Draw(Gui& gui) override {
        first.Draw(gui);
        second.Draw(gui, "Name");
    }

    void Ctrl(Key key) { driver.Press(key, {Key::LeftCtrl}); }
    void Shift(Key key) { driver.Press(key, {Key::LeftShift}); }
    platform::Clipboard& Clipboard() { return driver.GetPlatform().GetClipboard(); }
    void Paste(std::string_view text) {
        Clipboard().SetText(text);
        Ctrl(Key::V);
    }

    TextEditor first;
    TextEditor second{SecondRect, TextFieldStyle};
    // Holds pointers to the two editors, which are declared above it and so outlive it.
    FocusGroup fields{&first, &second};
    support::ScreenDriver driver;
};

// Works on whole characters, so that one of several bytes is kept or dropped as one: a-b becomes
// AB.
std::string JoinCode(std::string_view text) {
    std::u32string code = core::ToUtf32(core::ToUpper(text));
    std::erase_if(code, std::not_fn(core::IsLetterOrDigit));
    return core::ToUtf8(code);
}

TEST(TextEditing, FindsBoundaries) {
    struct Case {
        std::size_t (*move)(std::string_view, std::size_t);
        std::string_view text;
        std::size_t from;
        std::size_t expected;
    };
    // Offsets are bytes. Here gamma starts at 12 and the text ends at 17; a start of 99 counts as
    // the end. In the case with the no-break space, that space takes bytes 1 and 2, so the last
    // word starts at 3.
    constexpr std::string_view Words = "alpha beta  gamma";
    constexpr std::string_view Paragraphs = "abc\n\ndef\n\nghijk";
    // Moves between lines keep the column in characters: byte 9 is column 2 of abc, and column 2
    // of the line above is byte 4, as ä and ö take two bytes each. A shorter line stops the caret
    // at its end, so column 3 of abcd leads to 6, behind the x. Without a line above or below, the
    // caret goes to the start or the end of the text.
    const Case cases[] = {
        {PreviousWordBoundary, Words, 12, 6},
        {PreviousWordBoundary, Words, 99, 12},
        {PreviousWordBoundary, "a\u00A0ü", 5, 3},
        {NextWordBoundary, Words, 2, 6},
        {NextWordBoundary, Words, 99, 17},
        {PreviousParagraphBoundary, Paragraphs, 15, 10},
        {PreviousParagraphBoundary, Paragraphs, 10, 5},
        {PreviousParagraphBoundary, Paragraphs, 5, 0},
        {PreviousParagraphBoundary, "\n\nab", 2, 2},
        {PreviousParagraphBoundary, "a\n\n\nb", 4, 0},
        {NextParagraphBoundary, Paragraphs, 0, 5},
        {NextParagraphBoundary, Paragraphs, 10, 15},
        {PositionInLineAbove, "äöü\nabc", 9, 4},
        {PositionInLineAbove, "abc", 2, 0},
        {PositionInLineAbove, "\nabc", 3, 0},
        {PositionInLineBelow, "abcd\nx\nlong", 3, 6},
        {PositionInLineBelow, "abc", 1, 3},
    };
    for (const Case& test : cases)
        EXPECT_EQ(test.move(test.text, test.from), test.expected) << test.text << " from " << test.from;
}

TEST(TextEditor, CountsSixteenBitUnitsAndNeverSplitsACharacter) {
    Form form({.limit = 5}, "ä");
    // The ä takes one unit and an emoji two, so the paste fills 1 + 2 + 1 = 4 of 5 and the second
    // emoji is left out whole. With one unit free the typed emoji is refused too, but the x after
    // it still fits.
    form.Paste("😀b😀");
    EXPECT_EQ(form.first.Text(), "ä😀b");
    form.driver.Press(Key::Left);
    form.driver.Press(Key::Left);
    form.driver.Type("😀xy");
    EXPECT_EQ(form.first.Text(), "äx😀b");
    form.driver.Press(Key::Delete);
    form.driver.Press(Key::Left);
    form.driver.Press(Key::Backspace);
    form.driver.Press(Key::Backspace);
    EXPECT_EQ(form.first.Text(), "xb");
}

TEST(TextEditor, ATextBeyondTheLimitLosesNothing) {
    // SetText does not cut to the limit. While the text is too long, typing adds nothing, but
    // deleting still works, here on the e left of the caret.
    Form form({.limit = 3}, "abcdef");
    form.driver.Type("x");
    form.driver.Press(Key::Left);
    form.driver.Press(Key::Backspace);
    EXPECT_EQ(form.first.Text(), "abcdf");

    form.driver.BecomeTouchDevice();
    form.driver.Tap(FirstRect);
    form.driver.Type("x");
    EXPECT_EQ(form.first.Text(), "abcdf");
}

TEST(TextEditor, SelectsCutsAndReplacesRanges) {
    Form form({.limit = 13}, "one two three");
    form.Ctrl(Key::Left);
    form.driver.Press(Key::Left, {Key::LeftCtrl, Key::LeftShift});
    EXPECT_TRUE(form.driver.Shows("one ▌two ▐three")) << form.driver.AllText();
    form.Ctrl(Key::X);
    form.driver.Press(Key::Home);
    // Copying without a selection leaves the clipboard alone, so the paste still brings the word
    // that was cut.
    form.Ctrl(Key::C);
    form.Ctrl(Key::V);
    EXPECT_EQ(form.first.Text(), "two one three");

    // The text is at its limit of 13, yet the typed word goes in, because the nine selected
    // characters are removed first.
    form.Shift(Key::End);
    form.driver.Type("six");
    form.Ctrl(Key::Backspace);
    EXPECT_EQ(form.first.Text(), "two ");

    form.Ctrl(Key::A);
    form.first.SetText("x");
    form.driver.Type("y");
    EXPECT_EQ(form.first.Text(), "xy");
}

TEST(TextEditor, SimplerKindsSelectAllOrNothing) {
    for (const bool leftGoesToStart : {true, false}) {
        Form all({.selecting = Selecting::All,
                  .selectsAllOnFocus = true,
                  .copying = Copying::SelectionOrWhole,
                  .leftLeavesAllAtStart = leftGoesToStart},
                 "abc");
        EXPECT_EQ(all.first.DisplayText(), "[abc]");
        // The first Left goes to 0 or to 2, depending on the option, and the second to 0 or 1.
        // Shift selects nothing in this kind, so Right just moves the caret to 1 or 2, where the
        // hyphen goes in.
        all.driver.Press(Key::Left);
        all.driver.Press(Key::Left);
        all.Shift(Key::Right);
        all.driver.Type("-");
        all.Ctrl(Key::X);
        EXPECT_EQ(all.Clipboard().Text(), leftGoesToStart ? "a-bc" : "ab-c");
        EXPECT_EQ(all.first.Text(), "");
    }

    Form unmarked({.selecting = Selecting::All, .marksSelection = false}, "abc");
    unmarked.Ctrl(Key::A);
    EXPECT_EQ(unmarked.first.DisplayText(), "abc");
    unmarked.driver.Type("d");
    EXPECT_EQ(unmarked.first.Text(), "d");

    Form none({.selecting = Selecting::None, .copying = Copying::None}, "abc");
    none.Ctrl(Key::A);
    none.Ctrl(Key::X);
    none.driver.Type("d");
    EXPECT_EQ(none.first.Text(), "abcd");
}

TEST(TextEditor, LeftAndRightAfterSelectingAllGoFromTheEndOrFromTheKeptCaret) {
    struct Case {
        bool keepsCaret;
        Key key;
        const char* result;
    };
    for (const auto& [keepsCaret, key, result] : {Case{false, Key::Left, "abcxd"}, Case{false, Key::Right, "abcdx"},
                                                  Case{true, Key::Left, "xabcd"}, Case{true, Key::Right, "abxcd"}}) {
        // The caret is at 1 when everything is selected. If it is kept, Left and Right go to 0 and
        // 2; otherwise they start from the end at 4, so that Left goes to 3 and Right stays.
        Form form({.selecting = Selecting::All, .selectAllKeepsCaret = keepsCaret}, "abcd");
        form.driver.Press(Key::Home);
        form.driver.Press(Key::Right);
        form.Ctrl(Key::A);
        form.driver.Press(key);
        form.driver.Type("x");
        EXPECT_EQ(form.first.Text(), result) << keepsCaret;
    }
}

TEST(TextEditor, CopyingWithoutASelectionFollowsTheOptions) {
    struct Case {
        Copying copying;
        std::string_view clipboard;
        std::string_view text;
    };
    // With nothing selected, SelectionOrEmpty makes the cut empty the clipboard but not the text,
    // while SelectionOrWhole takes the whole text away.
    for (const Case& test : {Case{Copying::Selection, "kept", "abc"}, Case{Copying::SelectionOrEmpty, "", "abc"},
                             Case{Copying::SelectionOrWhole, "abc", ""}, Case{Copying::None, "kept", "abc"}}) {
        Form form({.copying = test.copying}, "abc");
        form.Clipboard().SetText("kept");
        form.Ctrl(Key::X);
        EXPECT_EQ(form.Clipboard().Text(), test.clipboard);
        EXPECT_EQ(form.first.Text(), test.text);
    }
}

TEST(TextEditor, WithoutACaretEveryEditIsAtTheEnd) {
    Form form({.editsAtEnd = true}, "abcd");
    form.driver.Click(FirstRect.x + 10, FirstRect.Centre().y);
    for (const Key key : {Key::Home, Key::Left})
        form.driver.Press(key);
    form.Ctrl(Key::A);
    // The paste adds nothing here, and Delete takes the last character with or without Ctrl: abcd,
    // abc, ab, and then the e.
    form.Paste("pasted");
    form.driver.Press(Key::Delete);
    form.driver.Press(Key::Delete, {Key::LeftCtrl});
    form.driver.Type("e");
    EXPECT_EQ(form.first.Text(), "abe");
}

TEST(TextEditor, APageKeyMovesOnceForItsPressNotForTheRepeat) {
    Form form({.multiLine = true, .pageScroll = 100}, std::string(2500, 'x'));
    form.driver.KeyDown(Key::PageUp);
    form.driver.KeyDown(Key::PageUp);
    form.driver.KeyUp(Key::PageUp);
    EXPECT_EQ(form.first.CursorPosition(), 1500);
}

TEST(TextEditor, PasteKeepsLineEndsOnlyInSeveralLines) {
    Form lines({.multiLine = true});
    lines.Paste("a\r\nb\rc\x01");
    EXPECT_EQ(lines.first.Text(), "a\nb\nc");
    Form line;
    line.Paste("a\r\nb\t");
    EXPECT_EQ(line.first.Text(), "ab");
}

TEST(TextEditor, EnterFollowsTheOptions) {
    struct Case {
        TextEditorOptions options;
        std::string_view text;
        bool focused;
        int submits;
    };
    // With a limit of 2 the text is already full, so Enter adds no line. NewLineOrBlur then gives
    // up the focus instead, and limitsOnlyTyping lets the new line in beyond the limit.
    const Case cases[] = {
        {{}, "ab", false, 0},
        {{.multiLine = true}, "ab\n", true, 0},
        {{.limit = 2, .multiLine = true}, "ab", true, 0},
        {{.limit = 2, .multiLine = true, .enter = EnterKey::NewLineOrBlur}, "ab", false, 0},
        {{.limit = 2, .multiLine = true, .limitsOnlyTyping = true}, "ab\n", true, 0},
        {{.enter = EnterKey::Submit}, "ab", true, 1},
        {{.enter = EnterKey::BlurAndSubmit}, "ab", false, 1},
        {{.enter = EnterKey::Ignored}, "ab", true, 0},
    };
    for (Case test : cases) {
        int submits = 0;
        test.options.onSubmit = [&] { ++submits; };
        Form form(test.options, "ab");
        form.driver.Press(Key::Enter);
        EXPECT_EQ(form.first.Text(), test.text);
        EXPECT_EQ(form.first.IsFocused(), test.focused);
        EXPECT_EQ(submits, test.submits);
    }
}

TEST(TextEditor, FilterAndLimitBindBothKeyboards) {
    for (const bool touch : {false, true}) {
        std::string events;
        Form form({.limit = 4,
                   .enter = EnterKey::BlurAndSubmit,
                   .filter = JoinCode,
                   .onChange = [&] { events += "c"; },
                   .onSubmit = [&] { events += " submit"; },
                   .onBlur = [&] { events += " blur"; }});
        if (touch)
            form.driver.BecomeTouchDevice();
        form.driver.Tap(FirstRect);
        EXPECT_EQ(form.driver.GetPlatform().GetKeyboard().VisibleSession() != nullptr, touch);
        for (const char* stroke : {"a", "-", "b"})
            form.driver.Type(stroke);
        form.first.Insert("1 ");
        // The limit counts what the filter lets through: A, B, 1 and 2 make four changes, while
        // the hyphen, the space, c and d make none. The line end then blurs the editor first and
        // submits after that.
        form.driver.Type("2cd\n");
        EXPECT_EQ(form.first.Text(), "AB12");
        EXPECT_EQ(events, "cccc blur submit");
    }
}

TEST(TextEditor, APressSetsTheCaretAlsoInAScrolledView) {
    Form line({}, std::string(100, 'x') + "end");
    line.driver.Click(FirstRect.Right() - 1, 140);
    EXPECT_EQ(line.first.Cursor(), 103u);

    Form lines({.multiLine = true});
    lines.driver.Type("1\n2\n3\n4\n5\n6\n7\n8\n9");
    lines.driver.Click(300, FirstRect.Bottom() - 10);
    // Nine digits and eight line ends make 17 bytes, so this is the end of the text.
    EXPECT_EQ(lines.first.Cursor(), 17u) << "the view follows the caret";
    lines.driver.Wheel(FirstRect.Centre(), 5);
    lines.driver.Click(300, FirstRect.y + 10);
    EXPECT_EQ(lines.first.Cursor(), 1u);
}

TEST(TextEditor, APlainEditorMovesByArrowsAloneAndShowsTheEndAfterAnInsert) {
    for (const bool plain : {false, true}) {
        Form lines({.multiLine = true, .leftAndRightOnly = plain, .insertShowsEnd = plain},
                   "1\n2\n3\n4\n5\n6\n7\n8\n9");
        lines.first.PlaceCursor(2);
        // From offset 2, the start of the second line, a plain editor ignores Home and Up and goes
        // right to 3. The other stays at 2 for Home, goes up to 0 and then right to 1.
        for (const Key key : {Key::Home, Key::Up, Key::Right})
            lines.driver.Press(key);
        lines.driver.Type("x");
        EXPECT_EQ(lines.first.Text(), plain ? "1\n2x\n3\n4\n5\n6\n7\n8\n9" : "1x\n2\n3\n4\n5\n6\n7\n8\n9");
        lines.driver.Click(300, FirstRect.y + 10);
        EXPECT_EQ(lines.first.Cursor() > 10, plain) << "the view shows the end only after an insert into a plain one";
    }
}

TEST(TextEditor, ABlinkingCaretSaysWhenItIsNextShownOrHidden) {
    Form form({}, "abc");
    const platform::Canvas& canvas = form.driver.GetPlatform().GetCanvas();
    form.driver.Frame();
    const double shownFor = canvas.SecondsUntilChange();
    EXPECT_GT(shownFor, 0.5);
    EXPECT_LE(shownFor, 0.55);
    form.driver.Frame(shownFor - 0.01);
    EXPECT_NEAR(canvas.SecondsUntilChange(), 0.01, 1e-4);
    // The caret is shown for the first 0.55 of each second. This frame ends 0.01 after it was
    // hidden, which leaves 0.45 - 0.01 = 0.44.
    form.driver.Frame(0.02);
    EXPECT_NEAR(canvas.SecondsUntilChange(), 0.44, 1e-4) << "hidden until the second is over";

    form.driver.Click(Elsewhere);
    EXPECT_FALSE(form.first.IsFocused());
    EXPECT_EQ(canvas.SecondsUntilChange(), std::numeric_limits<double>::infinity()) << "nothing else blinks";
}

TEST(FocusGroup, GivesTheFocusToOneEnabledEditor) {
    Form form({.blursOnOutsidePress = false});
    form.driver.Click(Elsewhere);
    form.driver.Type("a");
    EXPECT_TRUE(form.driver.Shows("Name"));
    form.driver.Click(SecondRect);
    form.driver.Type("b");
    EXPECT_FALSE(form.first.IsFocused() || form.driver.Shows("Name"));
    form.fields.FocusNext();
    form.driver.Type("c");

    form.first.SetEnabled(false);
    form.driver.Type("frozen");
    // With the first editor disabled, both calls end at the second, which gets the d.
    form.fields.FocusNext();
    form.fields.FocusNext();
    form.driver.Type("d");
    form.driver.Click(FirstRect);
    // The press was outside the second editor, which lost the focus by it, and the disabled first
    // one takes none.
    EXPECT_EQ(form.fields.Focused(), nullptr);
    EXPECT_EQ(form.first.Text() + " " + form.second.Text(), "ac bd");
}

} // namespace
} // namespace zentara::ui
