#pragma once

#include "assets/Roads.h"
#include "assets/TerrainPatterns.h"
#include "assets/TerrainTileOption.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace zentara::platform {
class Resources;
}
namespace zentara::ui {
class Gui;
}

namespace zentara::assets {

/// What a cell is on the battlefield of the first mission, which has ground of its own.
struct StoryPlace {
    bool landingZone = false;
    bool ulvane = false;
    bool bridge = false;
    bool industrial = false;
};

enum class StoryTile : int32_t { Plain, Water, Industrial, Landing, Ulvane, Bridge, Count };

/// The ground of the cells, so that a map looks the same on the board, on its cards and in the creator.
class TerrainArt {
public:
    explicit TerrainArt(platform::Resources& resources);

    /// All that lies under a cell's frame, badges and unit: terrain, road or special tile, with its signal.
    /// `story` is given for every cell while the first mission runs, and never otherwise.
    void DrawCellGround(ui::Gui& gui, Rect rect, const rules::ZentarisModel& model, rules::GridPos cell,
                        std::optional<StoryPlace> story = {}) const;
    /// The cell as its info card shows it: there an ordinary road is straight and a stronghold is never a road.
    void DrawCellPreview(ui::Gui& gui, Rect rect, const rules::ZentarisModel& model, rules::GridPos cell) const;
    /// A special tile without its signal. `access` colours gates and factories; a tile in a palette has none.
    void DrawSpecialTileBackground(ui::Gui& gui, Rect rect, rules::SpecialTileType special,
                                   std::optional<rules::SpecialFactionAccess> access = {}) const;

    /// The picture under a cell that is no special tile; never none.
    platform::Texture GroundTexture(const rules::ZentarisModel& model, rules::GridPos cell,
                                    std::optional<StoryPlace> story = {}) const;
    /// The tile that the map names for the cell, turned as it says; none when it names no known one.
    platform::Texture TerrainTileTexture(const rules::ZentarisModel& model, rules::GridPos cell) const;
    /// The picture of a terrain where no tile is named; never none.
    platform::Texture TerrainTexture(rules::TerrainType type) const;
    platform::Texture StoryTexture(StoryTile tile) const;
    platform::Texture TextureForSpecial(rules::SpecialTileType special) const;
    platform::Texture GetRoadTileTexture(RoadMask mask) const { return roads_.at(mask); }
    platform::Texture GetCyberstreetTileTexture(RoadMask mask) const { return cyberstreets_.at(mask); }

    const std::vector<TerrainTileOption>& TerrainTileOptions() const { return options_; }

private:
    void BuildRoads();
    void BuildTerrains();
    platform::Texture Tile(std::string_view name) const;
    /// Clockwise, by any number of quarter turns.
    platform::Texture Turned(const platform::Texture& tile, int quarterTurns) const;
    platform::Texture ConnectedRoad(const rules::ZentarisModel& model, rules::GridPos cell, bool isBridge) const;
    platform::Texture StoryGround(rules::TerrainType terrain, StoryPlace place) const;

    std::map<std::string, platform::Texture, std::less<>> tiles_;
    std::vector<TerrainTileOption> options_;
    std::array<platform::Texture, RoadMaskCount> roads_;
    std::array<platform::Texture, RoadMaskCount> cyberstreets_;
    std::map<rules::TerrainType, platform::Texture> terrains_;
    mutable std::map<std::pair<std::uint64_t, int>, platform::Texture> turnedTiles_;
};

} // namespace zentara::assets
