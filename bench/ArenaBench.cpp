#include "arena/Duel.h"
#include "core/Random.h"
#include "rules/OfficerCatalog.h"
#include "support/game/DuelStaging.h"
#include "support/game/GameDriver.h"

#include <benchmark/benchmark.h>

namespace zentara::arena {
namespace {

using rules::Player;
using rules::UnitType;

constexpr float FrameSeconds = 1.0f / 60;
constexpr support::Contender Talia{UnitType::Soldier, rules::OfficerCatalog::TaliaRourke};
constexpr support::Contender Cassian{UnitType::Mech, rules::OfficerCatalog::CassianVeyr};

void StepComputerDuel(benchmark::State& state) {
    core::SeededRandom random(1);
    const DuelSetup setup{.combatants = {{MakeUnit(Player::P1, Talia)}, {MakeUnit(Player::P2, Cassian)}},
                          .computerSkill = {0.9f, 0.9f}};
    std::optional<Duel> duel;
    for (auto _ : state) {
        if (!duel || duel->State().outcome)
            duel.emplace(setup, random);
        duel->Step({duel->State().time.now + FrameSeconds, FrameSeconds}, {});
    }
}
BENCHMARK(StepComputerDuel)->Unit(benchmark::kMicrosecond);

/// Drones, nets in flight, shields, a drop, the critical zone and the bombardment, all at once and for ever.
void KeepBusy(DuelState& duel) {
    for (const Side side : BothSides) {
        Fighter& fighter = duel.fighters[side];
        fighter.shots = fighter.config.shots;
        fighter.shieldRemaining = ArenaShieldDuration;
    }
    duel.criticalZone = {true, CriticalZone::ActiveDuration};
    duel.supply = {.kind = SupplyKind::MysteryCrate, .position = {150, 100}, .specialLife = SpecialSupplyLifeDuration};
    duel.hazard.phase = HazardPhase::Impacts;
    duel.hazard.area = {650, 350, 150, 50};
    duel.hazard.remaining = ArenaHazardDuration;
}

/// The argument says whether the pixels are painted too.
void BusyDuelFrame(benchmark::State& state) {
    support::GameDriver driver;
    DuelState& duel = StartFight(driver, {Talia, Cassian});
    driver.KeyDown(platform::Key::Space);
    driver.KeyDown(platform::Key::Enter);
    const auto frame = [&] {
        KeepBusy(duel);
        driver.Frame();
    };
    while (!duel.fighters.attacker.taliaDrones.upperAlive)
        frame();
    for (auto _ : state) {
        frame();
        if (state.range(0))
            benchmark::DoNotOptimize(driver.Screenshot());
    }
}
BENCHMARK(BusyDuelFrame)->ArgName("painted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zentara::arena
