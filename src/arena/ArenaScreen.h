#pragma once

#include "rules/GridPos.h"
#include "ui/Screen.h"

namespace zentara::assets {
struct Assets;
}

namespace zentara::match {
class MatchPlayer;
struct MatchState;
} // namespace zentara::match

namespace zentara::arena {

class Arena;
struct Bout;
struct LocalControls;

/// Shows the running duel and feeds it the keys and fingers. The duel moves on only while this screen has the input.
class ArenaScreen final : public ui::Screen {
public:
    ArenaScreen(Arena& arena, const match::MatchState& state, const match::MatchPlayer& player,
                const assets::Assets& assets)
        : arena_(arena), state_(state), player_(player), assets_(assets) {}

    void UpdateInput(ui::Input& input) override;
    void OnEscape() override;
    void Draw(ui::Gui& gui) override;

    /// While an attack of the unit on `from` against the one on `to` may come: asks for what its first frame draws,
    /// so that the arena can follow the board without a wait. Draws nothing.
    void FetchPicturesAhead(ui::Gui& gui, rules::GridPos from, rules::GridPos to) const;

private:
    LocalControls ReadControls(const ui::Input& input) const;
    void DrawField(ui::Gui& gui, const Bout& bout) const;
    void DrawPanels(ui::Gui& gui, const Bout& bout) const;

    Arena& arena_;
    const match::MatchState& state_;
    const match::MatchPlayer& player_;
    const assets::Assets& assets_;
};

} // namespace zentara::arena
