#pragma once

#include "arena/ArenaControls.h"
#include "arena/ArenaPeer.h"
#include "arena/Duel.h"
#include "arena/DuelSync.h"
#include "match/MatchLinks.h"

namespace zentara::core {
class Clock;
}

namespace zentara::match {
struct Match;
}

namespace zentara::ui {
class Navigation;
}

namespace zentara::arena {

/// What the players at this device do in one frame.
struct LocalControls {
    BySide<FighterInput> inputs; ///< Those of sides that are steered elsewhere are ignored.
    bool retreat = false;
};

/// One attack that is being fought out.
struct Bout {
    Duel duel;
    BySide<rules::GridPos> cells;
    std::string_view backdrop;
    bool prototypeWinterArenaActive = false;

    /// The game time of the arena's first frame on the screen, once it has shown: the countdown starts for the player
    /// there, and the specials of both fighters count from it.
    std::optional<double> countdownStartedAt;
    float countdownRemaining = ArenaCountdownActionDelay + ArenaCountdownFightDuration;
    bool paused = false;
    double lastUnpausedAt = 0; ///< Game time.

    int localDashSequence = 0;
    RemoteInput remoteInput;
    ArenaTouchController touch; ///< Starts anew with every duel.

    bool HasFightBegun() const { return countdownRemaining <= ArenaCountdownFightDuration; }
};

/// Runs the duels of a match: starts one from the board, counts down, keeps it in step with an online peer, and hands
/// its result back to the board.
class Arena final : public match::DuelLink, public ArenaPeerReceiver {
public:
    Arena(match::Match& match, ui::Navigation& navigation, const core::Clock& clock, core::Random& random)
        : match_(match), navigation_(navigation), clock_(clock), random_(random) {}

    /// The administrator's switch for the animated figures of the winter arena, read as a duel starts.
    bool usePrototypeArenaSoldiers = false;

    void SetPeerLink(ArenaPeerLink* peer) { peer_ = peer; }

    /// Starts nothing unless the cells hold a unit of each player.
    void StartArena(rules::GridPos from, rules::GridPos to, int seed) override;
    void ClearArena() override { bout_.reset(); }

    void ReceiveOnlineArenaInput(rules::Player sender, const ArenaInputMessage& input) override;
    void ApplyOnlineArenaState(const ArenaStateMessage& state) override;

    /// A duel is on and its screen is shown.
    bool IsRunning() const;
    /// The running duel, or the one that ended last, which stays on the screen until the next one shows; null
    /// before the first and after the match is left.
    const Bout* LastBout() const { return bout_ ? &*bout_ : nullptr; }

    // These three only while it is running.
    Bout& Current() { return *bout_; }
    const Bout& Current() const { return *bout_; }
    bool IsSteeredHere(Side side) const;

    /// False against the computer and online, where the device has only one player.
    bool IsSharedDevice() const;

    /// The next `UpdateArena` fights: the countdown is over and neither the pause nor a departing opponent holds it.
    bool FightsThisFrame() const;
    /// One frame of the countdown or the fight.
    void UpdateArena(const LocalControls& controls);

    // These two do nothing before the fight has begun, and say whether they did something.
    bool TogglePause();
    bool RequestRetreat();

private:
    bool IsOnline() const;
    bool IsFrozen() const;
    bool TakesCommands() const;
    rules::Player OwnerOf(Side side) const;

    void BeginCountdown();
    void Fight(const LocalControls& controls);
    void ExchangeInput(BySide<FighterInput>& inputs);
    void Simulate(BySide<FighterInput> inputs);
    void Report(const DuelEvents& events);
    void RetreatArena();
    void EndArena();

    match::Match& match_;
    ui::Navigation& navigation_;
    const core::Clock& clock_;
    core::Random& random_;
    ArenaPeerLink* peer_ = nullptr;
    std::optional<Bout> bout_;
    bool hasEnded_ = false; ///< The bout is kept to be drawn.
};

} // namespace zentara::arena
