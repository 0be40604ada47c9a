#include "platform/Resample.h"
#include "support/screen/Driver.h"

#include <benchmark/benchmark.h>

namespace zentara::platform {
namespace {

/// More than any screen asks for: a backdrop, 24x24 tinted tiles with units, turned effects, a dimmed popup and text.
class BusyScene final : public Application {
public:
    void Update() override {}

    void Draw(Canvas& canvas) override {
        const float scale = canvas.ScreenSize().x / Design.width;
        const auto design = canvas.Scaled({scale, scale});
        canvas.FillRect(Design, Rgb(5, 20, 33));
        canvas.DrawTexture(Design, backdrop_);
        DrawBoard(canvas);
        DrawEffects(canvas);
        canvas.FillRect(Design, core::Black.WithAlpha(0.6f));
        for (int row = 0; row < 60; ++row)
            canvas.DrawText({900, 12.0f * static_cast<float>(row), 380, 24},
                            "ROUND " + std::to_string(row) + " OF THE MATCH", {.size = 18}, core::White);
    }

private:
    static constexpr Rect Design{0, 0, 1280, 720};
    static constexpr int BoardSide = 24;

    void DrawBoard(Canvas& canvas) const {
        for (int row = 0; row < BoardSide; ++row) {
            for (int column = 0; column < BoardSide; ++column) {
                const Rect cell{29.5f * static_cast<float>(column), 29.5f * static_cast<float>(row), 28, 28};
                canvas.DrawTexture(cell, tile_);
                canvas.FillRect(cell, Rgb(0, 255, 0, 60));
                if (row % 4 == 0)
                    canvas.DrawTextureFitted(cell, unit_, Rgb(255, 200, 200));
            }
        }
    }

    void DrawEffects(Canvas& canvas) const {
        for (int step = 0; step < 200; ++step) {
            const auto turn = canvas.Rotated(1.8f * static_cast<float>(step), Design.Centre());
            canvas.FillRoundedRect({840, 360, 30, 3}, core::White.WithAlpha(0.5f), 1.5f);
            if (step % 25 == 0) {
                canvas.DrawTexture({720, 360, 90, 90}, unit_);
                canvas.FillRoundedRect({860, 360, 130, 130}, core::White.WithAlpha(0.2f), 65);
            }
        }
    }

    Texture backdrop_{Image(1920, 1080, {20, 40, 60, 255})};
    Texture tile_{Image(256, 256, {40, 90, 60, 255})};
    Texture unit_{Image(512, 512, {200, 200, 200, 180})};
};

void PaintBusyFrame(benchmark::State& state) {
    const int height = static_cast<int>(state.range(0));
    support::Driver driver(PixelSize{height * 16 / 9, height});
    BusyScene scene;
    driver.GetPlatform().PaintFrame(scene);
    for ([[maybe_unused]] auto _ : state)
        driver.GetPlatform().PaintFrame(scene);
}
BENCHMARK(PaintBusyFrame)->Arg(720)->Arg(1080)->Arg(1440)->Unit(benchmark::kMillisecond);

void ScaleBackdrop(benchmark::State& state) {
    const Image backdrop(1920, 1080, {20, 40, 60, 255});
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(Resample(backdrop, {0, 0, 1920, 1080}, {1280, 720}, Filter::Bilinear));
}
BENCHMARK(ScaleBackdrop)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zentara::platform
