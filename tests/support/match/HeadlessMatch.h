#pragma once

#include "core/Clock.h"
#include "core/Preferences.h"
#include "core/Random.h"
#include "core/ResourceFolder.h"
#include "match/Match.h"
#include "missions/MissionLibrary.h"
#include "support/core/TempFolder.h"

#include <memory>

namespace zentara::support {

/// A real match with its files, the shipped missions and the computer, but without a screen or sound.
class HeadlessMatch final : match::MatchStage, match::MatchSounds, match::MatchPlayer {
public:
    enum class Screen { Menu, Board, Victory };

    explicit HeadlessMatch(std::uint64_t seed = 1);

    match::Match* operator->() { return match_.get(); }
    match::Match& operator*() { return *match_; }
    match::MatchState& State() { return match_->state; }
    rules::ZentarisModel& Model() { return match_->state.model; }

    /// Taps a unit and then its target.
    void Play(rules::GridPos from, rules::GridPos to);

    /// Lets time pass until the computer has nothing more to do.
    void LetComputerPlay();

    /// Forgets all but the files, as a restart of the game does; true when a saved match came back.
    bool RestartAndRestore();

    TempFolder folder;
    core::ManualClock clock;
    core::SeededRandom random;
    core::IdSource ids;
    core::Preferences preferences{folder / "preferences.json"};
    core::ResourceFolder resources = core::ResourceFolder::Locate();
    missions::MissionLibraryStorage library{preferences, resources, ids};

    Screen screen = Screen::Menu;
    std::string playerId = "player"; ///< Empty switches the autosave off, which is much faster.
    bool underMaintenance = false;

private:
    void MakeMatch();

    bool IsBoardShown() const override { return screen == Screen::Board; }
    void ShowBoard() override { screen = Screen::Board; }
    void ShowNewBoard(match::BoardView) override { screen = Screen::Board; }
    void ShowVictoryScreen() override { screen = Screen::Victory; }
    void ShowMenu() override { screen = Screen::Menu; }
    void ReleaseBoardPointer() override {}

    void PlayShot(rules::UnitType) override {}
    void PlayExplosion(rules::UnitType) override {}
    void PlayVictory() override {}
    void PlayMovementConfirmation(const rules::UnitState&, int) override {}
    void ResetCommandVoiceMemory() override {}

    std::string PlayerId() const override { return playerId; }
    std::string CurrentPlayerDisplayName() const override { return "Tester"; }
    bool BlockGameplayIfMaintenance() override { return underMaintenance; }

    std::unique_ptr<match::Match> match_;
};

} // namespace zentara::support
