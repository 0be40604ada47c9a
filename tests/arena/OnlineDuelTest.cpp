/*
 * Runs two whole games in one process as host and guest, and checks that a duel shared between
 * them stays in step, ends alike and copes with late, lost or senseless messages. Each peer puts
 * its inputs, states and results into the other's inbox, which is emptied early in the other's
 * frame. The host carries actions out and sends the result with a snapshot of its model. A test
 * stages both boards, attacks as the guest, then steps both devices while it changes inputs or
 * disturbs the link.
 */
#include "arena/Arena.h"
#include "core/Json.h"
#include "rules/OfficerCatalog.h"
#include "rules/Snapshot.h"
#include "support/game/DuelStaging.h"
#include "support/match/HeadlessMatch.h"
#include "ui/Navigation.h"

#include <cmath>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace zentara::arena {
namespace {

using namespace rules;
using support::Clash;

/// One device. What it sends goes through JSON and waits in the other's inbox until that one's next frame.
struct Peer final : match::OnlineLink, ArenaPeerLink {
    // The game and the arena hold pointers into this peer, so it must stay at the address where it
    // was built.
    explicit Peer(Player seat) : game(static_cast<int>(seat) + 1), player(seat) {
        game.playerId.clear();
        game->links.online = this;
        game->links.duel = &arena;
        arena.SetPeerLink(this);
    }

    DuelState& Duel() { return arena.Current().duel.State(); }

    void Frame() {
        game.clock.Advance(1.0 / 60);
        // A message is removed only after it has run, so the function stays alive while it
        // executes, and anything it adds to this inbox is handled in the same frame.
        for (; !inbox.empty(); inbox.pop_front())
            inbox.front()();
        // A screen that waits for its pictures takes no input, so its duel does not move on; messages still come.
        if (arena.IsRunning() && framesUnseen > 0)
            --framesUnseen;
        else
            arena.UpdateArena({{input, input}});
        // A dash is a single press and lasts one frame, whereas movement and fire stay held until
        // a test changes them.
        input.dash = false;
    }

    void StartDuelOf(const MatchActionResult& result) {
        if (result.Success && result.RequiresArenaCombat)
            arena.StartArena(result.ArenaFrom(), result.ArenaTo(), result.ArenaSeed);
    }

    bool IsHost() const override { return player == Player::P1; }
    bool IsClientOnly() const override { return !IsHost(); }
    bool HasMatchStarted() const override { return true; }
    bool IsOpponentDeparturePending() const override { return departurePending; }
    void LeaveOnlineSession() override {}
    void ReportOnlineMatchResult(int) override {}
    void ReportFallbackMatchResult(bool) override {}

    // Carries the guest's action out on the host at once, without the inbox. The host publishes
    // the result before it starts its own duel; the guest starts its duel when it takes the
    // message from its inbox, and until then knows only that the action is pending.
    MatchActionResult SubmitAction(const MatchAction& action) override {
        MatchActionResult result = other->game->gateway.ExecuteAsHost(action);
        other->PublishAuthoritativeResult(result);
        other->StartDuelOf(result);
        return {.Pending = true};
    }

    void PublishAuthoritativeResult(MatchActionResult& result) override {
        lastPublished = result;
        // The snapshot is taken now, so later changes on the host do not leak into it. The guest
        // restores it before starting the duel, because the arena needs the units on its board.
        other->inbox.push_back([guest = other, result, snapshot = game.Model().CaptureState()] {
            guest->game.Model().RestoreState(snapshot);
            guest->navigation.Show(ui::ScreenMode::Board);
            guest->StartDuelOf(result);
        });
    }

    // Lost input is dropped here at the sender, while states from the other device still arrive.
    // The lambda reads the seat through this peer, so the sender must outlive the inbox entry.
    void SendArenaInput(const ArenaInputMessage& message) override {
        if (!losesInput)
            other->inbox.push_back([this, json = core::ToJson(message)] {
                other->arena.ReceiveOnlineArenaInput(player, core::FromJson<ArenaInputMessage>(json));
            });
    }

