/*
 * Builds a whole game around a test server and drives it frame by frame. The constructor readies
 * account, language and transport, then Start creates the game. From there the frames reach
 * UpdateGame through currentGame_, which looks up game_ each time and so also serves the game that
 * Restart creates.
 */
#include "support/game/GameDriver.h"

#include "core/Preferences.h"
#include "services/ZentaraUpdateClient.h"

namespace zentara::support {

// The members read options_, since options has been moved from by then; only the size is taken
// before the move.
GameDriver::GameDriver(GameDriverOptions options)
    : Driver(options.size), options_(std::move(options)),
      ownServer_(options_.server ? nullptr : std::make_unique<TestServer>()),
      server_(options_.server ? *options_.server : *ownServer_), random_(options_.seed),
      ids_(options_.seed + std::hash<std::string>()(options_.name)) {
    if (options_.account == GameDriverOptions::Account::Player)
        server_.AddPlayer(options_.name);
    else if (options_.account == GameDriverOptions::Account::Administrator)
        server_.AddAdministrator(options_.name);

    core::Preferences preferences(DataFolder() / "preferences.json");
    Localization::Choose(options_.language, preferences);
    server_.Attach(faultyTransport_, scheduler_);
    Start();
}

GameDriver::~GameDriver() {
    server_.Detach(faultyTransport_);
}

void GameDriver::Restart() {
    // The old game must go first: the assignment in Start would otherwise build the new one while
    // the old still lived.
    game_.reset();
    GetPlatform().StartAgain();
    Start();
}

void GameDriver::Start() {
    const game::GameOptions options{.dataFolder = DataFolder(),
                                    .configFolder = server_.FolderOf(options_.name) / "config",
                                    .server = server_.Address(),
                                    .plainMenu = options_.plainMenu,
                                    .arguments = options_.arguments};
    const game::GameEnvironment environment{GetPlatform(), GetClock(), scheduler_, random_, ids_, faultyTransport_};
    game_ = std::make_unique<game::ZentarisGame>(environment, options);
    Run(currentGame_);
    if (options_.skipUpdateCheck) {
        Frame(services::ZentaraUpdateClient::MinimumCheckDisplaySeconds);
        Frame();
    }
}

void GameDriver::UpdateGame() {
    // The server's time never runs back here: with its clock at 12:05 and this game's at 12:03, it
    // stays at 12:05.
    server_.SetTime(std::max(server_.Now(), GetClock().UtcNow()));
    server_.Settle();
    game_->Update();
}

} // namespace zentara::support
