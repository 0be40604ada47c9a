#pragma once

#include "core/Geometry.h"
#include "rules/GridPos.h"

#include <string>

namespace zentara::assets {
class TerrainArt;
}
namespace zentara::board {
class InfoCards;
class StatusBox;
} // namespace zentara::board
namespace zentara::match {
struct MatchState;
}
namespace zentara::ui {
class Gui;
}

namespace zentara::campaign {

/// The board's side panel during a mission: the round, and then the objectives or the chosen cell's card.
class MissionPanel {
public:
    MissionPanel(const match::MatchState& state, const assets::TerrainArt& terrain)
        : state_(state), terrain_(terrain) {}

    /// Only while a mission runs.
    void Draw(ui::Gui& gui, const board::InfoCards& cards, board::StatusBox& statusBox) const;

private:
    bool IsScripted() const;
    std::string MissionStatus() const;
    std::string Guidance() const;

    void DrawRoundBar(ui::Gui& gui) const;
    void DrawCard(ui::Gui& gui, const board::InfoCards& cards, rules::GridPos cell) const;
    void DrawUlvaneInfoCard(ui::Gui& gui) const;

    // Each gives the room that is left for the status.
    Rect DrawChapterOneObjectives(ui::Gui& gui) const;
    Rect DrawStoryMissionObjectives(ui::Gui& gui) const;

    const match::MatchState& state_;
    const assets::TerrainArt& terrain_;
};

} // namespace zentara::campaign
