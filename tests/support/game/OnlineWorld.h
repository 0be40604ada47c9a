#pragma once

#include "support/game/BoardDriver.h"

#include <list>

namespace zentara::online {
struct OnlineJobs;
class ZentaraOnlineManager;
} // namespace zentara::online

namespace zentara::support {

/// One of the games of an OnlineWorld.
class OnlineGame : public BoardDriver {
public:
    using BoardDriver::BoardDriver;

    online::ZentaraOnlineManager& Online();
    online::OnlineJobs& Jobs();
    std::string PlayerId();
    std::string Hash();
    bool IsOn(ui::ScreenMode screen) { return CurrentScreen() == screen; }

    /// How often the game has called this function of the server.
    int Calls(std::string_view function);
};

/// Whole games and a real server in one process. Their clocks move together, and the network takes no time.
/// Whatever is done through the world has reached everybody, and shows on their screens, when the call returns.
class OnlineWorld {
public:
    TestServer server;

    /// Each gets a seed of its own. `tags` go into its profile.
    OnlineGame& AddGame(GameDriverOptions options, const std::vector<std::string>& tags = {});

    /// A player without a game, who can send anything.
    TestPlayer& AddBarePlayer(const std::string& name);

    void Settle();
    void Pass(double seconds, double frameSeconds = 0.5);

    /// False when the condition still fails after so many seconds.
    bool PassUntil(const std::function<bool()>& condition, double maxSeconds, double frameSeconds = 0.5);

    void Click(OnlineGame& game, std::string_view text);
    void ClickInTurn(OnlineGame& game, std::initializer_list<std::string> texts);
    void Move(OnlineGame& game, rules::GridPos from, rules::GridPos to);

    // From the main menu to the match setup.
    std::string HostPrivateSession(OnlineGame& host);
    void JoinByCode(OnlineGame& guest, std::string_view code);
    void Search(OnlineGame& game);

    // From the main menu to the board.
    void StartPrivateMatch(OnlineGame& host, OnlineGame& guest);
    void StartQuickMatch(OnlineGame& host, OnlineGame& guest);

    /// Leaves only the HQs, top right and bottom left, lets `place` add to them, and tells the guest.
    void Stage(OnlineGame& host, const std::function<void()>& place);

private:
    void OpenOnlinePopup(OnlineGame& game);
    void Frame(double seconds);
    void Deliver();

    std::list<OnlineGame> games_;
    std::vector<FaultyTransport*> transports_;
};

} // namespace zentara::support
