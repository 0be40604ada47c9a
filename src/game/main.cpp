/*
 * Starts the program: reads the command line, settles the folders, starts a built-in server when
 * no address was given, and runs the game in a window until it ends. The options are filled in
 * step by step and each step relies on the ones before, so the order in main matters. RealTimeGame
 * owns the real clock, scheduler, random source and network transport and passes the window's
 * calls on to the game.
 */
#include "core/BuildInfo.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/ResourceFolder.h"
#include "core/Scheduler.h"
#include "core/Text.h"
#include "game/ZentarisGame.h"
#include "net/CurlTransport.h"
#include "platform/WindowPlatform.h"
#include "protocol/WebAddress.h"
#include "server/Server.h"

#include <CLI/CLI.hpp>
#include <csignal>

namespace {

using namespace zentara;

constexpr std::string_view SingleDashOptions[] = {"-nimboProfile", "-onlineFlow", "-onlineJoinCode"};
constexpr const char* SingleDashHelp = R"(For trying online play:
  -nimboProfile NAME          Be another player on this machine
  -onlineFlow FLOW            Go online at once: quick, private-host or private-client
  -onlineJoinCode CODE        The session that private-client joins)";

/// CLI11 would read these as bundles of short flags. It takes its arguments last to first.
std::vector<std::string> ArgumentsForParser(const std::vector<std::string>& arguments) {
    // Each argument goes to the front, which turns the order round: `--server U -onlineFlow quick
    // --plain-menu` becomes `--plain-menu U --server`.
    std::vector<std::string> kept;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const auto isThis = [&](std::string_view option) { return core::EqualsIgnoreCase(option, arguments[index]); };
        if (std::any_of(std::begin(SingleDashOptions), std::end(SingleDashOptions), isThis))
            ++index;
        else
            kept.insert(kept.begin(), arguments[index]);
    }
    return kept;
}

// CLI11 takes an empty string as valid and any other text as the error to show.
std::string CheckServerAddress(const std::string& address) {
    return protocol::IsSecureOrLoopback(address) ? "" : "expects an https address, or an http address on this machine";
}

void DescribeOptions(CLI::App& app, game::GameOptions& options) {
    app.set_version_flag("--version", fmt::format("Zentara {}", core::ApplicationVersion()));
    app.add_option("--data-dir", options.dataFolder, "Keep all data in this folder")->type_name("DIR");
    app.add_option("--server", options.server.url, "Play on this server instead of the built-in one")
        ->type_name("URL")
        ->check(CheckServerAddress);
    app.add_flag("--plain-menu", options.plainMenu, "Start without the menu's backdrops");
    // Bound to no variable: the parser accepts and checks the form, and the value stays in
    // `options.arguments`.
    app.add_option("--version-manifest-url", "Look for updates at this address")->type_name("URL")->ignore_case();
    app.footer(SingleDashHelp);
}

/// Without a server the game still plays offline, so a failure is only logged.
std::unique_ptr<server::Server> StartBuiltInServer(game::GameOptions& options) try {
    // The data folder must be settled by now, as the server keeps its own data in a folder below
    // it.
    auto builtIn = std::make_unique<server::Server>(
        server::ServerOptions{.dataFolder = options.dataFolder / "server", .builtIn = true});
    // Set only once the server stands, so a failed start leaves the address empty.
    options.server = builtIn->Address();
    return builtIn;
} catch (const std::exception& error) {
    Log::Error("[SERVER] The built-in server could not start: {}", error.what());
    return nullptr;
}

/// Runs the game on real time.
class RealTimeGame final : public platform::Application {
public:
    RealTimeGame(platform::Platform& platform, const game::GameOptions& options)
        : game_({platform, clock_, scheduler_, random_, ids_, transport_}, options) {}

    void Update() override {
        // The clock ticks first, so that the scheduler and the game work with the time of this
        // frame.
        clock_.Tick();
        scheduler_.Update();
        game_.Update();
    }
    void Draw(platform::Canvas& canvas) override { game_.Draw(canvas); }
    double SecondsUntilDue() const override { return std::min(scheduler_.SecondsUntilDue(), game_.SecondsUntilDue()); }
    void OnPause(bool paused) override { game_.OnPause(paused); }
    void OnQuit() override { game_.OnQuit(); }

private:
    // The order of these members counts: the scheduler needs the clock, the transport needs the
    // scheduler, and the game uses them all. Declared last, the game is built last and destroyed
    // first, while the others still exist for its final save.
    core::SystemClock clock_;
    core::Scheduler scheduler_{clock_};
    core::SeededRandom random_ = core::SeededRandom::FromEntropy();
    core::IdSource ids_;
    net::CurlTransport transport_{scheduler_};
    game::ZentarisGame game_;
};

} // namespace

int main(int argc, char** argv) try {
    game::GameOptions options{.arguments = {argv + 1, argv + argc}};
    CLI::App app("Zentara: tactics on the board, action in the arena.", "zentara");
    DescribeOptions(app, options);
    try {
        app.parse(ArgumentsForParser(options.arguments));
    } catch (const CLI::ParseError& error) {
        // `--help` and `--version` arrive here too; `exit` prints their text and returns 0 for
        // them.
        return app.exit(error);
    }
    // Decided before the data folder gets its default, because an empty one still means that
    // `--data-dir` was not given. With `--data-dir X` both folders are X; without it each has its
    // own default.
    options.configFolder = options.dataFolder.empty() ? core::DefaultConfigFolder() : options.dataFolder;
    if (options.dataFolder.empty())
        options.dataFolder = core::DefaultDataFolder();

    // Writing to a connection that the other side has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    platform::WindowPlatform window(core::ResourceFolder::Locate(), {"Zentara"});
    // Started before the game, which reads the address from the options, and declared before it,
    // so that the server is still up while the game is being destroyed.
    const auto builtInServer = options.server.url.empty() ? StartBuiltInServer(options) : nullptr;
    RealTimeGame game(window, options);
    window.Run(game);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "zentara: {}\n", error.what());
    return 1;
}
