// The computer plays against itself while every action is checked. The signature it prints changes
// exactly when play does, and is the same in every build.
#include "Scenario.h"
#include "SelfPlayer.h"
#include "core/Files.h"
#include "core/Json.h"
#include "rules/MatchStateHasher.h"
#include "rules/Snapshot.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fmt/core.h>

namespace zentara::selfplay {
namespace {

// Each initial value stands when its flag is absent, and an empty dumpFolder means nothing is
// written to disk.
struct Options {
    int matches = 12;
    uint64_t seed = 1;
    int rounds = 60;
    std::filesystem::path dumpFolder;
};

struct Tally {
    int decided = 0;
    int actions = 0;
    uint64_t signature = 0;
};

// Scenario setup and player draw from the same random stream, so one extra or reordered draw in
// either shifts all later draws of the match.
void PlayMatch(const Options& options, int number, uint64_t seed, Tally& tally) {
    core::SeededRandom random(seed);
    core::IdSource ids(seed);
    rules::ZentarisModel model = CreateScenario(number, random);
    SelfPlayer player(model, random, ids);
    // The limit is inclusive and tested only between turns: with rounds at 60, turns go on while
    // Round() is 60 and stop once it is 61.
    while (!model.GameOver() && model.Round() <= options.rounds) {
        player.PlayTurn();
    }

    const rules::ZentarisModelSnapshot state = model.CaptureState();
    const std::string hash = rules::MatchStateHasher::Compute(state);
    tally.decided += model.GameOver() ? 1 : 0;
    tally.actions += player.AcceptedActions();
    // Feeding the XOR through the generator makes match order count; plain XOR would ignore order
    // and let two equal hashes cancel out. stoull throws if the hash does not start with hex
    // digits or exceeds 64 bits.
    tally.signature = core::SeededRandom(tally.signature ^ std::stoull(hash, nullptr, 16)).NextBits();
    if (!options.dumpFolder.empty()) {
        core::ReplaceFile(options.dumpFolder / fmt::format("match-{:04}.json", number),
                          core::JsonObject().With("Model", state).With("Hash", hash).Text());
    }
}

int PlaySeries(const Options& options) {
    core::SeededRandom seeds(options.seed);
    Tally tally;
    for (int number = 0; number < options.matches; ++number) {
        try {
            // One seed is drawn per match, in order, so with the same seed and rounds a series of
            // 20 begins with the same 12 matches as a series of 12.
            PlayMatch(options, number, seeds.NextBits(), tally);
        } catch (const std::exception& error) {
            fmt::print(stderr, "Match {} of seed {}: {}\n", number, options.seed, error.what());
            // The first failure ends the series before any signature is printed, so a partial one
            // cannot be taken for a result.
            return EXIT_FAILURE;
        }
    }
    fmt::print("{} matches, {} decided, {} actions\nSignature {:016X}\n", options.matches, tally.decided, tally.actions,
               tally.signature);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace zentara::selfplay

int main(int argc, char** argv) try {
    zentara::selfplay::Options options;
    CLI::App app("Lets the computer play against itself and checks the rules after every action.");
    app.add_option("--matches", options.matches, "Number of matches")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "Seed of the series");
    app.add_option("--rounds", options.rounds, "Round after which a match is left undecided")
        ->check(CLI::PositiveNumber);
    app.add_option("--dump", options.dumpFolder, "Folder for each match's last state and hash");
    // The macro returns from main itself on bad arguments or a help request, so no match is played
    // then.
    CLI11_PARSE(app, argc, argv);
    return zentara::selfplay::PlaySeries(options);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
