#include "rankings/RankingsLayout.h"
#include "support/backend/RankingFixtures.h"
#include "support/game/GameDriver.h"

#include <benchmark/benchmark.h>

namespace zentara::rankings {
namespace {

/// The game's own work for one frame, the menu beneath included; no pixel is painted.
void FrameWithRankingPage(benchmark::State& state) {
    support::GameDriver driver;
    support::FillLeaderboard(driver.Server(), 1000, 5000);
    support::SetPoints(driver.Server(), driver.Game().GetServices().profile.PlayerId(), 4950);
    driver.ClickText("RANKINGS");
    driver.Click(RankingsMyRankRect);
    if (!driver.Shows(" · YOU"))
        state.SkipWithError("The page is not on show.");
    for ([[maybe_unused]] auto _ : state)
        driver.Frame();
}
BENCHMARK(FrameWithRankingPage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zentara::rankings
