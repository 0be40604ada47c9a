#pragma once

#include "ui/Screen.h"

namespace zentara::match {
class ChoiceCommands;
struct MatchState;
} // namespace zentara::match

namespace zentara::board {

/// Asks what Lyra or Cassian is to do with the tapped gate.
class GateChoicePopup final : public ui::Popup {
public:
    GateChoicePopup(const match::MatchState& state, match::ChoiceCommands& choices)
        : state_(state), choices_(choices) {}

    bool IsOpen() const override;
    void UpdateInput(ui::Input& input) override;
    void OnEscape() override;
    void Draw(ui::Gui& gui) override;

private:
    bool AsksLyra() const;

    const match::MatchState& state_;
    match::ChoiceCommands& choices_;
};

} // namespace zentara::board
