#pragma once

#include "assets/ObstacleType.h"
#include "platform/Texture.h"
#include "rules/Enums.h"

#include <string_view>

namespace zentara::platform {
class Resources;
}

namespace zentara::assets {

enum class SupplyPicture : int32_t { SmallAmmo, LargeAmmo, SmallMedkit, LargeMedkit, Shield, Mystery, Drop, Count };

inline constexpr std::string_view WinterArenaBackdrop = "winter-arena";

/// The backdrop that goes with a cell's ground; empty when the general one serves.
std::string_view ArenaBackdropName(rules::TerrainType terrain, std::string_view tileName);

/// The pictures of the duel, and the supplies that the board shares with it.
class ArenaArt {
public:
    static constexpr int WinterWalkFrames = 8;

    explicit ArenaArt(platform::Resources& resources) : resources_(resources) {}

    /// By a name from `ArenaBackdropName`; the general backdrop when that is empty or missing.
    platform::Texture Backdrop(std::string_view name) const;
    platform::Texture Obstacle(ObstacleType type) const;
    platform::Texture Supply(SupplyPicture picture) const;
    platform::Texture TacticalDropTexture(rules::TacticalDropType drop) const;

    // The upright, animated figures of the winter arena.

    /// Eight frames to a row and seven rows; from the top: idle, walk, fire, hit.
    platform::Texture WinterMechAtlas(rules::Player owner, bool facesRight) const;
    platform::Texture WinterMech(rules::Player owner, bool facesRight) const;
    platform::Texture WinterSoldier(rules::Player owner, bool facesRight) const;
    platform::Texture WinterSoldierWalking(rules::Player owner, bool facesRight, int frame) const;

private:
    platform::Resources& resources_;
};

} // namespace zentara::assets
