#include "support/game/GameDriver.h"

#include <benchmark/benchmark.h>

namespace zentara::game {
namespace {

/// Update and draw calls, without the pixels.
void MenuFrame(benchmark::State& state) {
    support::GameDriver driver;
    for ([[maybe_unused]] auto _ : state)
        driver.Frame();
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMillisecond);

void PaintMenuFrame(benchmark::State& state) {
    const int height = static_cast<int>(state.range(0));
    support::GameDriver driver({.size = {height * 16 / 9, height}});
    driver.GetPlatform().PaintFrame(driver.Game());
    for ([[maybe_unused]] auto _ : state)
        driver.GetPlatform().PaintFrame(driver.Game());
    state.counters["bitmapsMade"] = static_cast<double>(driver.GetPlatform().GetCanvas().BitmapsMade());
}
BENCHMARK(PaintMenuFrame)->ArgName("height")->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zentara::game