    void PublishArenaState(const ArenaStateMessage& state) override {
        other->inbox.push_back([this, json = core::ToJson(state)] {
            other->arena.ApplyOnlineArenaState(core::FromJson<ArenaStateMessage>(json));
        });
    }

    support::HeadlessMatch game;
    ui::Navigation navigation;
    Arena arena{*game, navigation, game.clock, game.random};
    Player player;
    // Null until Stage links the two peers; no message may be sent before that.
    Peer* other = nullptr;
    std::deque<std::function<void()>> inbox;
    FighterInput input;
    MatchActionResult lastPublished;
    bool losesInput = false;
    bool departurePending = false;
    /// Frames of a duel in which its screen does not show yet.
    int framesUnseen = 0;
};

class OnlineDuel : public testing::Test {
protected:
    /// The guest attacks.
    void Stage(support::Contender attacker = {}, support::Contender defender = {UnitType::Scout}) {
        host.other = &guest;
        guest.other = &host;
        // Both devices get the same clash, with the attacker owned by P2, and differ only in which
        // player is local.
        for (Peer* peer : {&host, &guest}) {
            support::StageClash(*peer->game, {attacker, defender, Player::P2});
            peer->game.State().online = {.onlineMatch = true, .onlineLocalPlayer = peer->player};
        }
    }

    void Attack() {
        ASSERT_TRUE(guest.game->turns.Attack(Clash::From, Clash::To));
        Run(3.1);
        ASSERT_TRUE(host.arena.IsRunning() && guest.arena.IsRunning());
    }

    void Start() {
        Stage();
        Attack();
    }

    // The host goes first, so what it sends reaches the guest within the same pass, while the
    // guest's messages wait for the host's next frame. Run(0.1) is six such passes.
    void Run(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            host.Frame();
            guest.Frame();
        }
    }

    void ExpectBothBackOnTheBoardWithTheHostToMove() {
        for (Peer* peer : {&host, &guest}) {
            EXPECT_FALSE(peer->arena.IsRunning());
            EXPECT_EQ(peer->game.Model().Turn(), Player::P1);
        }
    }

    /// As a device whose arena waits for its pictures: its countdown begins later than the other's.
    void WinAsTheGuestWithTheDuelUnseenAtFirstOn(Peer& late) {
        constexpr int HalfASecondOfFrames = 30;
        Stage();
        // Frame counts these down only while the arena runs, so they can be set before the attack;
        // 30 frames are half a second.
        late.framesUnseen = HalfASecondOfFrames;
        Attack();
        const Peer& early = &late == &host ? guest : host;
        ASSERT_GT(late.arena.Current().countdownRemaining, early.arena.Current().countdownRemaining + 0.4f);
        guest.input.fire = true;
        Run(8);
        ExpectBothBackOnTheBoardWithTheHostToMove();
        for (Peer* peer : {&host, &guest}) {
            EXPECT_TRUE(peer->game.Model().HoldsUnitOf(Clash::To, Player::P2));
            EXPECT_FALSE(peer->game.Model().UnitAt(Clash::From));
            EXPECT_EQ(peer->game.Model().Board[Clash::To]->Hp, host.game.Model().Board[Clash::To]->Hp);
        }
    }

    /// The fight begins when "FIGHT!" shows, as the countdown has the length of that left while it runs.
    static double FightBeginsAt(Peer& peer) {
        return peer.game.clock.GameTime() + peer.arena.Current().countdownRemaining - ArenaCountdownFightDuration;
    }

    /// Runs both devices until the test holds, for at most ten seconds.
    void RunUntil(const std::function<bool()>& holds) {
        for (int frame = 0; frame < 600 && !holds(); ++frame) {
            host.Frame();
            guest.Frame();
        }
        ASSERT_TRUE(holds());
    }

    Peer host{Player::P1};
    Peer guest{Player::P2};
};

