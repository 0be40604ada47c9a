/*
 * Runs single controls and helpers and checks what comes out: pixels of a screenshot, texts with
 * their extents, tooltips and the answers that callbacks record. Where a test's update and draw
 * functions capture local variables by reference, a change between two driver calls shows in the
 * next frame. The first test works out the scale and offset between the screen and the design
 * coordinates that the controls use.
 */
#include "support/screen/ScreenDriver.h"
#include "ui/Clicks.h"
#include "ui/MobileActionOverlay.h"
#include "ui/Question.h"

#include <gtest/gtest.h>

namespace zentara::ui {
namespace {

using platform::Pixel;
using platform::ToPixel;
using support::ScreenDriver;

// The canvas is 1280 by 720 and takes the smaller of the two ratios. An area of 2000 by 1200 gives
// 1.5625 across and about 1.67 down, so the canvas is 1125 high and half of the spare 75 is left
// above it. In the last case half of the spare 80 adds to the area's own top of 100. An area
// without height gives way to the whole screen.
TEST(DesignCanvas, IsCentredInTheSafeArea) {
    struct Case {
        Vec2 screen;
        Rect safeArea;
        float scale;
        Vec2 offset;
    };
    for (const Case& test :
         {Case{{2560, 1440}, {0, 0, 2560, 0}, 2, {0, 0}}, Case{{2400, 1080}, {240, 0, 1920, 1080}, 1.5f, {240, 0}},
          Case{{2000, 1200}, {0, 0, 2000, 1200}, 1.5625f, {0, 37.5f}},
          Case{{1280, 900}, {0, 100, 1280, 800}, 1, {0, 140}}}) {
        const DesignCanvas canvas = DesignCanvas::Fit(test.screen, test.safeArea);
        EXPECT_EQ(canvas.guiScale, test.scale);
        EXPECT_EQ(canvas.guiOffset, test.offset);
        EXPECT_EQ(canvas.ScreenToDesign(canvas.DesignToScreen().Apply({200, 80})), (Vec2{200, 80}));
    }
    EXPECT_EQ(DesignCanvas::Fit({10, 10}, {}).guiScale, 0.01f);
}

// The screen is wider than the canvas: at a scale of 2 it leaves 220 pixels at each side, so a
// position that skipped the conversion would not match.
TEST(Input, ReportsMouseBeforeTouchInDesignCoordinates) {
    ScreenDriver driver({3000, 1440});
    driver.Show({}, [](Gui&) {});
    const Input& input = driver.GetInput();

    driver.TouchDown({200, 80});
    EXPECT_EQ(input.PointerPress(), (Vec2{200, 80}));
    EXPECT_EQ(input.Touches()[0].position, (Vec2{200, 80}));
    EXPECT_TRUE(input.Pressed(Rect{200, 80, 10, 10}));
    EXPECT_FALSE(input.Pressed(Rect{190, 70, 10, 10}));
    // The later transform is the inner one: a local x of 200 is halved to 100, then moved to 200.
    // In the other order the local x would be 300.
    const Input local = input.Transformed(platform::Transform::Translation({100, 0}))
                            .Transformed(platform::Transform::Scaling({0.5f, 1}));
    EXPECT_EQ(local.PointerPress(), (Vec2{200, 80}));

    driver.MouseDown({500, 300});
    EXPECT_EQ(input.HeldPointer(), (Vec2{500, 300}));
    driver.MouseUp({510, 300});
    EXPECT_EQ(input.PointerRelease(), (Vec2{510, 300}));
    EXPECT_EQ(input.HeldPointer(), (Vec2{200, 80}));
    EXPECT_FALSE(input.PointerPress());
}

TEST(Clicks, NeedThePressAndTheReleaseOnTheButton) {
    constexpr Rect Button{100, 100, 200, 50};
    constexpr Vec2 On{150, 120};
    constexpr Vec2 Off{600, 400};
    ScreenDriver driver;
    Clicks clicks;
    bool listening = true;
    int count = 0;
    driver.Show(
        [&](Input& input) {
            if (!listening)
                return;
            clicks.Update(input);
            count += clicks.Clicked(Button);
        },
        [](Gui&) {});

    driver.MouseDown(On);
    EXPECT_EQ(count, 0) << "not on the press";
    driver.MouseUp(On);
    EXPECT_EQ(count, 1);
    driver.Drag(On, Off);
    driver.Drag(Off, On);
    driver.Tap(On);
    EXPECT_EQ(count, 2);

    listening = false; // as under a popup, or on the screen before
    driver.MouseDown(On);
    // The button is already down when the updates start again, so the release has no press to go
    // with it and counts nothing.
    listening = true;
    driver.Frame();
    driver.MouseUp(On);
    EXPECT_EQ(count, 2);
}

TEST(Input, ShortcutsTypeNothingButAltGrDoes) {
    ScreenDriver driver;
    std::u32string typed;
    driver.Show([&](Input& input) { typed += input.TypedText(); }, [](Gui&) {});
    driver.Type("ä");
    // Left Ctrl stays down to the end. Alone it makes the c a shortcut; with right Alt it is what
    // Windows reports for AltGr, so the @ counts as text.
    driver.KeyDown(Key::LeftCtrl);
    driver.Type("c");
    driver.KeyDown(Key::RightAlt);
    driver.Type("@");
    EXPECT_EQ(typed, U"ä@");
}

TEST(Gui, ButtonsLightUpOnlyWhereTheyCanBeReached) {
    ScreenDriver driver;
    bool enabled = true;
    std::string tooltip;
    driver.Show({}, [&](Gui& gui) {
        const auto outer = gui.EnabledIf(enabled);
        // An inner true does not undo an outer false, which the last checks rely on.
        const auto inner = gui.EnabledIf(true);
        const auto shift = gui.Translated({100, 100});
        // The clip lies in the translated coordinates and covers x from 100 to 200, while the
        // button reaches to 300. The mouse at 250 is over the button but outside the clip.
        const auto clip = gui.Clipped({0, 0, 100, 50});
        gui.Button({0, 0, 200, 50}, "");
        gui.Tooltip({0, 0, 200, 50}, "Hint");
        tooltip = gui.CurrentTooltip();
    });
    const auto plate = [&] { return driver.Screenshot().At(110, 110); };

    driver.MoveMouse({150, 120});
    EXPECT_EQ(plate(), ToPixel(ButtonStyle.hoverPlate.fill));
    EXPECT_EQ(tooltip, "Hint");
    driver.MoveMouse({250, 120});
    EXPECT_EQ(plate(), ToPixel(ButtonStyle.plate.fill));
    EXPECT_EQ(tooltip, "");
    driver.MouseDown({150, 120});
    EXPECT_EQ(plate(), ToPixel(ButtonStyle.activePlate.fill));
    enabled = false;
    EXPECT_LT(plate().b, ToPixel(ButtonStyle.plate.fill).b);
    EXPECT_EQ(tooltip, "");
}

TEST(Gui, LabelsShrinkThenShortenAndReadTagsOnlyOnRequest) {
    ScreenDriver driver;
    const auto drawn = [&](std::string text, Rect rect, Style style) {
        // Captures copies, because the driver keeps the function after the parameters of drawn are
        // gone.
        driver.Show({}, [=](Gui& gui) { gui.Label(rect, text, style); });
        return driver.Texts().at(0);
    };
    const std::string word = "Ranglistenbelohnung";
    const float width = driver.GetGui().TextWidth(word, RankingRowStyle);

    for (const Style& style : {RankingRowStyle, SmallStyle}) {
        EXPECT_NEAR(drawn(word, {0, 0, width, 10}, style).extent.width, width, 1) << "a low box shrinks nothing";
        const auto shrunk = drawn(word, {0, 0, width * 0.8f, 100}, style);
        EXPECT_EQ(shrunk.text, word);
        EXPECT_LE(shrunk.extent.width, width * 0.8f);
        EXPECT_LT(shrunk.extent.height, 20) << "the word was broken";
    }
    // At 0.8 of its width the word still fits by shrinking; at 0.4 it cannot shrink that far and
    // is cut.
    const auto shortened = drawn(word, {0, 0, width * 0.4f, 30}, RankingRowStyle);
    EXPECT_TRUE(shortened.text.starts_with("Rang") && shortened.text.ends_with("…")) << shortened.text;
    EXPECT_FALSE(shortened.overflows);
    EXPECT_FALSE(drawn("one\ntwo\nthree", {0, 0, 200, 45}, SmallStyle).overflows);

    EXPECT_EQ(drawn("<b>x</b>", DesignRect, LabelStyle).text, "<b>x</b>");
    EXPECT_EQ(drawn("<b>x</b>", DesignRect, StoryBodyStyle).text, "x");
}

TEST(Gui, AtlasCellsCountFromTheTopAndChromeLeavesItsCentreOpen) {
    constexpr Pixel Red{255, 0, 0, 255};
    constexpr Pixel Green{0, 255, 0, 255};
    platform::Image image(4, 4, Red);
    for (int x = 0; x < 4; ++x)
        image.At(x, 3) = Green;
    const platform::Texture texture(image, platform::Filter::Point);

    ScreenDriver driver;
    driver.Show({}, [&](Gui& gui) {
        gui.DrawAtlasCell({0, 0, 20, 20}, texture, 3, 4, true);
        gui.DrawAtlasCell({20, 0, 20, 20}, texture, 4, 4, true);
        gui.DrawSignalChromeNineSlice({100, 0, 100, 100}, texture, platform::WholeTexture, 0.25f, 10);
    });
    const platform::Image screen = driver.Screenshot();
    EXPECT_EQ(screen.At(10, 10), Green);
    EXPECT_EQ(screen.At(30, 10), ToPixel(Background));
    // The border is 10 wide, so pixel 9 is the last of the top edge and pixel 10 the first of the
    // open centre. A slice of 0.25 is one of the four rows, which makes the lower corner green.
    EXPECT_EQ(screen.At(150, 9), Red);
    EXPECT_EQ(screen.At(150, 10), ToPixel(Background));
    EXPECT_EQ(screen.At(195, 95), Green);
}

// An aspect of 1 is bound by the height and leaves 50 at each side; 4 is bound by the width and
// gets a height of 200 / 4 = 50.
TEST(Gui, AspectFitRectCentresTheLargestFit) {
    constexpr Rect Bounds{0, 0, 200, 100};
    EXPECT_EQ(AspectFitRect(Bounds, 1), (Rect{50, 0, 100, 100}));
    EXPECT_EQ(AspectFitRect(Bounds, 4), (Rect{0, 25, 200, 50}));
    EXPECT_EQ(AspectFitRect(Bounds, 0), Bounds);
}

TEST(Question, ClosesBeforeItAnswersSoThatAnAnswerMayAskAgain) {
    ScreenDriver driver;
    Question question;
    std::string answers;
    const auto askAgain = [&] {
        // This runs while the first question is answering. If that one closed only afterwards, it
        // would take this one with it.
        question.Ask({.title = "SURE?", .yes = "DELETE", .onNo = [&] { answers += "no"; }});
        answers += "yes ";
    };
    question.Ask({.title = "LEAVE?", .onYes = askAgain});
    driver.Show(question);

    driver.Click(640, 430);
    EXPECT_TRUE(driver.Shows("LEAVE?"));
    driver.ClickText("YES");
    EXPECT_TRUE(driver.Shows("DELETE"));
    driver.Press(Key::Escape);
    EXPECT_EQ(answers, "yes no");
    EXPECT_FALSE(question.IsOpen());
}

TEST(MobileActionOverlay, KeepsItsButtonsInTheSafeArea) {
    ScreenDriver driver({2600, 1080});
    driver.GetPlatform().SetSafeArea({100, 0, 2400, 1040});
    std::string calls;
    MobileActionOverlay overlay([&] { calls += "language "; }, [&] { calls += "retreat"; });
    driver.Run([&] { overlay.UpdateInput(driver.GetInput()); }, [&](auto&) { overlay.Draw(driver.GetGui()); });
    driver.TapText("DE");

    overlay.Refresh(true, true);
    driver.Frame();
    // The safe area's height gives a scale of 1040 / 720, about 1.44, so the canvas takes about
    // 1849 of the 2400 across, and the button can lie to the right of it and still be in the safe
    // area.
    const Rect retreat = driver.FindText("RETREAT").extent;
    EXPECT_GT(retreat.Right(), DesignWidth) << "it belongs to the screen's edge, not to the canvas";
    EXPECT_FALSE(driver.Shows("DE"));
    driver.Tap(retreat);
    overlay.Refresh(true, false);
    driver.Tap(retreat);
    EXPECT_EQ(calls, "language retreat");
}

} // namespace
} // namespace zentara::ui
