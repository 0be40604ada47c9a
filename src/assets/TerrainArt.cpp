/*
 * Chooses and draws the ground of a cell from named tiles, falling back to generated pictures
 * where a tile is missing. The constructor indexes the loaded tiles by name and then prepares the
 * road pieces and terrain pictures from them. Drawing treats special tiles apart; for other cells
 * it tries the tile named by the map, then a road, then the story ground and at last the plain
 * terrain. Turned tiles are made on first use and kept in a cache that the const methods share.
 */
#include "assets/TerrainArt.h"

#include "assets/TerrainRelief.h"
#include "assets/TileSignals.h"
#include "platform/Resources.h"
#include "rules/ZentarisModel.h"
#include "ui/Gui.h"

#include <algorithm>
#include <fmt/core.h>

namespace zentara::assets {
namespace {

using platform::Filter;
using platform::Image;
using platform::Texture;
using rules::GridPos;
using rules::SpecialTileType;
using rules::TerrainType;
using rules::ZentarisModel;

// The order must follow StoryTile, because StoryTexture uses the enumerator's value as the index.
constexpr std::array<std::string_view, static_cast<std::size_t>(StoryTile::Count)> StoryTileNames{
    "asterion-basalt-plain",          "asterion-coolant-water", "asterion-industrial-floor",
    "asterion-dominion-landing-zone", "asterion-ulvane-access", "asterion-evacuation-bridge",
};

struct StreetPiece {
    std::string_view tile;
    int quarterTurns;
};

struct StreetPieces {
    StreetPiece road;
    StreetPiece city;
};

// The index is a RoadMask, so the rows must keep this order. Left and up make 1 + 4 = 5, the row
// ┘, which is the piece of row 10, ┌, after two clockwise quarter turns.
constexpr std::array<StreetPieces, RoadMaskCount> StreetsByMask{{
    {{"normal-street8", 0}, {"bigstreet6", 0}},  // ·
    {{"normal-street7", 1}, {"bigstreet5", 1}},  // ╴
    {{"normal-street7", 3}, {"bigstreet5", 3}},  // ╶
    {{"normal-street2", 0}, {"bigstreet1", 1}},  // ─
    {{"normal-street7", 2}, {"bigstreet5", 2}},  // ╵
    {{"normal-street9", 2}, {"bigstreet4", 2}},  // ┘
    {{"normal-street9", 3}, {"bigstreet4", 3}},  // └
    {{"normal-street10", 3}, {"bigstreet3", 2}}, // ┴
    {{"normal-street7", 0}, {"bigstreet5", 0}},  // ╷
    {{"normal-street9", 1}, {"bigstreet4", 1}},  // ┐
    {{"normal-street9", 0}, {"bigstreet4", 0}},  // ┌
    {{"normal-street10", 1}, {"bigstreet3", 0}}, // ┬
    {{"normal-street1", 0}, {"bigstreet1", 0}},  // │
    {{"normal-street10", 2}, {"bigstreet7", 2}}, // ┤
    {{"normal-street10", 0}, {"bigstreet7", 0}}, // ├
    {{"normal-street5", 0}, {"bigstreet2", 0}},  // ┼
}};

Image TurnedClockwise(const Image& square) {
    const int side = square.Width();
    Image turned(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Row y becomes the column y places from the right: the top left pixel (0, 0) moves to
            // (side - 1, 0), the top right. This works only for a square image.
            turned.At(side - 1 - y, x) = square.At(x, y);
        }
    }
    return turned;
}

Texture MakeTurnedTile(const Texture& tile, int quarterTurns) {
    // The longer side sets the size, within 128 to 256: a tile of 64 by 32 is stretched to 128 by
    // 128. The square is needed by TurnedClockwise.
    const int side = core::Clamp(std::max(tile.Width(), tile.Height()), 128, 256);
    const platform::PixelSize size{side, side};
    // Captures by value, so the drawing does not depend on this function's arguments still being
    // alive when it runs.
    const auto turn = [=] {
        Image image = tile.Pixels().Size() == size ? tile.Pixels() : tile.Pixels().Resized(side, side);
        for (int turns = 0; turns < quarterTurns; ++turns) {
            image = TurnedClockwise(image);
        }
        return image;
    };
    return Texture::DeferredFrom({tile}, size, turn, tile.GetFilter(),
                                 fmt::format("{}-rotated-{}", tile.Name(), quarterTurns));
}

Texture MakeRoadTexture(RoadMask mask) {
    const auto draw = [mask] { return MakeRoadPattern(mask); };
    return Texture::DeferredFrom({}, {PatternSide, PatternSide}, draw, Filter::Point,
                                 fmt::format("Connected Road {}", mask));
}

Texture MakeTerrainTexture(TerrainType type, const Texture& surface) {
    return Texture::DeferredFrom({surface}, {ReliefSide, ReliefSide}, [=] {
        Image ground = WithGrain(MakeTerrainPattern(type), surface.Pixels());
        return type == TerrainType::Stronghold ? WithFortress(std::move(ground)) : ground;
    });
}

Texture FirstOf(const Texture& preferred, const Texture& otherwise) {
    return preferred ? preferred : otherwise;
}

} // namespace