// The field must come from the seed sent with the attack: a draw from the guest's own random
// source would change its state and fail the comparison.
TEST_F(OnlineDuel, OneSeedBuildsOneFieldAndLeavesTheRandomSourceAlone) {
    Stage();
    const core::SeededRandom before = guest.game.random;
    Attack();
    EXPECT_EQ(guest.game.random, before);
    EXPECT_EQ(guest.Duel().hazard.nextTarget, host.Duel().hazard.nextTarget);
    ASSERT_EQ(guest.Duel().field.obstacles.size(), host.Duel().field.obstacles.size());
    // The id serves as the index into the guest's list, which is why equal sizes are required
    // first.
    for (const Obstacle& obstacle : host.Duel().field.obstacles) {
        EXPECT_EQ(guest.Duel().field.obstacles[obstacle.id].rect, obstacle.rect);
        EXPECT_EQ(guest.Duel().field.obstacles[obstacle.id].hp, obstacle.hp);
    }
}

TEST_F(OnlineDuel, GuestWinsOnTheHostAndTheTurnPasses) {
    Start();
    guest.input.fire = true;
    Run(6);
    ExpectBothBackOnTheBoardWithTheHostToMove();
    EXPECT_TRUE(guest.game.Model().HoldsUnitOf(Clash::To, Player::P2));
    EXPECT_FALSE(guest.game.Model().UnitAt(Clash::From));
}

TEST_F(OnlineDuel, ADuelThatShowsHalfASecondLateOnTheHostEndsAlikeOnBoth) {
    WinAsTheGuestWithTheDuelUnseenAtFirstOn(host);
}

TEST_F(OnlineDuel, ADuelThatShowsHalfASecondLateOnTheGuestEndsAlikeOnBoth) {
    WinAsTheGuestWithTheDuelUnseenAtFirstOn(guest);
}

/// One device comes to the fight late: its arena shows half a second after the duel began there, or its player
/// pauses as the fight begins, before the first input goes out.
struct LateDevice {
    std::string_view name;
    bool host;
    int framesUnseen;
    bool pausesAsTheFightBegins;
};

class OnlineDuelComingLate : public OnlineDuel, public testing::WithParamInterface<LateDevice> {};

TEST_P(OnlineDuelComingLate, EachDeviceCountsBothFightersSpecialsFromItsOwnCountdown) {
    constexpr double FirstRamIntoTheFight = 6;
    constexpr double FirstFireLineIntoTheFight = 3;
    constexpr double Rounding = 1e-4; // the countdown is kept in single precision
    constexpr float CountdownAtStart = ArenaCountdownActionDelay + ArenaCountdownFightDuration;
    const LateDevice& late = GetParam();
    Peer& device = late.host ? host : guest;
    Stage(support::Officer(OfficerCatalog::KaelDraven), support::Officer(OfficerCatalog::ElaraVoss));
    device.framesUnseen = late.framesUnseen;
    // Not through Attack, whose 3.1 seconds of frames would pass before the countdowns could be
    // measured from their beginning.
    ASSERT_TRUE(guest.game->turns.Attack(Clash::From, Clash::To));
    const auto counts = [](Peer& peer) {
        return peer.arena.IsRunning() && peer.arena.Current().countdownRemaining < CountdownAtStart;
    };
    RunUntil([&] { return counts(host) && counts(guest); });
    const double hostsFightAt = FightBeginsAt(host);
    const double guestsFightAt = FightBeginsAt(guest);
    // The late device's fight begins last; half a second on, the other's first inputs have come, and no special is due.
    RunUntil([&] { return device.arena.Current().HasFightBegun(); });
    // The other device runs on during these 1.5 seconds. The times expected below include no
    // allowance for the pause, so the specials must not shift with it.
    if (late.pausesAsTheFightBegins) {
        ASSERT_TRUE(device.arena.TogglePause());
        Run(1.5);
        device.arena.TogglePause();
    }
    Run(0.5);

    for (Peer* peer : {&host, &guest}) {
        const BySide<Fighter>& fighters = peer->Duel().fighters;
        const double fightsAt = peer == &host ? hostsFightAt : guestsFightAt;
        const char* on = peer == &host ? "on the host" : "on the guest";
        EXPECT_NEAR(fighters.attacker.specialShotReadyAt, fightsAt + FirstRamIntoTheFight, Rounding) << on;
        EXPECT_NEAR(fighters.defender.fireLine.readyAt, fightsAt + FirstFireLineIntoTheFight, Rounding) << on;
    }
}

