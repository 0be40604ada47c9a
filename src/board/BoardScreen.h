#pragma once

#include "board/BoardPainter.h"
#include "board/BoardPointer.h"
#include "board/BoardViewport.h"
#include "board/PanelSlide.h"
#include "board/SidePanel.h"
#include "ui/Screen.h"

namespace zentara::match {
enum class BoardView;
struct Match;
} // namespace zentara::match

namespace zentara::board {

/// The screen on which a match is played: the board on the left, the side panel on the right.
class BoardScreen final : public ui::Screen {
public:
    BoardScreen(match::Match& match, const assets::Assets& assets, const BoardHooks& hooks);

    /// Every frame, whoever has the input: slides the side panel.
    void Advance(float unscaledSeconds) { slide_.Advance(unscaledSeconds); }
    /// Every frame while the board shows.
    void KeepViewOnBoard() { viewport_.KeepOnBoard(); }
    void UpdateInput(ui::Input& input) override;
    void OnEscape() override;
    void Draw(ui::Gui& gui) override;

    /// For a match that starts.
    void ResetView(match::BoardView view);
    void ReleaseBoardPointer() { pointer_.Release(); }

    BoardLayout GetBoardLayout() const { return viewport_.GetBoardLayout(); }
    const PanelSlide& Slide() const { return slide_; }

private:
    // Each of these is true when it took this frame's input.
    bool UpdateOnlinePause(const ui::Input& input);
    bool UpdateZoom(const ui::Input& input);

    bool CanLocalPlayerAct() const;
    void UpdatePanning(const ui::Input& input, float wheel);
    void DrawTacticalScreenFrame(ui::Gui& gui) const;
    void FetchDuelsAhead(ui::Gui& gui) const;

    const match::MatchState& state_;
    const assets::Assets& assets_;
    const BoardHooks& hooks_;
    PanelSlide slide_;
    BoardViewport viewport_;
    PinchZoom pinch_;
    BoardPointer pointer_;
    BoardPainter painter_;
    SidePanel panel_;
};

} // namespace zentara::board
