/*
 * Checks which ground picture a cell gets and how its special tile is drawn on top. The Terrain
 * fixture shares one model between the tests' changes, the texture lookups and the drawing, so a
 * lookup sees whatever was last written to the centre cell. Road pictures are judged by their
 * pixels, by finding the sides on which a kerb reaches the edge. Other lookups are compared by
 * name or texture. A temporary empty folder stands in for the art where the generated fallbacks
 * are tested.
 */
#include "assets/TerrainArt.h"

#include "core/ResourceFolder.h"
#include "platform/Resources.h"

#include "rules/ZentarisModel.h"
#include "support/core/TempFolder.h"
#include "support/screen/ScreenDriver.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace zentara::assets {
namespace {

using platform::Image;
using platform::Texture;
using rules::GridPos;
using rules::SpecialTileType;
using rules::TerrainType;

// The middle of the top-left 3 by 3 cells, so it has a neighbour on all four sides.
constexpr GridPos Centre{1, 1};

class Terrain : public testing::Test {
protected:
    std::string Ground(GridPos cell, std::optional<StoryPlace> story = {}) const {
        return art.GroundTexture(model, cell, story).Name();
    }
    void ShowCentre(Rect rect) {
        // The callback reads the model each time it draws, so later changes to the model show up
        // without another ShowCentre.
        driver.Show({}, [this, rect](ui::Gui& gui) { art.DrawCellGround(gui, rect, model, Centre); });
    }