TerrainArt::TerrainArt(platform::Resources& resources) {
    const std::vector<Texture> tiles = resources.LoadTextures("Terrain");
    for (const Texture& tile : tiles) {
        // With two tiles of the same name, emplace keeps the first.
        tiles_.emplace(tile.Name(), tile);
    }
    options_ = MakeTerrainTileOptions(tiles);
    // The order matters: the roads look up their pieces in tiles_, and the terrains take a picture
    // from roads_.
    BuildRoads();
    BuildTerrains();
}

void TerrainArt::BuildRoads() {
    for (RoadMask mask = 0; mask < RoadMaskCount; ++mask) {
        const auto& [road, city] = StreetsByMask[mask];
        // A missing tile stays none through Turned, and the drawn pattern takes its place. The
        // city street then falls back on the finished road of the same mask, so roads_ has to be
        // set first.
        roads_[mask] = FirstOf(Turned(Tile(road.tile), road.quarterTurns), MakeRoadTexture(mask));
        cyberstreets_[mask] = FirstOf(Turned(Tile(city.tile), city.quarterTurns), roads_[mask]);
    }
}

void TerrainArt::BuildTerrains() {
    terrains_ = {
        {TerrainType::None, {}},
        {TerrainType::Road, roads_[RoadUp | RoadDown]},
        {TerrainType::Forest, Tile("forest")},
        {TerrainType::Hill, Tile("hill")},
        {TerrainType::Swamp, Tile("swamp")},
        {TerrainType::Stronghold, {}},
        {TerrainType::Water, StoryTexture(StoryTile::Water)},
    };
    // None and Stronghold are left empty above on purpose of this loop, which draws a pattern for
    // them and for each terrain whose tile was not found.
    for (auto& [type, texture] : terrains_) {
        texture = FirstOf(texture, MakeTerrainTexture(type, StoryTexture(StoryTile::Plain)));
    }
}

void TerrainArt::DrawCellGround(ui::Gui& gui, Rect rect, const ZentarisModel& model, GridPos cell,
                                std::optional<StoryPlace> story) const {
    // A special tile covers everything else: its branch returns before named tiles, roads and
    // story ground are considered.
    if (const SpecialTileType special = model.Specials[cell]; special != SpecialTileType::None) {
        DrawSpecialTileBackground(gui, rect, special, AccessOf(model, cell));
        DrawSpecialTileSignal(gui, rect, model, cell);
        return;
    }
    gui.DrawTexture(rect, GroundTexture(model, cell, story));
    // The story signals lie on top of the ground whatever picture was chosen, even a tile named by
    // the map.
    if (story && story->ulvane) {
        DrawUlvaneSignal(gui, rect);
    }
    if (story && story->landingZone) {
        DrawLandingZoneSignal(gui, rect, cell);
    }
}

void TerrainArt::DrawCellPreview(ui::Gui& gui, Rect rect, const ZentarisModel& model, GridPos cell) const {
    if (model.Specials[cell] != SpecialTileType::None) {
        DrawCellGround(gui, rect, model, cell);
    } else if (IsCyberstreetTile(model, cell)) {
        gui.DrawTexture(rect, ConnectedRoad(model, cell, false));
    } else {
        gui.DrawTexture(rect, FirstOf(TerrainTileTexture(model, cell), TerrainTexture(model.Terrain[cell])));
    }
}

