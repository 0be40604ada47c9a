#pragma once

#include "game/GameSetup.h"
#include "platform/Application.h"

#include <memory>

namespace zentara::core {
class Preferences;
}

namespace zentara::match {
struct Match;
}

namespace zentara::services {
struct Services;
}

namespace zentara::ui {
class Navigation;
}

namespace zentara::game {

struct GameParts;

/// The whole game. It only composes (see GameParts) and runs the frame.
class ZentarisGame final : public platform::Application {
public:
    ZentarisGame(const GameEnvironment& environment, const GameOptions& options);
    ~ZentarisGame() override;

    void Update() override;
    void Draw(platform::Canvas& canvas) override;
    /// The arena runs every frame; the board waits for the computer's next action.
    double SecondsUntilDue() const override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    // For tests and tools.
    GameParts& Parts() { return *parts_; }
    match::Match& GetMatch();
    ui::Navigation& GetNavigation();
    services::Services& GetServices();
    core::Preferences& GetPreferences();

private:
    bool ShowsForfeitNotice();
    bool ComputerMayAct() const;
    void RunTimers();
    void RouteInput();

    std::unique_ptr<GameParts> parts_;
};

} // namespace zentara::game
