/*
 * Runs the offscreen and the SDL window platform through whole frames and checks what applications
 * notice: exceptions, links, input, sound and shutdown. The offscreen tests use a driver that runs
 * frames on request and records the drawn texts. The window tests need no screen, since SDL's
 * dummy video driver is chosen before a window is made. There, a small application writes each
 * event it receives into one string, so that order is checked along with content.
 */
#include "core/ResourceFolder.h"
#include "platform/PictureWorker.h"
#include "platform/WindowPlatform.h"
#include "support/core/LogCapture.h"
#include "support/core/TempFolder.h"
#include "support/screen/Driver.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace zentara::platform {
namespace {

TEST(OffscreenPlatform, GoesOnAfterAnExceptionWithACleanCanvas) {
    support::LogCapture log;
    support::Driver driver;
    bool fail = true;
    // Update and Draw both throw in the failing frame, and both are counted, so a failed update
    // does not keep the frame from being drawn.
    driver.Run([&] { fail ? throw std::runtime_error("bad update") : void(); },
               [&](Canvas& canvas) {
                   // The translation has to be undone while the exception unwinds. If it were left
                   // behind, the next frame would find the text at x 200 instead of 100.
                   const auto moved = canvas.Translated({100, 0});
                   canvas.DrawText({0, 0, 200, 30}, "drawn", {}, core::White);
                   // An int is no std::exception, so a handler for that type alone would miss it.
                   fail ? throw 7 : void();
               });
    fail = false;
    driver.Frame();
    EXPECT_EQ(driver.ExceptionCount(), 2);
    EXPECT_TRUE(log.Contains("bad update"));
    EXPECT_EQ(driver.FindText("drawn").box.x, 100);
}

TEST(OffscreenPlatform, OpensOnlyPlainAddresses) {
    support::Driver driver;
    RecordedLinks& links = driver.GetPlatform().GetLinks();
    // The https address is refused for its line break, not for its scheme. Refused addresses must
    // not show up in links.opened either.
    for (const char* address : {"file:///etc/passwd", "--help", "", "https://a.invalid/\nb", "javascript:x"})
        EXPECT_FALSE(links.Open(address)) << address;
    EXPECT_TRUE(links.Open("mailto:a@example.invalid?subject=Hi"));
    EXPECT_EQ(links.opened, std::vector<std::string>{"mailto:a@example.invalid?subject=Hi"});
}

TEST(Driver, FindsAndClicksTextsInDesignCoordinatesAndReportsOverflow) {
    support::Driver driver({2560, 1600});
    const Input& input = driver.GetPlatform().GetInput();
    Vec2 pressedAt;
    // A press lasts for one frame, so its position is kept when later frames run.
    driver.Run([&] { pressedAt = input.mouse.left.pressed ? input.mouse.position : pressedAt; },
               [](Canvas& canvas) {
                   // The shift comes before the scaling and so counts in screen pixels. The centre
                   // of START, (200, 120) in the design, lands at (2 * 200, 80 + 2 * 120) = (400,
                   // 320).
                   const auto letterbox = canvas.Translated({0, 80});
                   const auto design = canvas.Scaled({2, 2});
                   canvas.DrawText({100, 100, 200, 40}, "START", {.alignment = TextAnchor::MiddleCenter}, core::White);
                   // Contains START too, but ClickText has to prefer the exact text; a click here
                   // would land at (50, 120).
                   canvas.DrawText({0, 0, 50, 40}, "START MATCH", {}, core::White);
                   canvas.DrawText({0, 0, 50, 20}, "on two lines", {.wordWrap = true}, core::White);
                   const auto list = canvas.Clipped({0, 0, 100, 100});
                   canvas.DrawText({0, 200, 10, 10}, "scrolled away", {}, core::White);
               });
    driver.ClickText("START");
    EXPECT_LT(core::Distance(pressedAt, {400, 320}), 0.01f);
    // One text is too wide for its box, the other too high once wrapped. The text outside the clip
    // counts neither as shown nor as overflowing.
    EXPECT_EQ(driver.OverflowingTexts().size(), 2u);
    EXPECT_FALSE(driver.Shows("scrolled"));
    EXPECT_THROW(driver.ClickText("QUIT"), std::runtime_error);
}

/// Writes down what reaches it through a real window.
class Witness final : public Application {
public:
    explicit Witness(Platform& platform) : platform_(platform) {}

