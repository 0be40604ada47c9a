#include "support/game/CreatorDriver.h"

#include <benchmark/benchmark.h>

namespace zentara::creator {
namespace {

/// Update and draw calls, without the pixels, while a stroke reaches a new cell of a full 24x24 map in every frame.
void CreatorPaintingFrame(benchmark::State& state) {
    constexpr int Side = rules::ZentarisModel::MaximumSize;
    support::CreatorDriver driver;
    driver.LoadCrowdedMap();
    driver.ClickText(state.range(0) != 0 ? "GOAL" : "FORT");
    driver.MouseDown(driver.GridPoint({0, 0}));
    for (int step = 1; [[maybe_unused]] auto _ : state) {
        driver.MoveMouse(driver.GridPoint({step / Side % Side, step % Side}));
        ++step;
    }
}
BENCHMARK(CreatorPaintingFrame)->ArgName("goals")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zentara::creator
