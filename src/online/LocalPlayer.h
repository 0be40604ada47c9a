#pragma once

#include <string>
#include <string_view>

namespace zentara::assets {
class ArmyColors;
}

namespace zentara::match {
class MatchPlayer;
}

namespace zentara::services {
class IPlayerProfileService;
}

namespace zentara::online {

struct OnlineMatchSetupState;

/// What this device's player brings to a setup.
class LocalPlayer {
public:
    LocalPlayer(const match::MatchPlayer& player, const services::IPlayerProfileService& profile,
                assets::ArmyColors& armyColors)
        : player_(player), profile_(profile), armyColors_(armyColors) {}

    std::string DisplayName() const;
    bool AllowsArenaCombat() const;
    std::string ArmyColorsJson() const;

    /// Dresses both armies as the setup says.
    void ApplyArmyColorsToGame(const OnlineMatchSetupState& setup);

private:
    const match::MatchPlayer& player_;
    const services::IPlayerProfileService& profile_;
    assets::ArmyColors& armyColors_;
};

/// A name as the other peer sent it, cut to what a name can be.
std::string PeerName(std::string_view received);

} // namespace zentara::online
