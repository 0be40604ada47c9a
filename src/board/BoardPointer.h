#pragma once

#include "board/Gestures.h"
#include "rules/GridPos.h"

namespace zentara::match {
class CellCommands;
struct MatchState;
} // namespace zentara::match

namespace zentara::board {

/// Turns presses on the board into taps on cells. A unit acts at the press, and again where it is dragged to; any
/// other cell acts at the release, unless the press became a drag of the map.
class BoardPointer {
public:
    BoardPointer(const match::MatchState& state, match::CellCommands& cells, BoardViewport& viewport)
        : state_(state), cells_(cells), viewport_(viewport) {}

    void Update(const ui::Input& input);
    /// Forgets the press, so that its release does nothing.
    void Release() { press_.reset(); }

private:
    struct Press {
        rules::GridPos cell;
        std::optional<MapDrag> drag;
    };

    void OnPress(Vec2 point);
    void OnRelease(Vec2 point);

    const match::MatchState& state_;
    match::CellCommands& cells_;
    BoardViewport& viewport_;
    std::optional<Press> press_;
};

} // namespace zentara::board
