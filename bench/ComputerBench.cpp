#include "CrowdedBoard.h"
#include "rules/OfficerCatalog.h"
#include "rules/OfficerTimings.h"
#include "support/match/HeadlessMatch.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace zentara {
namespace {

using namespace rules;

/// Officers whose searches run on every turn of the full repertoire without acting at once.
constexpr std::string_view SearchingOfficers[] = {OfficerCatalog::MaraVex, OfficerCatalog::CassianVeyr,
                                                  OfficerCatalog::KaelDraven};

void PutOfficers(ZentarisModel& model) {
    int placed = 0;
    for (const GridPos cell : model.Cells()) {
        if (placed == std::ssize(SearchingOfficers))
            break;
        if (const UnitPtr& unit = model.Board[cell]; unit && unit->Owner == Player::P2) {
            unit->ApplyOfficer(OfficerCatalog::Create(SearchingOfficers[placed++]));
            unit->Officer->EntryRound = 1;
        }
    }
    InitializeOfficerTimings(model);
}

void StartCrowdedMatch(support::HeadlessMatch& match) {
    match.State().options.arenaOn = false;
    match->starter.StartCustomMap({.Rows = ZentarisModel::MaximumSize, .Columns = ZentarisModel::MaximumSize});
    ZentarisModel& model = match.Model();
    bench::Crowd(model);
    model.Board[{ZentarisModel::MaximumSize - 1, 0}] = model.CreateUnit(Player::P1, UnitType::HQ);
    model.Board[{0, ZentarisModel::MaximumSize - 1}] = model.CreateUnit(Player::P2, UnitType::HQ);
    PutOfficers(model);
}

void StartStandardMatch(support::HeadlessMatch& match) {
    match.State().options.arenaOn = false;
    match->starter.StartMatch();
}

/// The computer's whole action as its frame pays for it: officers and abilities tried, the move searched and carried
/// out, the turn finished and the match handed to the writer. Each round starts again from the same position.
void ComputerAction(benchmark::State& state, void (*start)(support::HeadlessMatch&)) {
    support::HeadlessMatch match;
    match.State().options.aiDifficulty = static_cast<match::AiDifficulty>(state.range(0));
    start(match);
    match.Model().PassTurn();
    const ZentarisModelSnapshot position = match.Model().CaptureState();

    std::vector<double> seconds;
    for (auto _ : state) {
        state.PauseTiming();
        match.Model().RestoreState(position);
        match.State().aiMoveAt.reset();
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        match.files.Poll(); // as every frame does
        match->computer.PerformAiMove();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    if (match.Model().GameOver() || match.screen != support::HeadlessMatch::Screen::Board)
        state.SkipWithError("The match has ended.");
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1e3;
    state.counters["max_ms"] = seconds.back() * 1e3;
}

void ComputerActionOnCrowdedBoard(benchmark::State& state) {
    ComputerAction(state, StartCrowdedMatch);
}

void ComputerActionOnStandardBoard(benchmark::State& state) {
    ComputerAction(state, StartStandardMatch);
}

/// What one autosave of the crowded match costs its frame.
void AutosaveCrowdedBoard(benchmark::State& state) {
    support::HeadlessMatch match;
    StartCrowdedMatch(match);
    for (auto _ : state) {
        match.files.Poll();
        match->autosave.SaveActiveMatch();
    }
}

BENCHMARK(ComputerActionOnCrowdedBoard)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(ComputerActionOnStandardBoard)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(AutosaveCrowdedBoard)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zentara
