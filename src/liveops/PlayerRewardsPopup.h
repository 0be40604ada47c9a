#pragma once

#include "social/ProfileHooks.h"

namespace zentara::social {
class ViewedPlayer;
}

namespace zentara::liveops {

/// Grants and revokes the backer rewards of the player whose profile is open.
class PlayerRewardsPopup final : public social::ProfileOverlay {
public:
    explicit PlayerRewardsPopup(social::ViewedPlayer& player) : player_(player) {}

    void Open() override { open_ = true; }
    void Close() override { open_ = false; }

    bool IsOpen() const override { return open_; }
    void UpdateInput(ui::Input& input) override;
    void OnEscape() override { Close(); }
    void Draw(ui::Gui& gui) override;

private:
    bool Holds(std::string_view rewardId) const;

    social::ViewedPlayer& player_;
    bool open_ = false;
};

} // namespace zentara::liveops
