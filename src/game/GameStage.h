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
    void ShowVictoryScreen() override { navigation_.Show(ui::ScreenMode::Victory); }
    void ReleaseBoardPointer() override { releaseBoardPointer(); }

    void ShowNewBoard(match::BoardView view) override {
        closeDialogs();
        resetBoardView(view);
        ShowBoard();
    }

    void ShowMenu() override {
        closeDialogs();
        navigation_.Show(ui::ScreenMode::Menu);
    }

    std::function<void()> closeDialogs;
    std::function<void(match::BoardView)> resetBoardView;
    std::function<void()> releaseBoardPointer;

private:
    ui::Navigation& navigation_;
};

} // namespace zentara::game
