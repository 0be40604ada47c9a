#pragma once

#include "assets/ArmyColorTextureCache.h"
#include "protocol/ArmyColorScheme.h"

#include <optional>
#include <string>
#include <string_view>

namespace zentara::rules {
class UnitState;
}

namespace zentara::assets {

/// Which side wears which colours. The profile tells it the player's own, the online match those of both peers.
class ArmyColors {
public:
    bool HasArmyColorsReward() const { return hasReward_; }
    void SetArmyColorsReward(bool owned) { hasReward_ = owned; }

    const protocol::ArmyColorSchemeData& LocalScheme() const { return localScheme_; }
    void SetLocalScheme(protocol::ArmyColorSchemeData scheme);
    /// From the text stored in the profile.
    void LoadLocalArmyColorScheme(std::string_view json);

    /// What the player sends to an opponent: empty without the reward.
    std::string OnlineLocalArmyColorsJson() const;
    /// A blank text leaves that side its sprites' own colours.
    void ReceiveOnlineArmyColors(std::string_view playerOneJson, std::string_view playerTwoJson);
    /// The received schemes count only in an online match; offline, only P1 wears the player's own.
    void SetOnlineMatch(bool online) { onlineMatch_ = online; }

    /// What to draw in place of `source`, a sprite of the unit.
    platform::Texture ArmyColorTextureFor(const rules::UnitState& unit, const platform::Texture& source) const;

    /// For previews of a scheme that nobody wears yet.
    ArmyColorTextureCache& Cache() { return cache_; }

private:
    const protocol::ArmyColorSchemeData* SchemeOf(rules::Player side) const;

    bool hasReward_ = false;
    bool onlineMatch_ = false;
    protocol::ArmyColorSchemeData localScheme_;
    std::optional<protocol::ArmyColorSchemeData> onlinePlayerOne_;
    std::optional<protocol::ArmyColorSchemeData> onlinePlayerTwo_;
    mutable ArmyColorTextureCache cache_;
};

} // namespace zentara::assets
