#pragma once

#include "match/MatchLinks.h"
#include "ui/Navigation.h"

#include <functional>

namespace zentara::game {

/// Puts the match on the game's screens. The screens are built on the match, so they plug in afterwards.
class GameStage final : public match::MatchStage {
public:
    explicit GameStage(ui::Navigation& navigation) : navigation_(navigation) {}

    bool IsBoardShown() const override { return navigation_.IsShowing(ui::ScreenMode::Board); }
    void ShowBoard() override { navigation_.Show(ui::ScreenMode::Board); }
    void ReleaseBoardPointer() override { releaseBoardPointer(); }

    void ShowNewBoard(match::BoardView view) override {
        closeDialogs();
        resetBoardView(view);
        ShowBoard();
    }

    /// An online match can end while the player is asked whether to give it up.
    void ShowVictoryScreen() override {
        closeConfirmation();
        navigation_.Show(ui::ScreenMode::Victory);
    }

    void ShowMenu() override {
        closeDialogs();
        navigation_.Show(ui::ScreenMode::Menu);
    }

    std::function<void()> closeDialogs;
    std::function<void()> closeConfirmation;
    std::function<void(match::BoardView)> resetBoardView;
    std::function<void()> releaseBoardPointer;

private:
    ui::Navigation& navigation_;
};

} // namespace zentara::game
