#pragma once

#include "core/Geometry.h"
#include "rules/Enums.h"
#include "rules/GridPos.h"

#include <functional>
#include <optional>
#include <string>

namespace zentara::ui {
class Gui;
}

// What the board screen needs of the game around it, of the campaign and of online play.
namespace zentara::board {

class InfoCards;
class StatusBox;

/// An objective cell of a story mission, as the board and its terrain card name it.
struct StoryGoal {
    std::string code;
    std::string name;
};

class StoryBoard {
public:
    virtual ~StoryBoard() = default;

    /// While a mission runs: the side panel's content below its frame and its top buttons, in panel coordinates.
    virtual void DrawMissionPanel(ui::Gui& gui, const InfoCards& cards, StatusBox& statusBox) = 0;
    /// None outside a story mission and for a cell that is not one of the player's objectives.
    virtual std::optional<StoryGoal> TryGetActiveStoryGoal(rules::GridPos cell) const = 0;
    /// `index` is the officer's place in that side's catalogue.
    virtual void OpenOfficerProfile(bool enemy, int index) = 0;
    virtual void DrawVictoryEnemyPortrait(ui::Gui& gui, Rect bounds, int enemy) = 0;
};

/// The turn clock, the pause controls and the right to act.
class OnlineBoard {
public:
    virtual ~OnlineBoard() = default;

    /// Over everything else of the board screen.
    virtual void DrawOnlineTurnClock(ui::Gui& gui, Rect boardArea) = 0;
    /// True when it took the press.
    virtual bool HandleOnlineClockPress(Vec2 point) = 0;
    /// True while the opponent's offer of a pause awaits its answer, and during an agreed pause.
    virtual bool BlocksBoardInput() const = 0;
    virtual bool CanLocalAct(rules::Player sideToMove) const = 0;
};

/// The game sets `story` and `online` once their owners exist; the board does without either.
struct BoardHooks {
    std::function<void()> confirmMainMenu;
    std::function<void()> confirmNewGame;
    std::function<void()> openSoundPopup;
    std::function<void()> openRankings;
    std::function<bool()> isSoundOn;
    /// Called while drawing, for each attack that the unit chosen may make in the arena, so that its pictures can be
    /// made before it comes.
    std::function<void(ui::Gui&, rules::GridPos from, rules::GridPos to)> duelMayCome;
    StoryBoard* story = nullptr;
    OnlineBoard* online = nullptr;

    std::optional<StoryGoal> GoalAt(rules::GridPos cell) const {
        return story ? story->TryGetActiveStoryGoal(cell) : std::nullopt;
    }
};

} // namespace zentara::board