constexpr int HalfASecondOfFrames = 30;

INSTANTIATE_TEST_SUITE_P(Devices, OnlineDuelComingLate,
                         testing::Values(LateDevice{"HostShowsItLate", true, HalfASecondOfFrames, false},
                                         LateDevice{"GuestShowsItLate", false, HalfASecondOfFrames, false},
                                         LateDevice{"GuestPausesAtOnce", false, 0, true},
                                         LateDevice{"HostPausesAtOnce", true, 0, true}),
                         [](const testing::TestParamInfo<LateDevice>& info) { return std::string(info.param.name); });

TEST_F(OnlineDuel, GuestFollowsTheHostsEventsWithoutDrawingAny) {
    Start();
    const core::SeededRandom before = guest.game.random;
    host.input.movement = {0, 0.1f};
    // The runs add up: the checks come 2.5, 8.5 and 30.5 seconds after Start.
    for (const double seconds : {2.5, 6.0, 22.0}) {
        Run(seconds);
        EXPECT_EQ(guest.Duel().supply.kind, host.Duel().supply.kind);
        EXPECT_EQ(guest.Duel().supply.position, host.Duel().supply.position);
        EXPECT_EQ(guest.Duel().criticalZone.active, host.Duel().criticalZone.active);
        EXPECT_LT(Distance(guest.Duel().fighters.defender.position, host.Duel().fighters.defender.position), 2);
    }
    EXPECT_EQ(guest.Duel().hazard.phase, HazardPhase::Warning);
    EXPECT_EQ(guest.Duel().hazard.area, host.Duel().hazard.area);
    EXPECT_EQ(guest.game.random, before);
}

TEST_F(OnlineDuel, GuestEndsNothingByItself) {
    Start();
    // With the host paused no result comes from it, so the guest's shots bring the defender to 0
    // on its own screen and its arena must still go on.
    host.arena.TogglePause();
    guest.input.fire = true;
    Run(8);
    ASSERT_TRUE(guest.arena.IsRunning());
    EXPECT_EQ(guest.Duel().fighters.defender.hp, 0);
}

TEST_F(OnlineDuel, OnlyTheAttackersOwnerCanRetreat) {
    Start();
    // The attacker belongs to P2, so neither the host's own request nor an input message under
    // P1's seat may end the duel.
    host.arena.RequestRetreat();
    host.arena.ReceiveOnlineArenaInput(Player::P1, {.Retreat = true});
    ASSERT_TRUE(host.arena.IsRunning());

    // Set on the host only: finding 2.5 on the guest's board at the end shows that the host's
    // state decided the result.
    host.Duel().fighters.attacker.hp = 2.5f;
    guest.arena.RequestRetreat();
    EXPECT_TRUE(guest.arena.IsRunning());
    Run(0.1);
    ExpectBothBackOnTheBoardWithTheHostToMove();
    EXPECT_EQ(guest.game.Model().Board[Clash::From]->Hp, 2.5f);
}

TEST_F(OnlineDuel, GuestsHiddenTaliaChoosesHerRetreatOnTheGuest) {
    Stage(support::Officer(OfficerCatalog::TaliaRourke));
    host.game.Model().Board[Clash::From]->TaliaHiddenUntilRound = 9;
    host.game.Model().Board[Clash::From]->TaliaHiddenAttackAvailable = true;
    Attack();
    guest.arena.RequestRetreat();
    Run(0.1);
    EXPECT_TRUE(host.lastPublished.RequiresTaliaRetreat);
    // The host learns that a retreat is due but must not open the choice itself; the turn stays
    // with P2 meanwhile.
    EXPECT_NE(host.game.State().interaction.target.kind, match::TargetKind::TaliaRetreat);
    EXPECT_FALSE(guest.arena.IsRunning());
    EXPECT_EQ(host.game.Model().Turn(), Player::P2);
}

