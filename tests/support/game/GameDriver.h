#pragma once

#include "core/Localization.h"
#include "core/Random.h"
#include "core/Scheduler.h"
#include "game/ZentarisGame.h"
#include "platform/Application.h"
#include "support/backend/TestServer.h"
#include "support/screen/Driver.h"
#include "ui/Navigation.h"

namespace zentara::support {

struct GameDriverOptions {
    platform::PixelSize size{1280, 720};
    GameLanguage language = GameLanguage::English;

    /// Also names the device: two drivers of one name on one server share their files.
    std::string name = "Tester";
    enum class Account { New, Player, Administrator } account = Account::Player;

    /// Without one the driver starts a server of its own.
    TestServer* server = nullptr;
    std::uint64_t seed = 1;
    bool plainMenu = false;
    std::vector<std::string> arguments;

    /// Otherwise the first frames show the update check.
    bool skipUpdateCheck = true;
};

/// The real game against the real server, played by a Driver. A frame waits for the traffic of every game on that
/// server, so the network takes no time on the clock, and the server's time follows the game's.
class GameDriver : public Driver {
public:
    explicit GameDriver(GameDriverOptions options = {});
    ~GameDriver() override;

    game::ZentarisGame& Game() { return *game_; }
    match::Match& GetMatch() { return game_->GetMatch(); }
    ui::ScreenMode CurrentScreen() { return game_->GetNavigation().Current(); }

    TestServer& Server() { return server_; }
    FaultyTransport& Transport() { return faultyTransport_; }
    core::Scheduler& GetScheduler() { return scheduler_; }
    core::Path DataFolder() const { return server_.FolderOf(options_.name) / "data"; }

    /// Ends the game without warning, as a crash would, and starts it again on the same files. After `Quit`, it is
    /// the player who starts it again.
    void Restart();

private:
    void Start();
    void UpdateGame();

    /// Hands the driver's frames to whichever game is running.
    class CurrentGame final : public platform::Application {
    public:
        explicit CurrentGame(GameDriver& driver) : driver_(driver) {}
        void Update() override { driver_.UpdateGame(); }
        void Draw(platform::Canvas& canvas) override { driver_.game_->Draw(canvas); }
        void OnPause(bool paused) override { driver_.game_->OnPause(paused); }
        void OnQuit() override { driver_.game_->OnQuit(); }

    private:
        GameDriver& driver_;
    };

    GameDriverOptions options_;
    std::unique_ptr<TestServer> ownServer_;
    TestServer& server_;
    core::Scheduler scheduler_{GetClock()};
    core::SeededRandom random_;
    core::IdSource ids_;
    net::CurlTransport transport_{scheduler_};
    FaultyTransport faultyTransport_{transport_};
    std::unique_ptr<game::ZentarisGame> game_;
    CurrentGame currentGame_{*this};
};

} // namespace zentara::support
