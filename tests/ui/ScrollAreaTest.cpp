/*
 * Scrolls a list of rows by wheel, keys, drags and the bar, and checks the offset, the rows drawn
 * and the taps. List ties a scroll area to a driver: its update feeds the area input and collects
 * taps, unless hasInput is off as under a popup, and its draw records the rows. The viewport
 * covers 100 to 400 across and 100 to 300 down, and 100 rows of 40 leave 4000 - 200 = 3800 as the
 * largest offset.
 */
#include "ui/ScrollArea.h"

#include "support/screen/ScreenDriver.h"

#include <gtest/gtest.h>

namespace zentara::ui {
namespace {

constexpr Vec2 Inside{200, 250};
constexpr Vec2 Outside{600, 250};

/// A hundred rows of 40 behind a viewport of 200.
struct List {
    explicit List(ScrollOptions options = {}) : area({100, 100, 300, 200}, options) {
        const auto update = [this](Input& input) {
            if (!hasInput)
                return;
            area.Update(input);
            if (const auto tap = area.TappedAt())
                taps.push_back(*tap);
        };
        driver.Show(update, [this](Gui& gui) {
            drawnRows.clear();
            area.DrawRows(gui, rowCount, 40, [this](int row, float) { drawnRows.push_back(row); });
        });
    }

    ScrollArea area;
    int rowCount = 100;
    bool hasInput = true;
    std::vector<Vec2> taps;
    std::vector<int> drawnRows;
    // Declared last and so destroyed first: its functions use the members above through this.
    support::ScreenDriver driver;
};

TEST(ScrollArea, WheelMovesByStepsWithinTheContent) {
    List list;
    list.driver.Wheel(Inside, 1);
    list.driver.Wheel(Outside, -1);
    EXPECT_EQ(list.area.Offset(), 0);
    list.driver.Wheel(Inside, -3);
    EXPECT_EQ(list.area.Offset(), 186);
    // The viewport shows the content from 186 to 386, which touches row 4 (160 to 200) up to row 9
    // (360 to 400).
    EXPECT_EQ(list.drawnRows, (std::vector{4, 5, 6, 7, 8, 9}));

    list.rowCount = 6;
    list.driver.Frame();
    EXPECT_EQ(list.area.Offset(), 40);
}

TEST(ScrollArea, AFrameOfSeveralNotchesMovesOneStep) {
    List list({.wheelStep = 70});
    list.driver.MoveMouse(Inside);
    // Only the direction of a frame's notches counts: the offset goes to 70, 140 and 70, and the
    // last value is too small to move it.
    for (const float notches : {-3.0f, -0.5f, 4.0f, 0.005f}) {
        list.driver.GetPlatform().Post(platform::WheelEvent{notches});
        list.driver.Frames(2);
    }
    EXPECT_EQ(list.area.Offset(), 70);
}

TEST(ScrollArea, KeysFollowTheOptions) {
    List list({.keys = ScrollKeys::WhileHovered});
    list.driver.MoveMouse(Outside);
    list.driver.Press(Key::End);
    EXPECT_EQ(list.area.Offset(), 0);
    list.driver.MoveMouse(Inside);
    list.driver.Press(Key::End);
    list.driver.Press(Key::PageUp);
    EXPECT_EQ(list.area.Offset(), 3800 - 160);
    list.driver.KeyDown(Key::Up);
    list.driver.Frames(59);
    EXPECT_NEAR(list.area.Offset(), 3640 - 310, 0.1);

    List stepped({.keys = ScrollKeys::Always, .arrowStep = 35, .pageStep = 210});
    stepped.driver.Press(Key::Down);
    stepped.driver.Press(Key::PageDown);
    EXPECT_EQ(stepped.area.Offset(), 245);
    for (const Key key : {Key::PageDown, Key::Down}) {
        stepped.driver.KeyDown(key);
        stepped.driver.KeyDown(key); // the keyboard's repeat
        stepped.driver.KeyUp(key);
    }
    EXPECT_EQ(stepped.area.Offset(), 490) << "a held key strikes once";
}

TEST(ScrollArea, TellsADragFromATap) {
    List list;
    list.driver.Swipe(Outside, {200, 110});
    list.driver.Swipe(Inside, {200, 50});
    EXPECT_EQ(list.area.Offset(), 200);
    list.driver.Tap(Inside);
    // The tap is 100 and 150 away from the viewport's corner, and the offset of 200 makes the y
    // 350.
    EXPECT_EQ(list.taps, (std::vector<Vec2>{{100, 350}}));
}

TEST(ScrollArea, TheBarReachesBothEndsAndTapsNoRow) {
    List list({.dragsContent = false});
    list.driver.Drag(Inside, {200, 50});
    EXPECT_EQ(list.area.Offset(), 0);
    list.driver.Drag({393, 110}, {500, 400});
    EXPECT_EQ(list.area.Offset(), 3800);
    list.driver.Click(393, 101);
    EXPECT_EQ(list.area.Offset(), 0);
    EXPECT_TRUE(list.taps.empty());
}

TEST(ScrollArea, ADragEndsWhenAPopupTakesTheInput) {
    List list;
    list.driver.MouseDown(Inside);
    list.hasInput = false;
    list.driver.MouseUp(Inside);
    // If the first press were still alive as a drag, the move from 250 to 120 would scroll by 130.
    list.driver.MouseDown({200, 120});
    list.hasInput = true;
    list.driver.Frame();
    list.driver.MouseUp({200, 120});
    EXPECT_EQ(list.area.Offset(), 0);
    EXPECT_TRUE(list.taps.empty());
}

TEST(ScrollArea, SticksToTheEndUntilScrolledAway) {
    List list({.sticksToEnd = true});
    const auto growAndCheckEnd = [&] {
        // Five rows add 200, a whole viewport, so the end is lost unless the area follows it.
        list.rowCount += 5;
        list.driver.Frame();
        return list.area.IsAtEnd();
    };
    EXPECT_TRUE(growAndCheckEnd());
    list.driver.Wheel(Inside, 1);
    EXPECT_FALSE(growAndCheckEnd());
    list.driver.Wheel(Inside, -6);
    EXPECT_TRUE(growAndCheckEnd());
}

} // namespace
} // namespace zentara::ui
