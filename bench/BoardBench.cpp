#include "support/game/BoardDriver.h"

#include <benchmark/benchmark.h>

namespace zentara::board {
namespace {

/// The most that the board ever shows: a full 24x24 map at the widest zoom, with a unit selected.
void ShowFullBoard(support::BoardDriver& driver, bool hidePanel) {
    driver.StartCrowdedBoard();
    driver.ClickCell(support::BoardDriver::CrowdedScout);
    for (int step = 0; step < 6; ++step)
        driver.Press(platform::Key::PageDown);
    if (hidePanel)
        driver.TogglePanel();
}

/// Update and draw calls, without the pixels.
void BoardFrame(benchmark::State& state) {
    support::BoardDriver driver;
    ShowFullBoard(driver, state.range(0) != 0);
    for ([[maybe_unused]] auto _ : state)
        driver.Frame();
}
BENCHMARK(BoardFrame)->ArgName("hiddenPanel")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void PaintBoardFrame(benchmark::State& state) {
    const int height = static_cast<int>(state.range(0));
    support::BoardDriver driver({.size = {height * 16 / 9, height}});
    ShowFullBoard(driver, state.range(1) != 0);
    driver.GetPlatform().PaintFrame(driver.Game());
    for ([[maybe_unused]] auto _ : state)
        driver.GetPlatform().PaintFrame(driver.Game());
    state.counters["bitmapsMade"] = static_cast<double>(driver.GetPlatform().GetCanvas().BitmapsMade());
}
BENCHMARK(PaintBoardFrame)
    ->ArgNames({"height", "hiddenPanel"})
    ->ArgsProduct({{720, 1080}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zentara::board
