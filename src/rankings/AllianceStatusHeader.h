#pragma once

#include "rankings/AllianceState.h"

namespace zentara::ui {
class Gui;
class Input;
} // namespace zentara::ui

namespace zentara::rankings {

/// The bar that tells where the player belongs, and the tabs that choose what the right column shows: a leader's four
/// are in the bar, the two of a player without an alliance at the top of the column.
class AllianceStatusHeader {
public:
    struct Links {
        std::function<void(AllianceColumn)> showColumn;
        std::function<void()> openDescription;
        std::function<void()> beginSearch;
    };

    AllianceStatusHeader(const AllianceState& state, Links links) : state_(state), links_(std::move(links)) {}

    void UpdateInput(const ui::Input& input);
    void DrawAlliancePlayerStatus(ui::Gui& gui, std::string_view playerName, bool describing) const;
    void DrawColumnHead(ui::Gui& gui, bool describing) const;

private:
    void PressLeaderTabs(const ui::Input& input);
    void PressFind();
    std::string StatusLine() const;
    std::string RoleText() const;
    std::string FindLabel() const;
    void DrawLeaderTabs(ui::Gui& gui, bool describing) const;

    const AllianceState& state_;
    Links links_;
};

} // namespace zentara::rankings