    void Update() override {
        const Input& input = platform_.GetInput();
        if (input.mouse.right.pressed)
            seen += fmt::format("right {} {}, ", input.mouse.position.x, input.mouse.position.y);
        if (input.PrimaryTouch().press.pressed)
            seen += fmt::format("touch {} {}, ", input.PrimaryTouch().position.x, input.PrimaryTouch().position.y);
        seen += input.Pressed(Key::W) ? "W, " : "";
        // The limit of 100 frames ends the run even if the closing key gets lost.
        if (++frames > 100 || input.Pressed(Key::Escape))
            platform_.RequestQuit();
    }
    void Draw(Canvas& canvas) override { canvas.FillRect({0, 0, 9, 9}, core::White); }
    void OnPause(bool paused) override { seen += paused ? "paused, " : "resumed, "; }
    void OnQuit() override { seen += "quit"; }

    std::string seen;
    int frames = 0;

private:
    Platform& platform_;
};

class WindowPlatformTest : public testing::Test {
protected:
    // SDL reads this variable when its video system starts, so it has to be set before a test body
    // creates its window.
    WindowPlatformTest() { SDL_setenv("SDL_VIDEODRIVER", "dummy", 1); }

    support::TempFolder folder;
    support::LogCapture log;
    // Built from the folder's path, so it must be declared after folder.
    core::ResourceFolder resources{folder.Path()};
};

TEST_F(WindowPlatformTest, DeliversTheSystemsEventsAndEndsWithTheQuitCallback) {
    WindowPlatform window(resources, {"Test", {960, 540}});
    // Finger positions are fractions of the window: 0.5 * 960 = 480 and 0.25 * 540 = 135. The W
    // key carries a Cyrillic letter, so it has to be recognised by its place on the keyboard. The
    // back key must act as Escape, or the run would go on to the frame limit.
    for (SDL_Event event : {
             SDL_Event{.type = SDL_APP_WILLENTERBACKGROUND},
             SDL_Event{.type = SDL_APP_DIDENTERFOREGROUND},
             SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = 1, .x = 7, .y = 9}},
             SDL_Event{.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.25f}},
             SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_W, U'ц'}}},
             SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_AC_BACK, SDLK_AC_BACK}}},
         })
        SDL_PushEvent(&event);

    Witness witness(window);
    window.Run(witness);
    EXPECT_EQ(witness.seen, "paused, resumed, right 7 9, touch 480 135, W, quit");
    // One frame for each of the four presses; presses that arrive together are not merged into one
    // frame.
    EXPECT_EQ(witness.frames, 4);

    // 0xFF cannot occur in UTF-8 and comes back as the replacement character.
    window.GetClipboard().SetText("a\xFF");
    EXPECT_EQ(window.GetClipboard().Text(), "a\uFFFD");
}

TEST_F(WindowPlatformTest, AMissingSoundDeviceOrDamagedSoundIsOnlyAWarning) {
    core::ReplaceFile(folder / "noise.ogg", "no sound");
    for (const auto& [driver, warning] : {std::pair("absent", "No sound device"), {"dummy", "noise.ogg"}}) {
        // Set before each window is made, so that each round opens its own driver: the first finds
        // none, the second works but meets a damaged file.
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
        WindowPlatform window(resources, {});
        const Sound sound = window.GetResources().LoadSound("noise");
        window.GetAudio().PlayOneShot(sound, 1);
        window.GetAudio().PlayMusic(sound);
        // Music counts as playing even when nothing can be heard, so callers need no special case.
        EXPECT_TRUE(window.GetAudio().IsMusicPlaying());
        EXPECT_TRUE(log.Contains(warning)) << log.Text();
    }
}

TEST_F(WindowPlatformTest, APictureBeingMadeAtTheEndIsFinishedBeforeTheVideoSystemQuits) {
    // Both outlive the window's block, because the worker still writes to them while the window is
    // being destroyed.
    std::atomic<bool> begun = false;
    std::atomic<Uint32> videoDuringIt = 0;
    {
        WindowPlatform window(resources, {"Test", {960, 540}});
        const Texture picture = Texture::DeferredFrom({}, {1, 1}, [&] {
            begun = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            videoDuringIt = SDL_WasInit(SDL_INIT_VIDEO);
            return Image(1, 1);
        });
        ASSERT_TRUE(window.GetPictureWorker()->MakesPixels(picture, false));
        // Leaving the block before the making has begun would test nothing. The 50 milliseconds
        // then keep it running while the destructor is at work.
        while (!begun)
            std::this_thread::yield();
    }
    EXPECT_NE(videoDuringIt, 0u);
}

} // namespace
} // namespace zentara::platform