    // The driver must be declared before the art, which is built from the driver's resources.
    support::ScreenDriver driver;
    TerrainArt art{driver.GetPlatform().GetResources()};
    rules::ZentarisModel model;
};

/// The sides on which a kerb reaches the tile's edge, there being much lighter than the verge.
RoadMask PaintedArms(const Texture& road) {
    // Walks along a line close to one edge and looks for a light spot where a kerb would cross it.
    // Only the stretch from 0.18 to 0.32 of the edge is sampled, which covers the kerb on one side
    // of the road.
    const auto isArm = [&](Vec2 from, Vec2 to) {
        const auto redAt = [&](float along) {
            const Vec2 point = Lerp(from, to, along);
            return road.Pixels().Sample(point.x, point.y).r;
        };
        float lightest = 0;
        // Whole thousandths avoid adding up rounding errors, and 141 samples are dense enough to
        // hit a thin kerb.
        for (int permille = 180; permille <= 320; ++permille) {
            lightest = std::max(lightest, redAt(static_cast<float>(permille) / 1000));
        }
        return lightest > 0.33f;
    };
    constexpr float Near = 0.02f;
    constexpr float Far = 1 - Near;
    return (isArm({Near, 0}, {Near, 1}) ? RoadLeft : 0) | (isArm({Far, 0}, {Far, 1}) ? RoadRight : 0) |
           (isArm({0, Near}, {1, Near}) ? RoadUp : 0) | (isArm({0, Far}, {1, Far}) ? RoadDown : 0);
}

TEST_F(Terrain, EveryRoadTileLeavesItsCellOnTheConnectedSidesOnly) {
    for (RoadMask mask = 0; mask < RoadMaskCount; ++mask) {
        EXPECT_EQ(PaintedArms(art.GetRoadTileTexture(mask)), mask);
        EXPECT_EQ(PaintedArms(art.GetCyberstreetTileTexture(mask)), mask);
        EXPECT_EQ(PaintedArms(Texture(MakeRoadPattern(mask))), mask);
    }
}

TEST_F(Terrain, RoadsJoinRoadsAndStrongholds) {
    model.Terrain[Centre] = TerrainType::Road;
    EXPECT_EQ(Ground(Centre), "normal-street8");

    model.Terrain(1, 0) = TerrainType::Road;
    model.Terrain(0, 1) = TerrainType::Stronghold;
    model.Terrain(0, 2) = TerrainType::Stronghold;
    EXPECT_EQ(RoadConnections(model, Centre), RoadLeft | RoadUp);
    // A stronghold that touches a road is itself drawn as a road tile. Cell (0, 1) connects down
    // to the road in the centre and right to the other stronghold, while (0, 2) touches only a
    // stronghold and keeps its own picture.
    EXPECT_EQ(art.GroundTexture(model, {0, 1}), art.GetRoadTileTexture(RoadRight | RoadDown));
    EXPECT_EQ(art.GroundTexture(model, {0, 2}), art.TerrainTexture(TerrainType::Stronghold));
    // A bridge takes a fixed tile and ignores the connections to the left and above.
    EXPECT_EQ(Ground(Centre, StoryPlace{.bridge = true}), "normal-street2");

    model.TerrainTiles[Centre] = "CyberStreet";
    EXPECT_EQ(art.GroundTexture(model, Centre), art.GetCyberstreetTileTexture(RoadLeft | RoadUp));
}

TEST_F(Terrain, ANamedTileIsTurnedClockwiseByAnyNumberOfQuarters) {
    model.TerrainTiles[Centre] = "forest";
    const auto turned = [&](int quarters) {
        model.TerrainTileRotations[Centre] = quarters;
        return art.TerrainTileTexture(model, Centre);
    };
    const Image upright = turned(0).Pixels();
    const int last = upright.Width() - 1;
    for (int along = 0; along <= last; ++along) {
        // One clockwise quarter moves the top row to the right column, from top to bottom: the
        // pixel at (0, 0) lands at (last, 0).
        ASSERT_EQ(turned(1).Pixels().At(last, along), upright.At(along, 0));
    }
    EXPECT_EQ(turned(4), turned(0));
    // Negative turns wrap around too, so -1 must not be used as it stands: one quarter back equals
    // three forward.
    EXPECT_EQ(turned(-1), turned(3));
    EXPECT_NE(turned(3), turned(1));
}

TEST_F(Terrain, ANamedTileComesBeforeTheStoryGroundAndThatBeforeTheTerrain) {
    EXPECT_EQ(Ground(Centre, StoryPlace{}), "asterion-basalt-plain");
    EXPECT_EQ(Ground(Centre, StoryPlace{.industrial = true}), "asterion-industrial-floor");
    model.Terrain[Centre] = TerrainType::Hill;
    model.TerrainTiles[Centre] = "unknown";
    // An unknown tile name counts as none. The industrial floor then yields to the hill, whereas
    // the landing zone below covers it.
    EXPECT_EQ(Ground(Centre, StoryPlace{.industrial = true}), "hill");
    EXPECT_EQ(Ground(Centre, StoryPlace{.landingZone = true}), "asterion-dominion-landing-zone");
    model.TerrainTiles[Centre] = "snow1";
    EXPECT_EQ(Ground(Centre, StoryPlace{.landingZone = true}), "snow1");
}

TEST_F(Terrain, WithoutAnyPicturesEveryGroundIsGenerated) {
    const support::TempFolder empty;
    platform::Resources nothing{core::ResourceFolder(empty.Path())};
    const TerrainArt bare(nothing);
    // The range starts below None, which is 0, so a value outside the enum must also produce a
    // picture.
    for (int type = -1; type <= 7; ++type) {
        model.Terrain[Centre] = static_cast<TerrainType>(type);
        model.TerrainTiles[Centre] = CyberstreetTerrainTile;
        EXPECT_FALSE(bare.GroundTexture(model, Centre, StoryPlace{}).Pixels().IsEmpty()) << type;
    }
    EXPECT_EQ(bare.GetCyberstreetTileTexture(5).Name(), "Connected Road 5");
}

TEST_F(Terrain, AUsedUpTileSaysSoWhereThereIsRoom) {
    model.Specials[Centre] = SpecialTileType::Hospital;
    model.GetSpecialSettings(Centre).UsageLimit = 1;
    // At 36 pixels the label has just enough room, and at 35 it is dropped. The tile is used up
    // once its uses reach the limit, here at 1 of 1.
    ShowCentre({0, 0, 36, 36});
    EXPECT_FALSE(driver.Shows("OFF"));
    model.SpecialUses[Centre] = 1;
    ShowCentre({0, 0, 36, 36});
    EXPECT_TRUE(driver.Shows("OFF"));
    ShowCentre({0, 0, 35, 35});
    EXPECT_FALSE(driver.Shows("OFF"));
}

TEST_F(Terrain, AGateShowsWhoMayUseItAndDrawingLeavesTheMatchAlone) {
    model.Specials[Centre] = SpecialTileType::JumpGate;
    // Compares red with blue at one point in row 60. In a cell 200 wide, x 26 and 174 mirror each
    // other, so they probe the left and right parts of the frame.
    const auto isFrameWarm = [&](int x) {
        const platform::Pixel pixel = driver.Screenshot().At(x, 60);
        return pixel.r > pixel.b;
    };
    ShowCentre({0, 0, 200, 200});
    EXPECT_FALSE(isFrameWarm(26));
    EXPECT_TRUE(isFrameWarm(174));
    // Drawing has to cope without settings and must not create them, as GetSpecialSettings does in
    // the next step.
    EXPECT_FALSE(model.SpecialSettings[Centre]);

    model.GetSpecialSettings(Centre).Access = rules::SpecialFactionAccess::Player2;
    // With access for player two alone, the left side turns warm like the right.
    EXPECT_TRUE(isFrameWarm(26));
}

TEST(TerrainTileOptions, AreGroupedAndSortedByTheirNames) {
    std::vector<Texture> tiles;
    for (const char* name :
         {"water1", "Zeta", "alpha_rock", "city-block", "bigstreet1", "hill", "Ice-Forest", "plain"}) {
        tiles.emplace_back(Image(1, 1), platform::Filter::Bilinear, name);
    }
    std::string listed;
    for (const TerrainTileOption& option : MakeTerrainTileOptions(tiles)) {
        listed +=
            fmt::format("{} {}/{}, ", option.Label, static_cast<int>(option.Group), static_cast<int>(option.Terrain));
    }
    // The numbers are the group and the terrain value. Plain, road, cyberstreet and hill lead the
    // list, and the rest follow by group and then by name regardless of case. Hyphens and
    // underscores become spaces, and "bigstreet1" gets no entry of its own.
    EXPECT_EQ(listed, "PLAIN 1/0, ROAD 1/1, CYBERSTREET 1/1, HILL 1/3, ALPHA ROCK 1/0, ZETA 1/0, CITY BLOCK 2/0, "
                      "ICE FOREST 3/2, WATER1 3/6, ");
}

} // namespace
} // namespace zentara::assets
