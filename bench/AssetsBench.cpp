#include "assets/Assets.h"
#include "core/ResourceFolder.h"
#include "platform/Resources.h"

#include <benchmark/benchmark.h>

namespace zentara::assets {
namespace {

void OpenAssets(benchmark::State& state) {
    const core::ResourceFolder folder = core::ResourceFolder::Locate();
    for ([[maybe_unused]] auto iteration : state) {
        platform::Resources resources(folder);
        Assets assets(resources);
        benchmark::DoNotOptimize(assets);
    }
}
BENCHMARK(OpenAssets)->Unit(benchmark::kMillisecond);

void RecolorSprite(benchmark::State& state) {
    platform::Resources resources(core::ResourceFolder::Locate());
    const platform::Image sprite = UnitArt(resources).TextureFor(rules::Player::P1, rules::UnitType::HQ).Pixels();
    const Paint gradient = Paint::Of({.Gradient = true});
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(Recolor(sprite, {gradient, gradient, gradient}));
    }
}
BENCHMARK(RecolorSprite)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zentara::assets
