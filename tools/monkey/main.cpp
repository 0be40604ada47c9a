// Lets seeded monkeys loose on the real game for as long as it is asked, alone on every kind of start or as the two
// peers of an online match. It prints what broke, with the acts before it, and exits non-zero.
#include "support/game/Monkey.h"

#include <CLI/CLI.hpp>
#include <array>
#include <fmt/core.h>

namespace zentara::support {
namespace {

struct Options {
    long frames = 100'000;
    std::uint64_t seed = 1;
    bool online = false;
};

/// The starts that one seed goes through in turn.
MonkeyGame StartFor(std::uint64_t seed) {
    const std::array<MonkeyGame, 4> starts{
        MonkeyGame{}, MonkeyGame{.language = GameLanguage::German, .administrator = true},
        MonkeyGame{.plainMenu = true}, MonkeyGame{.touch = true, .administrator = true}};
    MonkeyGame start = starts[seed % starts.size()];
    start.seed = seed;
    return start;
}

int Play(const Options& options) {
    const MonkeyRun run =
        options.online ? PlayOnline(options.seed, options.frames) : PlayAlone(StartFor(options.seed), options.frames);
    std::string screens;
    for (const auto& [screen, acts] : run.actsOn)
        screens += fmt::format(" {}:{}", static_cast<int>(screen), acts);
    fmt::print("Seed {}: acts on each screen{}\n", options.seed, screens);
    if (!run.failure.empty()) {
        fmt::print(stderr, "Seed {}: {}\n", options.seed, run.failure);
        return 1;
    }
    fmt::print("Seed {}: {} frames {}, nothing broke\n", options.seed, options.frames,
               options.online ? "online" : "alone");
    return 0;
}

} // namespace
} // namespace zentara::support

int main(int argc, char** argv) {
    zentara::support::Options options;
    CLI::App app{"Lets a seeded monkey play the real game and reports what breaks."};
    app.add_option("--frames", options.frames, "How many frames to play")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "Which monkey");
    app.add_flag("--online", options.online, "Two monkeys on the two sides of an online match");
    CLI11_PARSE(app, argc, argv);
    return zentara::support::Play(options);
}
