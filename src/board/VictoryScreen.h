/*
 * Declares the screen that lies over a finished match, reading the result from the match and
 * passing the player's choice to the match starter or the hooks.
 */
#pragma once

#include "ui/Screen.h"

#include <string>

namespace zentara::match {
class MatchEnding;
class MatchStarter;
struct MatchState;
} // namespace zentara::match

namespace zentara::board {

struct BoardHooks;

/// The result of a finished match over its board, and the ways on from there.
class VictoryScreen final : public ui::Screen {
public:
    VictoryScreen(const match::MatchState& state, const match::MatchEnding& ending, match::MatchStarter& starter,
                  const BoardHooks& hooks)
        : state_(state), ending_(ending), starter_(starter), hooks_(hooks) {}

    void UpdateInput(ui::Input& input) override;
    void OnEscape() override;
    void Draw(ui::Gui& gui) override;

private:
    std::string Title() const;
    void DrawBackdrop(ui::Gui& gui) const;
    void DrawStatistics(ui::Gui& gui) const;
    void DrawChapterOneReport(ui::Gui& gui) const;
    void DrawButtons(ui::Gui& gui) const;

    // None of these is owned, so all four must outlive the screen. The match changes only through
    // starter_; the others are read-only here.
    const match::MatchState& state_;
    const match::MatchEnding& ending_;
    match::MatchStarter& starter_;
    const BoardHooks& hooks_;
};

} // namespace zentara::board
