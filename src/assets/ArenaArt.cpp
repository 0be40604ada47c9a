/*
 * Picks the textures for a duel scene: backdrop, obstacles, supplies and figures. Backdrops take
 * two steps, as a cell's ground is first turned into a name and that name then into a texture.
 * Obstacles and supplies are looked up in path tables by their enum number, while the names of
 * figures are put together from side, direction and frame. The class holds nothing but a reference
 * to the resources, which must outlive it, and asks them anew on each call.
 */
#include "assets/ArenaArt.h"

#include "assets/TerrainTileOption.h"
#include "core/Text.h"
#include "platform/Resources.h"

#include <array>
#include <fmt/core.h>

namespace zentara::assets {
namespace {

using platform::Texture;
using rules::Player;
using rules::TerrainType;

// Indexed by the number of `ObstacleType`, so both must keep the same order.
constexpr std::array<std::string_view, ObstacleTypeCount> ObstaclePaths{
    "Obstacles/arena-wall", "Obstacles/energy-crate",      "Obstacles/shield-barrier",
    "Obstacles/fuel-rack",  "Obstacles/damaged-bus",       "Obstacles/crashed-shuttle",
    "Obstacles/arena-gate", "Obstacles/arena-transformer", "Obstacles/arena-container",
};

// Must follow the order of `SupplyPicture`. The size comes from `Count`, so a forgotten entry
// would still compile and leave an empty path at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(SupplyPicture::Count)> ArenaSupplyTexturePaths{
    "ArenaSupplies/ammo1",  "ArenaSupplies/ammo2",         "ArenaSupplies/medi1",       "ArenaSupplies/medi2",
    "ArenaSupplies/shield", "ArenaSupplies/mystery-crate", "ArenaSupplies/supply-drop",
};

/// None for a number outside the table.
template <class Enum, std::size_t Count>
Texture LoadFromTable(platform::Resources& resources, const std::array<std::string_view, Count>& paths, Enum entry) {
    // A negative number becomes a huge one here, so the single comparison below catches both ends.
    const auto index = static_cast<std::size_t>(entry);
    return index < Count ? resources.LoadTexture(paths[index]) : Texture();
}

/// Each side's figures face the enemy unless their name says otherwise.
std::string_view FigureSuffix(Player owner, bool facesRight) {
    // The plain names differ in direction: "red" faces left and "blue" faces right, and only the
    // turned figures carry a direction. An owner other than P2 counts as blue.
    if (owner == Player::P2) {
        return facesRight ? "red-right" : "red";
    }
    return facesRight ? "blue" : "blue-left";
}

} // namespace

std::string_view ArenaBackdropName(TerrainType terrain, std::string_view tileName) {
    // The checks below ignore case, and the first match wins. On forest ground a tile named
    // "winter-forest" therefore gets the winter backdrop, not the forest one.
    const std::string name = core::ToLower(tileName);
    const auto shows = [&](std::string_view word, TerrainType type) {
        // For these words the terrain decides only when the cell has no tile name; otherwise the
        // name alone counts.
        return name.empty() ? terrain == type : core::Contains(name, word);
    };
    // Has to come before the road check, which would claim "city-street" on road ground.
    if (name == CyberstreetTerrainTile || name == "city-street") {
        return "cybercity-cyberstreet-arena";
    }
    if (terrain == TerrainType::Road || core::Contains(name, "road") || name.starts_with("normal-street")) {
        return "normal-street-arena";
    }
    if (name.starts_with("ice-") || name == "asterion-coolant-water") {
        return "ice arctic-ice frozen-asterion coolent water";
    }
    if (name.starts_with("snow") || name.starts_with("winter")) {
        return WinterArenaBackdrop;
    }
    if (shows("swamp", TerrainType::Swamp)) {
        return "swamp-arena";
    }
    if (name.starts_with("cyber-city") || name.starts_with("powerplant") || name == "city-block" ||
        name == "ecumenopolis-hub") {
        return "cybercity-and-powerplant-arena";
    }
    if (shows("forest", TerrainType::Forest)) {
        return "forrest-arena";
    }
    if (shows("hill", TerrainType::Hill)) {
        return "hill-forrest-arena";
    }
    if (name.starts_with("scrapyard") || name.starts_with("gravel")) {
        return "scrapyard-gravel-arena";
    }
    if (name.starts_with("lavaland") || name.starts_with("volcano-")) {
        return "lavaland-volcano-rock";
    }
    return {};
}

Texture ArenaArt::Backdrop(std::string_view name) const {
    const Texture backdrop = name.empty() ? Texture() : resources_.LoadTexture(name);
    return backdrop ? backdrop : resources_.LoadTexture("arena-fight-background");
}

Texture ArenaArt::Obstacle(ObstacleType type) const {
    return LoadFromTable(resources_, ObstaclePaths, type);
}

Texture ArenaArt::Supply(SupplyPicture picture) const {
    return LoadFromTable(resources_, ArenaSupplyTexturePaths, picture);
}

Texture ArenaArt::TacticalDropTexture(rules::TacticalDropType drop) const {
    switch (drop) {
    case rules::TacticalDropType::Ammo: return Supply(SupplyPicture::SmallAmmo);
    case rules::TacticalDropType::Healing: return Supply(SupplyPicture::SmallMedkit);
    case rules::TacticalDropType::Shield: return Supply(SupplyPicture::Shield);
    // Covers the types that have no picture of their own.
    default: return Supply(SupplyPicture::Drop);
    }
}

Texture ArenaArt::WinterMechAtlas(Player owner, bool facesRight) const {
    // Atlas names spell out both side and direction, as in "Units/arena-mech-v2-red-left-atlas",
    // so `FigureSuffix` does not fit here.
    return resources_.LoadTexture(fmt::format("Units/arena-mech-v2-{}-{}-atlas", owner == Player::P2 ? "red" : "blue",
                                              facesRight ? "right" : "left"));
}

Texture ArenaArt::WinterMech(Player owner, bool facesRight) const {
    return resources_.LoadTexture(fmt::format("Units/arena-mech-v1-{}", FigureSuffix(owner, facesRight)));
}

Texture ArenaArt::WinterSoldier(Player owner, bool facesRight) const {
    return resources_.LoadTexture(fmt::format("Units/arena-soldier-v3-{}", FigureSuffix(owner, facesRight)));
}

Texture ArenaArt::WinterSoldierWalking(Player owner, bool facesRight, int frame) const {
    // The frame is padded to two digits: frame 3 for P1 facing left is
    // "Units/arena-soldier-v3-blue-left-walk-03".
    return resources_.LoadTexture(
        fmt::format("Units/arena-soldier-v3-{}-walk-{:02}", FigureSuffix(owner, facesRight), frame));
}

} // namespace zentara::assets
