#include "support/match/HeadlessMatch.h"

#include <benchmark/benchmark.h>

namespace zentara {
namespace {

/// What one autosave costs its frame, the wait for the disk included.
void AutosaveMission(benchmark::State& state) {
    support::HeadlessMatch match;
    if (const int mission = static_cast<int>(state.range(0)); mission == 1)
        match->starter.StartChapterOneMission();
    else
        match->starter.StartStoryMission(match.library.TryResolveStoryMission(1, mission).value());
    for (auto _ : state)
        match->autosave.SaveActiveMatch();
}
BENCHMARK(AutosaveMission)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zentara
