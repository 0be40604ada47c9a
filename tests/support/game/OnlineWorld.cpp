/*
 * Runs several games against one server and keeps them in step. Acts made through the world end in
 * Settle, which delivers the traffic and then draws frames, so the next call finds the games up to
 * date. Time passes in the private Frame, which brings the clocks together and delivers again. The
 * session and match methods build on these, clicking through the menus as players would.
 */
#include "support/game/OnlineWorld.h"

#include "game/GameParts.h"
#include "online/OnlineJobs.h"
#include "rules/MatchStateHasher.h"

#include <algorithm>

namespace zentara::support {

using namespace rules;

namespace {

constexpr Vec2 JoinCodeField{530, 504};

} // namespace

online::ZentaraOnlineManager& OnlineGame::Online() {
    return Game().Parts().onlineManager;
}

online::OnlineJobs& OnlineGame::Jobs() {
    return Online().Jobs();
}

std::string OnlineGame::PlayerId() {
    return Game().GetServices().profile.PlayerId();
}

std::string OnlineGame::Hash() {
    return MatchStateHasher::Compute(Model());
}

int OnlineGame::Calls(std::string_view function) {
    const std::vector<std::string>& functions = Transport().functions;
    return static_cast<int>(std::count(functions.begin(), functions.end(), function));
}

OnlineGame& OnlineWorld::AddGame(GameDriverOptions options, const std::vector<std::string>& tags) {
    options.server = &server;
    // Games given the same seed still differ: three with a seed of 1 get 1, 2 and 3.
    options.seed += games_.size();
    // A list never moves its elements, so this reference stays good when more games are added.
    OnlineGame& game = games_.emplace_back(std::move(options));
    transports_.push_back(&game.Transport());
    const auto saving = game.Game().GetServices().profile.SaveProfileAsync("", "", tags, {}, false);
    // The saving needs its traffic delivered, so this must come before the result is asked for.
    Settle();
    saving.Result();
    return game;
}

TestPlayer& OnlineWorld::AddBarePlayer(const std::string& name) {
    TestPlayer& player = server.AddPlayer(name);
    // Listed here so that Deliver also waits for this player's traffic.
    transports_.push_back(&player.transport);
    return player;
}

// A frame may answer what has just arrived, and only the next one shows the other's screen after that.
void OnlineWorld::Settle() {
    Deliver();
    Frame(0);
    Frame(0);
}

void OnlineWorld::Pass(double seconds, double frameSeconds) {
    PassUntil([] { return false; }, seconds, frameSeconds);
}

bool OnlineWorld::PassUntil(const std::function<bool()>& condition, double maxSeconds, double frameSeconds) {
    // The last frame takes only what is left: 1.2 seconds in steps of 0.5 run as 0.5, 0.5 and 0.2.
    // The condition is asked before each frame and once more after settling, which may still
    // fulfil it.
    for (double left = maxSeconds; left > 0 && !condition(); left -= frameSeconds)
        Frame(std::min(left, frameSeconds));
    Settle();
    return condition();
}

void OnlineWorld::Click(OnlineGame& game, std::string_view text) {
    game.ClickText(text);
    Settle();
}

void OnlineWorld::ClickInTurn(OnlineGame& game, std::initializer_list<std::string> texts) {
    for (const std::string& text : texts)
        Click(game, text);
}

void OnlineWorld::Move(OnlineGame& game, GridPos from, GridPos to) {
    game.ClickCell(from);
    game.ClickCell(to);
    Settle();
}

std::string OnlineWorld::HostPrivateSession(OnlineGame& host) {
    OpenOnlinePopup(host);
    Click(host, T("ONLINE PRIVAT", "ONLINE PRIVATE"));
    return host.Jobs().session.JoinCode();
}

void OnlineWorld::JoinByCode(OnlineGame& guest, std::string_view code) {
    OpenOnlinePopup(guest);
    guest.Click(JoinCodeField);
    // The line break at the end submits the code.
    guest.Type(std::string(code) + "\n");
    Settle();
}

void OnlineWorld::Search(OnlineGame& game) {
    OpenOnlinePopup(game);
    Click(game, "QUICK MATCH");
}

// A failed attempt leaves the popup open with its reason.
void OnlineWorld::OpenOnlinePopup(OnlineGame& game) {
    if (!game.Online().IsOnlinePopupOpen())
        Click(game, T("SPIELER GEGEN SPIELER", "PLAYER VS PLAYER"));
}

void OnlineWorld::StartPrivateMatch(OnlineGame& host, OnlineGame& guest) {
    // The host's session is opened first, as its code is the argument for the guest.
    JoinByCode(guest, HostPrivateSession(host));
    Click(guest, "CHECK-IN");
    Click(host, T("MATCH STARTEN", "START MATCH"));
}

void OnlineWorld::StartQuickMatch(OnlineGame& host, OnlineGame& guest) {
    // Mask 0b11 has the lowest two bits set. The host's officers are put straight into its state,
    // while the guest clicks its two below.
    host.State().options.allianceOfficerSelection = match::OfficerSelection::FromMask(0b11);
    Search(host);
    Search(guest);
    ClickInTurn(guest, {"Kael Draven", "Varek Thorne", "CHECK-IN"});
    Click(host, T("MATCH STARTEN", "START MATCH"));
}

void OnlineWorld::Stage(OnlineGame& host, const std::function<void()>& place) {
    ZentarisModel& model = host.Model();
    // The size is read first and handed back to NewScenario, so the board keeps it. With 8 by 8
    // cells the HQs stand at {0, 7} and {7, 0}.
    const int rows = model.Rows();
    const int columns = model.Columns();
    model.NewScenario(rows, columns);
    host.Place({0, columns - 1}, Player::P1, UnitType::HQ);
    host.Place({rows - 1, 0}, Player::P2, UnitType::HQ);
    place();
    // The units were put straight into the host's model, so the new state has to be published for
    // the guest to get it.
    host.Jobs().sync.PublishState();
    Settle();
}

// A game that was clicked has run a few frames alone; the others catch up here.
void OnlineWorld::Frame(double seconds) {
    double latest = 0;
    for (OnlineGame& game : games_)
        latest = std::max(latest, game.GetClock().UnscaledTime());
    // With clocks at 10.0 and 10.3, a step of 0.5 gives frames of 0.8 and 0.5, and both end at
    // 10.8. A step of 0 only lets the slower one catch up.
    for (OnlineGame& game : games_)
        game.Frame(latest + seconds - game.GetClock().UnscaledTime());
    Deliver();
}

void OnlineWorld::Deliver() {
    // The prefix is needed because the member Settle hides the free function. The callback runs
    // the schedulers of the server and of the games, so that waiting work on either side can go
    // on.
    support::Settle(transports_, [this] {
        server.Scheduler().Update();
        for (OnlineGame& game : games_)
            game.GetScheduler().Update();
    });
}

} // namespace zentara::support