TEST_F(OnlineDuel, LostInputStopsTheFighterButLosesNoDash) {
    Start();
    const Fighter& guestsFighter = host.Duel().fighters.attacker;
    guest.input.movement = {0, -1};
    Run(0.1);
    guest.losesInput = true;
    Run(0.35);
    const Vec2 stopped = guestsFighter.position;
    // The dash is pressed for one frame whose message is lost, so it can reach the host only
    // through a later input.
    guest.input = {.dash = true};
    Run(0.5);
    EXPECT_LT(stopped.y, 215);
    EXPECT_EQ(guestsFighter.position, stopped);

    guest.losesInput = false;
    Run(0.1);
    EXPECT_GT(guestsFighter.dash.cooldown, 3);
    // If each later input repeated the dash, the cooldown would not come down to 0.
    Run(4);
    EXPECT_EQ(guestsFighter.dash.cooldown, 0);
}

TEST_F(OnlineDuel, StandsStillWhileTheOpponentMayHaveLeft) {
    Start();
    host.departurePending = true;
    // Kept as a copy, to compare after a second in which neither time nor the guest's retreat may
    // take effect.
    const float actionTime = host.Duel().actionTime;
    guest.arena.RequestRetreat();
    Run(1);
    ASSERT_TRUE(host.arena.IsRunning());
    EXPECT_EQ(host.Duel().actionTime, actionTime);
}

TEST_F(OnlineDuel, StartsNothingOnCellsThatHoldNoOpponents) {
    Stage();
    host.game.Model().Board(4, 0) = nullptr;
    // In turn: a negative coordinate, one far outside, the cell emptied above, and the attacker's
    // own cell.
    for (const GridPos to : {GridPos{-1, 3}, GridPos{3, 9999}, GridPos{4, 0}, Clash::From}) {
        host.arena.StartArena(Clash::From, to, 1);
        EXPECT_FALSE(host.arena.IsRunning());
    }
}

TEST_F(OnlineDuel, NonsenseFromThePeerIsDroppedOrLimited) {
    Start();
    for (const float nonsense : {NAN, INFINITY, 1e30f}) {
        host.arena.ReceiveOnlineArenaInput(Player::P2, {.X = nonsense, .Y = 1});
        host.arena.UpdateArena({});
        EXPECT_EQ(host.Duel().fighters.attacker.position, (Vec2{90, 215}));
    }

    const DuelState& shown = guest.Duel();
    ArenaStateMessage state = CaptureArenaState(host.Duel());
    state.AttackerHp = 1;
    // One NaN must discard the whole message; otherwise the valid hp of 1 would show.
    state.Action->HazardRemaining = NAN;
    guest.arena.ApplyOnlineArenaState(state);
    EXPECT_EQ(shown.fighters.attacker.hp, shown.fighters.attacker.maxHp);

    // These values are finite but out of range, so the guest takes the message and limits them: a
    // shield of 9 becomes 4, shots of -1 become 0 and the supply kind 77 becomes None.
    state = {.Action = {{.AttackerDash = 1e9f, .AttackerShield = 9, .SupplyKind = 77, .HazardPhase = -3}},
             .AttackerX = -1e9f,
             .AttackerHp = 1e9f,
             .DefenderHp = -5,
             .AttackerShots = -1};
    // The host is the source of states and takes none from its peer.
    host.arena.ApplyOnlineArenaState(state);
    EXPECT_FALSE(host.Duel().fighters.attacker.IsShielded());
    guest.arena.ApplyOnlineArenaState(state);
    const Fighter& attacker = shown.fighters.attacker;
    // One message moves the shown fighter only part of the way: 90 - 0.65 * 80 = 38, despite the
    // target of -1e9.
    EXPECT_NEAR(attacker.position.x, 90 - 0.65f * 80, 0.01f);
    EXPECT_EQ(attacker.hp, attacker.maxHp);
    EXPECT_EQ(attacker.shots, 0);
    EXPECT_EQ(attacker.shieldRemaining, 4);
    EXPECT_EQ(attacker.dash.remaining, ArenaDashDuration);
    EXPECT_EQ(shown.fighters.defender.hp, 0);
    EXPECT_EQ(shown.supply.kind, SupplyKind::None);
    EXPECT_EQ(shown.hazard.phase, HazardPhase::Idle);
}

} // namespace
} // namespace zentara::arena
