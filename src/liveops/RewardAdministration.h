#pragma once

#include "liveops/ProfileHost.h"
#include "ui/RequestSlot.h"

namespace zentara::protocol {
struct PlayerProfileData;
}
namespace zentara::services {
class IPlayerProfileService;
}

namespace zentara::liveops {

/// Finds one player by exact name or id and opens the profile, from which the rewards popup is reached.
class RewardAdministration final : public ProfileHost {
public:
    RewardAdministration(ui::Navigation& navigation, services::IPlayerProfileService& profiles,
                         social::PlayerProfilePopup& profile, ui::Popup& rewardsPopup);

    void Open() { navigation_.Show(ui::ScreenMode::RewardAdministration); }
    void OnEscape() override;

private:
    void UpdateTool(const ui::Input& input) override;
    void DrawTool(ui::Gui& gui) override;

    ui::RequestOptions SearchOptions();
    void FindRewardAdministrationPlayer();
    void OpenProfile(const protocol::PlayerProfileData& player);
    bool IsShown() const { return navigation_.IsShowing(ui::ScreenMode::RewardAdministration); }

    services::IPlayerProfileService& profiles_;
    ui::Popup& rewardsPopup_;
    ui::RequestSlot request_;
};

} // namespace zentara::liveops
