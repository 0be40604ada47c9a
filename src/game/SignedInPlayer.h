#pragma once

#include "match/MatchLinks.h"

#include <functional>

namespace zentara::services {
class IPlayerProfileService;
}

namespace zentara::game {

/// The signed-in player as the match sees them.
class SignedInPlayer final : public match::MatchPlayer {
public:
    explicit SignedInPlayer(const services::IPlayerProfileService& profile) : profile_(profile) {}

    std::string PlayerId() const override;
    std::string CurrentPlayerDisplayName() const override;
    bool BlockGameplayIfMaintenance() override { return maintenanceCheck && maintenanceCheck(); }

    std::function<bool()> maintenanceCheck;
    /// The name typed into the game, for a profile that has none yet.
    std::function<std::string()> nameEntry;

private:
    const services::IPlayerProfileService& profile_;
};

} // namespace zentara::game
