#pragma once

#include "ui/Screen.h"

namespace zentara::match {
struct MatchOptions;
class MatchPlayer;
class MatchStarter;
} // namespace zentara::match

namespace zentara::board {

/// Chooses the map and the officers of a local match, and starts it.
class MatchSetupPopup final : public ui::Popup {
public:
    MatchSetupPopup(match::MatchOptions& options, match::MatchStarter& starter, match::MatchPlayer& player)
        : options_(options), starter_(starter), player_(player) {}

    /// Shows the choices last made; set `versusComputer` first. It stays closed during maintenance.
    void OpenMatchSetup();
    void Close() { open_ = false; }

    bool IsOpen() const override { return open_; }
    void UpdateInput(ui::Input& input) override;
    void OnEscape() override { Close(); }
    void Draw(ui::Gui& gui) override;

private:
    void UpdateMapChoice(const ui::Input& input);
    void UpdateOfficerChoice(const ui::Input& input);
    void DrawMapChoice(ui::Gui& gui) const;
    void DrawOfficerChoice(ui::Gui& gui) const;

    match::MatchOptions& options_;
    match::MatchStarter& starter_;
    match::MatchPlayer& player_;
    bool open_ = false;
};

} // namespace zentara::board
