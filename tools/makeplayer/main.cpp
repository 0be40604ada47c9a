/*
 * Stores a display name, a birth month and year and a profile for the player of a data folder,
 * through the same service classes that talk to the given server. SetUp is a coroutine that makes
 * the three saves one after the other, and main turns the clock and the scheduler until it is
 * done.
 */
#include "core/Clock.h"
#include "core/Random.h"
#include "core/Scheduler.h"
#include "net/CurlTransport.h"
#include "services/Services.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <thread>

namespace {

using namespace zentara;

constexpr int BirthYear = 1990;

// The name is taken by value so that the coroutine keeps its own copy, while the profile service
// is only referenced and must outlive the task.
Task<> SetUp(services::IPlayerProfileService& profile, std::string name) {
    const std::vector<std::string> tags{"pvp", "arena"};
    const std::vector<std::string> noTitles;
    co_await profile.SaveDisplayNameAsync(name);
    co_await profile.SaveBirthMonthYearAsync(1, BirthYear);
    co_await profile.SaveProfileAsync("", "", tags, noTitles, false);
}

} // namespace

// The function try block also covers the construction of the services. CLI11_PARSE deals with
// parse errors itself and returns the library's own exit code.
int main(int argc, char** argv) try {
    std::string name;
    services::ServicesOptions options;
    CLI::App app("Makes the player of a data folder one who has a name and an age and allows duels.",
                 "zentara-makeplayer");
    app.add_option("name", name, "The display name")->required();
    app.add_option("--server", options.server.url, "As for the game")->type_name("URL")->required();
    app.add_option("--data-dir", options.device.dataFolder, "As for the game")->type_name("DIR")->required();
    CLI11_PARSE(app, argc, argv);
    options.device.configFolder = options.device.dataFolder;

    core::SystemClock clock;
    core::Scheduler scheduler(clock);
    net::CurlTransport transport(scheduler);
    core::SeededRandom random = core::SeededRandom::FromEntropy();
    services::Services services(options, transport, scheduler, clock, random);
    const Task<> settingUp = SetUp(services.profile, name);
    // Nothing else here advances the clock or the scheduler, so the task would never finish
    // without this loop. The sleep keeps the wait from using a whole core.
    while (!settingUp.IsDone()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        clock.Tick();
        scheduler.Update();
    }
    settingUp.Result();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "zentara-makeplayer: {}\n", error.what());
    return 1;
}
