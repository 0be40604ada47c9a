#include "game/GameParts.h"
#include "match/Match.h"
#include "platform/PictureWorker.h"
#include "support/game/DuelStaging.h"
#include "support/game/GameDriver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace zentara::game {
namespace {

using ui::ScreenMode;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double SecondsToPaint(support::GameDriver& driver) {
    const auto start = std::chrono::steady_clock::now();
    driver.GetPlatform().PaintFrame(driver.Game());
    return SecondsSince(start);
}

/// Paints frames until the screen shows, and gives the longest of them: until its pictures are made, a frame draws
/// it unseen and then the screen before. None of these waits for a picture.
struct Opening {
    double longestFrame = 0;
    double seconds = 0;
    int framesWaited = 0;
};

Opening PaintUntilShown(support::GameDriver& driver) {
    constexpr int MostFrames = 10000;
    const auto start = std::chrono::steady_clock::now();
    Opening opening;
    for (; opening.framesWaited < MostFrames; ++opening.framesWaited) {
        opening.longestFrame = std::max(opening.longestFrame, SecondsToPaint(driver));
        // A screen may have led on to another, such as the board to the victory screen of a match that is over.
        if (driver.Game().Parts().shownScreen.Shown() == driver.CurrentScreen())
            break;
    }
    opening.seconds = SecondsSince(start);
    return opening;
}

/// Paints frames until none waits for a picture.
double SecondsUntilComplete(support::GameDriver& driver) {
    const auto start = std::chrono::steady_clock::now();
    while (driver.GetPlatform().GetCanvas().WaitsForPictures())
        driver.GetPlatform().PaintFrame(driver.Game());
    return SecondsSince(start);
}

/// The first painted frames of each screen, opened from a menu that was shown for a while before, as a player
/// does: those until it shows, in which the menu stays while its pictures are made, and the first that shows it.
/// The time is that of the worst frame; the counters give the start's first menu and the board's and arena's
/// first frames, how long the slowest screen took to show all its pictures, and the most frames in which a screen
/// waited for them. With the worker, as in the window, pictures are decoded and large ones scaled on its thread;
/// without it, at first draw.
void FirstFrameOfEveryScreen(benchmark::State& state) {
    const bool withWorker = state.range(0) != 0;
    constexpr ScreenMode Screens[] = {
        ScreenMode::Help,
        ScreenMode::Admin,
        ScreenMode::AccountManagement,
        ScreenMode::RewardAdministration,
        ScreenMode::CreditsAdministration,
        ScreenMode::ArmyDesigner,
        ScreenMode::MessagingAdministration,
        ScreenMode::OnlineMessagingAdministration,
        ScreenMode::GlobalSystemMessageAdministration,
        ScreenMode::AnnouncementAdministration,
        ScreenMode::BugReportAdministration,
        ScreenMode::BotAdministration,
        ScreenMode::MapCreator,
        ScreenMode::Board,
        ScreenMode::Victory,
    };
    double menu = 0;
    double board = 0;
    double arena = 0;
    double complete = 0;
    int worstScreen = 0;
    int mostFramesWaited = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        double worst = 0;
        {
            support::GameDriver driver;
            platform::OffscreenPlatform& platform = driver.GetPlatform();
            if (withWorker)
                platform.StartPictureWorker();
            menu = SecondsToPaint(driver);
            worst = menu;
            complete = SecondsUntilComplete(driver);
            for (int frame = 0; frame < 30; ++frame)
                platform.PaintFrame(driver.Game());
            if (withWorker)
                platform.GetPictureWorker()->WaitUntilIdle();
            for (const ScreenMode screen : Screens) {
                driver.GetMatch().starter.StartMatch();
                driver.Game().GetNavigation().Show(screen);
                driver.Frame();
                const Opening opening = PaintUntilShown(driver);
                const double seconds = opening.longestFrame;
                mostFramesWaited = std::max(mostFramesWaited, opening.framesWaited);
                if (seconds > worst)
                    worstScreen = static_cast<int>(screen);
                worst = std::max(worst, seconds);
                if (screen == ScreenMode::Board)
                    board = seconds;
                complete = std::max(complete, opening.seconds + SecondsUntilComplete(driver));
                driver.Game().GetNavigation().Show(ScreenMode::Menu);
                driver.Frame();
            }
            support::StageClash(driver.GetMatch(), {});
            driver.Game().Parts().arena.StartArena(support::Clash::From, support::Clash::To, 0);
            driver.Frame();
            const Opening duel = PaintUntilShown(driver);
            arena = duel.longestFrame;
            worst = std::max(worst, arena);
            mostFramesWaited = std::max(mostFramesWaited, duel.framesWaited);
            complete = std::max(complete, duel.seconds + SecondsUntilComplete(driver));
        }
        state.SetIterationTime(worst);
        state.ResumeTiming();
    }
    state.counters["worstScreen"] = worstScreen;
    state.counters["menuAtStart_ms"] = menu * 1000;
    state.counters["board_ms"] = board * 1000;
    state.counters["arena_ms"] = arena * 1000;
    state.counters["allPictures_ms"] = complete * 1000;
    state.counters["framesWaited"] = mostFramesWaited;
}
BENCHMARK(FirstFrameOfEveryScreen)
    ->ArgName("worker")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zentara::game
