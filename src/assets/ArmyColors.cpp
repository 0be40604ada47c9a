/*
 * Decides which colour scheme, if any, a unit's side wears and fetches its sprite in those colours
 * from the cache. Local and received schemes are stored side by side, and the online flag selects
 * between them at each lookup. Setting or receiving schemes empties the cache, since copies in the
 * old colours may no longer be needed.
 */
#include "assets/ArmyColors.h"

#include "core/Text.h"
#include "rules/UnitState.h"

namespace zentara::assets {
namespace {

using protocol::ArmyColorSchemeData;

std::optional<ArmyColorSchemeData> ReceivedScheme(std::string_view json) {
    // Blank text means no scheme at all, which is what a player without the reward sends.
    if (core::IsBlank(json)) {
        return std::nullopt;
    }
    return ArmyColorSchemeData::FromJson(json);
}

} // namespace

void ArmyColors::SetLocalScheme(ArmyColorSchemeData scheme) {
    localScheme_ = std::move(scheme);
    cache_.Clear();
}

void ArmyColors::LoadLocalArmyColorScheme(std::string_view json) {
    SetLocalScheme(ArmyColorSchemeData::FromJson(json));
}

std::string ArmyColors::OnlineLocalArmyColorsJson() const {
    return hasReward_ ? localScheme_.ToJson() : std::string();
}

void ArmyColors::ReceiveOnlineArmyColors(std::string_view playerOneJson, std::string_view playerTwoJson) {
    onlinePlayerOne_ = ReceivedScheme(playerOneJson);
    onlinePlayerTwo_ = ReceivedScheme(playerTwoJson);
    cache_.Clear();
}

platform::Texture ArmyColors::ArmyColorTextureFor(const rules::UnitState& unit, const platform::Texture& source) const {
    const ArmyColorSchemeData* scheme = SchemeOf(unit.Owner);
    if (!scheme) {
        return source;
    }
    return cache_.Get(source, unit.Type, *scheme, unit.IsOfficer() ? PaletteProfile::Officer : PaletteProfile::Unit);
}

// The pointer leads into this object, so it must not be kept across a change of schemes.
const ArmyColorSchemeData* ArmyColors::SchemeOf(rules::Player side) const {
    const bool isPlayerOne = side == rules::Player::P1;
    if (!onlineMatch_) {
        // The reward matters only here; online, even the player's own side wears what was
        // received.
        return isPlayerOne && hasReward_ ? &localScheme_ : nullptr;
    }
    const std::optional<ArmyColorSchemeData>& received = isPlayerOne ? onlinePlayerOne_ : onlinePlayerTwo_;
    return received ? &*received : nullptr;
}

} // namespace zentara::assets
