#include "game/ZentarisGame.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "game/GameParts.h"
#include "online/OnlineOverlays.h"
#include "platform/Platform.h"

#include <algorithm>
#include <limits>

namespace zentara::game {

using ui::ScreenMode;

ZentarisGame::ZentarisGame(const GameEnvironment& environment, const GameOptions& options)
    : parts_(std::make_unique<GameParts>(environment, options)) {}

ZentarisGame::~ZentarisGame() {
    // However the game ends, an unfinished match against the computer is there again at the next start.
    try {
        parts_->match.autosave.SaveActiveMatch();
        parts_->files.Finish();
    } catch (const std::exception& error) {
        core::Log::Error("[SAVE] The match could not be saved at the end: {}", error.what());
    }
    // The parts end before the writer and the services that would call them.
    parts_->files.onSavingChanged = {};
    parts_->services.nimbo.onInitialized = {};
}

void ZentarisGame::Update() {
    GameParts& game = *parts_;
    game.files.Poll();
    game.onlineManager.Update();
    if (game.updateNotice.IsOpen()) {
        game.updateNotice.UpdateInput(game.input);
    } else if (!game.updates.BlocksGame() && !ShowsForfeitNotice()) {
        RunTimers();
        RouteInput();
    }
    if (game.navigation.QuitRequested())
        game.environment.platform.RequestQuit();
}

void ZentarisGame::Draw(platform::Canvas&) {
    GameParts& game = *parts_;
    const auto frame = game.gui.BeginFrame();
    if (game.updateNotice.IsOpen())
        return game.updateNotice.Draw(game.gui);

    game.assets.units.Colors().SetOnlineMatch(game.match.state.online.onlineMatch);
    {
        const auto enabled = game.gui.EnabledIf(!game.updates.BlocksGame());
        game.shownScreen.Draw(game.gui, game.router);
    }
    game.onlineManager.Overlays().DrawDeparture(game.gui);
    game.router.DrawPopups(game.gui);
    game.notice.Draw(game.gui);
}

double ZentarisGame::SecondsUntilDue() const {
    // A still window looks again this soon for what became of the files it handed over, so that a save that fails
    // is told at once and not at the next input.
    constexpr double FileOutcomeSeconds = 0.05;
    const GameParts& game = *parts_;
    if (game.navigation.IsShowing(ScreenMode::Arena) || game.shownScreen.IsWaiting())
        return 0;
    double due = std::numeric_limits<double>::infinity();
    const std::optional<double> computerAt = game.match.state.aiMoveAt;
    if (computerAt && ComputerMayAct())
        due = std::max(0.0, *computerAt - game.environment.clock.GameTime());
    if (game.files.HasWork())
        due = std::min(due, FileOutcomeSeconds);
    return std::min(due, game.notice.SecondsUntilChange());
}

// As Update and RouteInput decide: the computer acts on the board when nothing covers it. What covers it goes away
// on input, which the window wakes for, or on news or a notice's time running out, which the next still frame finds.
bool ZentarisGame::ComputerMayAct() const {
    const GameParts& game = *parts_;
    return game.navigation.IsShowing(ScreenMode::Board) && !game.updateNotice.IsOpen() && !game.updates.BlocksGame() &&
           !game.match.state.online.onlineForfeitVictoryUntil && !game.router.IsAnyPopupOpen();
}

void ZentarisGame::OnPause(bool paused) {
    if (!paused)
        return;
    // The system may end a paused game without a word.
    parts_->match.autosave.SaveActiveMatch();
    parts_->files.Finish();
}

void ZentarisGame::OnQuit() {
    parts_->match.autosave.SaveActiveMatch();
    parts_->files.Finish();
}

match::Match& ZentarisGame::GetMatch() {
    return parts_->match;
}

ui::Navigation& ZentarisGame::GetNavigation() {
    return parts_->navigation;
}

services::Services& ZentarisGame::GetServices() {
    return parts_->services;
}

core::Preferences& ZentarisGame::GetPreferences() {
    return parts_->preferences;
}

/// Nothing else happens while it shows; when its time is over the match is left.
bool ZentarisGame::ShowsForfeitNotice() {
    match::Match& match = parts_->match;
    const auto until = match.state.online.onlineForfeitVictoryUntil;
    if (until && parts_->environment.clock.UnscaledTime() >= *until)
        match.starter.AbandonMatchToMenu(false);
    return until.has_value();
}

void ZentarisGame::RunTimers() {
    GameParts& game = *parts_;
    game.boardScreen.Advance(game.environment.clock.UnscaledDeltaTime());
    if (game.navigation.IsShowing(ScreenMode::Board)) {
        game.boardScreen.KeepViewOnBoard();
        game.match.autosave.SaveIfDue();
    }
    game.liveOps.Update();
}

void ZentarisGame::RouteInput() {
    GameParts& game = *parts_;
    if (game.notice.TakePress(game.input))
        return;
    if (game.router.RouteToPopup(game.input))
        return;
    // Neither the screen that the player left nor the one not shown yet may act on what the player does meanwhile;
    // the computer, too, waits until its board shows.
    if (game.shownScreen.IsWaiting())
        return;
    game.router.RouteToScreen(game.input);
    if (game.navigation.IsShowing(ScreenMode::Board))
        game.match.computer.ActIfDue(game.environment.clock.GameTime());
    game.router.RouteEscapeToScreen(game.input);
}

} // namespace zentara::game
