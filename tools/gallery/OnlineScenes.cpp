#include "Gallery.h"
#include "online/ZentaraOnlineManager.h"
#include "support/game/OnlineWorld.h"

namespace zentara::gallery {
namespace {

using support::OnlineGame;

/// Two players with names as long as names get, of whom only the first allows duels.
struct Rivals {
    explicit Rivals(const Camera& shooter)
        : camera(shooter),
          host(world.AddGame({.size = camera.Size(), .language = camera.Language(), .name = "Commander_Wilhelmina"},
                             {"arena"})),
          guest(world.AddGame({.size = camera.Size(), .language = camera.Language(), .name = "Warlord_Maximilian99"},
                              {"pvp"})) {}

    void Shoot(OnlineGame& game, std::string_view detail) {
        game.MoveMouse({0, 0});
        camera.Shoot(game, detail);
    }

    /// The relay sheds the host's seat for a while and then lets it in again; the picture shows what came of it.
    void ShedHostThenShoot(double awaySeconds, double backSeconds) {
        host.Transport().ShedLink();
        world.Pass(awaySeconds);
        host.Transport().RestoreLink();
        world.Pass(backSeconds);
        Shoot(host, "");
    }

    const Camera& camera;
    support::OnlineWorld world;
    OnlineGame& host;
    OnlineGame& guest;
};

void ShowWaysIn(const Camera& camera) {
    Rivals rivals(camera);
    rivals.world.JoinByCode(rivals.guest, "K7WQ2M");
    rivals.Shoot(rivals.guest, "refused");
    rivals.world.Search(rivals.host);
    rivals.Shoot(rivals.host, "search");
    rivals.world.Pass(16);
    rivals.world.ClickInTurn(rivals.host, {"Marcus Rhen", "Lyra Sen", "13 x 13"});
    rivals.Shoot(rivals.host, "bot");
}

// The longest status of the popup, over a code being typed.
void ShowGivenUp(const Camera& camera) {
    Rivals rivals(camera);
    const std::string code = rivals.world.HostPrivateSession(rivals.host);
    const auto joining = rivals.world.AddBarePlayer("Mute").services.sessions.JoinByCodeAsync(code);
    rivals.world.Pass(16);
    rivals.host.Click(Vec2{530, 504});
    rivals.host.Type("k7w-q2");
    rivals.Shoot(rivals.host, "typing");
}

void ShowChallenge(const Camera& camera) {
    Rivals rivals(camera);
    rivals.host.Online().StartDirectChallenge(
        {.PlayerId = rivals.guest.PlayerId(), .PlayerName = "Warlord_Maximilian99"});
    rivals.world.Pass(5);
    rivals.Shoot(rivals.guest, "incoming");
    rivals.world.ClickInTurn(rivals.host, {"Marcus Rhen", "Lyra Sen"});
    rivals.Shoot(rivals.host, "waiting");
    rivals.world.ClickInTurn(rivals.guest, {T("ANNEHMEN", "ACCEPT"), "Nyx Var"});
    rivals.Shoot(rivals.guest, "guest");
}

void ShowMatch(const Camera& camera) {
    Rivals rivals(camera);
    support::OnlineWorld& world = rivals.world;
    world.StartQuickMatch(rivals.host, rivals.guest);
    world.Pass(8);
    rivals.Shoot(rivals.host, "countdown");
    world.Click(rivals.host, T("PAUSE ANFRAGEN", "REQUEST PAUSE"));
    rivals.Shoot(rivals.guest, "pause-offer");
    world.Click(rivals.guest, T("ANNEHMEN", "ACCEPT"));
    rivals.Shoot(rivals.guest, "pause");
    rivals.guest.Transport().CutLink();
    world.Pass(5);
    rivals.Shoot(rivals.host, "connection-lost");
    rivals.Shoot(rivals.guest, "connection-lost-away");
    world.Pass(56);
    rivals.Shoot(rivals.host, "win");
}

// The guest's own seat, shed by a server short of memory, that misses the grace.
void ShowServerBusy(const Camera& camera) {
    Rivals rivals(camera);
    rivals.world.StartQuickMatch(rivals.host, rivals.guest);
    rivals.guest.Transport().ShedLink();
    rivals.world.Pass(5);
    rivals.Shoot(rivals.guest, "");
    rivals.world.Pass(56);
    rivals.Shoot(rivals.guest, "away-at-the-end");
}

// The host's seat, shed in a private match, is back: the board says whose turn it is again.
void ShowServerBack(const Camera& camera) {
    Rivals rivals(camera);
    rivals.world.StartPrivateMatch(rivals.host, rivals.guest);
    rivals.ShedHostThenShoot(3, 6);
}

// A waiting host whose seat the relay gave up while the server shed it.
void ShowSeatLost(const Camera& camera) {
    Rivals rivals(camera);
    rivals.world.HostPrivateSession(rivals.host);
    rivals.ShedHostThenShoot(130, 35);
}

// A join that the relay closes before it gives a seat, with the longest of the relay's reasons.
void ShowRelayClosed(const Camera& camera) {
    Rivals rivals(camera);
    const std::string code = rivals.world.HostPrivateSession(rivals.host);
    rivals.guest.Transport().ShedLink();
    rivals.world.JoinByCode(rivals.guest, code);
    rivals.Shoot(rivals.guest, "");
}

const Area Online("online", {{"popup", ShowWaysIn},
                             {"relay-closed", ShowRelayClosed},
                             {"given-up", ShowGivenUp},
                             {"challenge", ShowChallenge},
                             {"match", ShowMatch},
                             {"server-busy", ShowServerBusy},
                             {"server-back", ShowServerBack},
                             {"seat-lost", ShowSeatLost}});

} // namespace
} // namespace zentara::gallery