void TerrainArt::DrawSpecialTileBackground(ui::Gui& gui, Rect rect, SpecialTileType special,
                                           std::optional<rules::SpecialFactionAccess> access) const {
    // Three floors are tried in turn: the tile's own, the industrial one and the plain one. Only
    // when all are missing does the solid colour below stand in.
    const Texture spareFloor = FirstOf(StoryTexture(StoryTile::Industrial), StoryTexture(StoryTile::Plain));
    if (const Texture floor = FirstOf(TextureForSpecial(special), spareFloor)) {
        gui.DrawTexture(rect, floor);
    } else {
        gui.DrawSolidRect(rect, Rgb(7, 27, 38));
    }
    DrawSpecialTileTint(gui, rect.Inset(2), special, access);
}

Texture TerrainArt::GroundTexture(const ZentarisModel& model, GridPos cell, std::optional<StoryPlace> story) const {
    if (Texture tile = TerrainTileTexture(model, cell)) {
        return tile;
    }
    if (IsDrawnAsRoad(model, cell)) {
        // A bridge of the story runs from left to right whatever its neighbours are. Outside the
        // story the mask comes from the neighbours.
        return ConnectedRoad(model, cell, story && story->bridge);
    }
    const TerrainType terrain = model.Terrain[cell];
    // StoryGround may give none, for example for a forest without a story mark; the terrain's
    // usual picture is then used.
    return story ? FirstOf(StoryGround(terrain, *story), TerrainTexture(terrain)) : TerrainTexture(terrain);
}

Texture TerrainArt::TerrainTileTexture(const ZentarisModel& model, GridPos cell) const {
    return Turned(Tile(model.TerrainTiles[cell]), model.TerrainTileRotations[cell]);
}

Texture TerrainArt::TerrainTexture(TerrainType type) const {
    const auto found = terrains_.find(type);
    // A type without an entry borrows the picture of None, so that entry must stay in
    // BuildTerrains, or `at` would throw.
    return found == terrains_.end() ? terrains_.at(TerrainType::None) : found->second;
}

Texture TerrainArt::StoryTexture(StoryTile tile) const {
    return Tile(StoryTileNames.at(static_cast<std::size_t>(tile))).WithFilter(Filter::Point);
}

Texture TerrainArt::TextureForSpecial(SpecialTileType special) const {
    switch (special) {
    case SpecialTileType::Industrial:
    case SpecialTileType::SupplyCrate:
    case SpecialTileType::Recruitment:
    case SpecialTileType::Factory:
    case SpecialTileType::Hospital: return StoryTexture(StoryTile::Industrial);
    case SpecialTileType::LandingZone: return StoryTexture(StoryTile::Landing);
    case SpecialTileType::UlvaneObjective:
    case SpecialTileType::VictoryGoal:
    case SpecialTileType::JumpGate: return StoryTexture(StoryTile::Ulvane);
    default: return {};
    }
}

Texture TerrainArt::Tile(std::string_view name) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = tiles_.find(name);
    return found == tiles_.end() ? Texture() : found->second;
}

Texture TerrainArt::Turned(const Texture& tile, int quarterTurns) const {
    // Brings any count into 0 to 3, negative ones too: -1 gives (-1 + 4) % 4 = 3, and 5 gives 1.
    // Equal turns therefore share one cache entry.
    const int turns = (quarterTurns % 4 + 4) % 4;
    if (!tile || turns == 0) {
        return tile;
    }
    // The first request inserts an empty texture, which is filled through the reference and found
    // again later. The map is mutable because this happens in a const method.
    Texture& turned = turnedTiles_[{tile.Id(), turns}];
    if (!turned) {
        turned = MakeTurnedTile(tile, turns);
    }
    return turned;
}

Texture TerrainArt::ConnectedRoad(const ZentarisModel& model, GridPos cell, bool isBridge) const {
    const RoadMask mask = isBridge ? RoadLeft | RoadRight : RoadConnections(model, cell);
    return IsCyberstreetTile(model, cell) ? GetCyberstreetTileTexture(mask) : GetRoadTileTexture(mask);
}

// Where several marks are set, the landing zone wins over ulvane and ulvane over the bridge. The
// industrial mark counts only on cells without terrain; other unmarked terrain gives none and
// leaves the choice to the caller.
Texture TerrainArt::StoryGround(TerrainType terrain, StoryPlace place) const {
    if (place.landingZone) {
        return StoryTexture(StoryTile::Landing);
    }
    if (place.ulvane) {
        return StoryTexture(StoryTile::Ulvane);
    }
    if (place.bridge) {
        return StoryTexture(StoryTile::Bridge);
    }
    if (terrain == TerrainType::None) {
        return StoryTexture(place.industrial ? StoryTile::Industrial : StoryTile::Plain);
    }
    return {};
}

} // namespace zentara::assets
