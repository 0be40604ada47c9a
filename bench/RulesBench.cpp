#include "core/Random.h"
#include "rules/BoardGenerator.h"
#include "rules/MatchActionExecutor.h"
#include "rules/MoveSearch.h"
#include "rules/RandomChoice.h"
#include "rules/TacticalDrops.h"

#include <benchmark/benchmark.h>

namespace zentara::rules {
namespace {

constexpr float MediumSkill = 0.5f;

/// The largest board with 50 units a side in the thick of it, rough ground, boosts and gates.
ZentarisModel CrowdedBoard(bool pathMovement) {
    constexpr int Size = ZentarisModel::MaximumSize;
    ZentarisModel model;
    pathMovement ? model.NewScenario(Size, Size) : model.NewCustomMap(Size, Size);
    core::SeededRandom random(1);
    std::vector<GridPos> cells = model.Cells().Where([](GridPos) { return true; });
    Shuffle(cells, random);
    const auto scatter = [&](int count, auto place) {
        for (; count > 0; --count) {
            place(cells.back());
            cells.pop_back();
        }
    };
    for (const Player side : {Player::P1, Player::P2}) {
        scatter(50, [&](GridPos cell) {
            model.Board[cell] = model.CreateUnit(side, PickOne(TacticalSupplyUnitTypes, random));
        });
    }
    scatter(100, [&](GridPos cell) { model.Terrain[cell] = TerrainType::Forest; });
    scatter(100, [&](GridPos cell) { model.Terrain[cell] = TerrainType::Road; });
    scatter(10, [&](GridPos cell) { model.Boosts[cell] = BoostType::Speed; });
    scatter(4, [&](GridPos cell) { model.Specials[cell] = SpecialTileType::JumpGate; });
    return model;
}

void SearchMoves(benchmark::State& state, const ZentarisModel& model) {
    core::SeededRandom random(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(TryFindAiMove(model, Player::P2, MediumSkill, random));
    }
}

void ComputerMoveOnStandardBoard(benchmark::State& state) {
    ZentarisModel model;
    NewStandardGame(model);
    SearchMoves(state, model);
}

void ComputerMoveOnCrowdedBoard(benchmark::State& state, bool pathMovement) {
    SearchMoves(state, CrowdedBoard(pathMovement));
}

void ExecuteMoveWithHash(benchmark::State& state) {
    ZentarisModel model;
    NewStandardGame(model);
    core::SeededRandom random(1);
    core::IdSource ids(1);
    MatchActionExecutor executor(model, random, ids);
    GridPos from{0, 0};
    GridPos to{1, 0};
    for (auto _ : state) {
        if (!executor.Execute(MatchAction::Create(model, MatchActionType::MoveUnit, Player::P1, from, to)).Success) {
            state.SkipWithError("The move was refused.");
            break;
        }
        std::swap(from, to);
    }
}

void GenerateLargestMap(benchmark::State& state) {
    ZentarisModel model;
    core::SeededRandom random(1);
    for (auto _ : state) {
        NewGame(model, true, MapConfig::RuntimeRandom(15, MapBiome::Swamp), random);
    }
}

BENCHMARK(ComputerMoveOnStandardBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComputerMoveOnCrowdedBoard, Straight, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ComputerMoveOnCrowdedBoard, Paths, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExecuteMoveWithHash)->Unit(benchmark::kMicrosecond);
BENCHMARK(GenerateLargestMap)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zentara::rules
