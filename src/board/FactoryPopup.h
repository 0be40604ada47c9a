/*
 * Declares a popup that reads the match through a const reference and gives its commands through a
 * separate, mutable one. Its private helpers split the drawing into a running order and a
 * catalogue, both taking the accent colour from the caller.
 */
#pragma once

#include "core/Geometry.h"
#include "rules/Enums.h"
#include "ui/Screen.h"

namespace zentara::assets {
class UnitArt;
}
namespace zentara::match {
class ChoiceCommands;
struct MatchState;
} // namespace zentara::match

namespace zentara::board {

/// Orders a unit at the tapped factory, or shows and cancels its running order.
class FactoryPopup final : public ui::Popup {
public:
    FactoryPopup(const match::MatchState& state, match::ChoiceCommands& choices, const assets::UnitArt& art)
        : state_(state), choices_(choices), art_(art) {}

    bool IsOpen() const override;
    void UpdateInput(ui::Input& input) override;
    void OnEscape() override;
    void Draw(ui::Gui& gui) override;

private:
    bool HasOrder() const;
    rules::Player FactoryOwner() const;
    void DrawOrder(ui::Gui& gui, Color accent) const;
    void DrawCatalogue(ui::Gui& gui, Color accent) const;
    void DrawFactoryUnitPortrait(ui::Gui& gui, Rect rect, rules::UnitType type, rules::Player owner,
                                 Color accent) const;

    // All three are references, so the state, the commands and the art must outlive the popup.
    const match::MatchState& state_;
    match::ChoiceCommands& choices_;
    const assets::UnitArt& art_;
};

} // namespace zentara::board
