/*
 * Pins, in one table, how ArenaBackdropName turns a terrain type and a tile name into a backdrop
 * name, with rows that match several rules at once so that a change in the order of the rules
 * fails.
 */
#include "assets/ArenaArt.h"

#include <gtest/gtest.h>

namespace zentara::assets {
namespace {

using enum rules::TerrainType;

TEST(ArenaBackdrop, FollowsTheFirstRuleThatTheAttackedCellMatches) {
    struct Case {
        rules::TerrainType terrain;
        std::string_view tile;
        std::string_view backdrop;
    };
    // In Forest with "cyberstreet" the tile's rule beats the terrain's, while in Road with
    // "forest-dense" the road rule beats the tile's forest. Swamp yields its backdrop for an empty
    // tile name but none for "plain-grass", and a bare "ice" matches nothing although "ICE-shelf"
    // does.
    const Case cases[] = {
        {None, "City-Street", "cybercity-cyberstreet-arena"},
        {Forest, "cyberstreet", "cybercity-cyberstreet-arena"},
        {Road, "forest-dense", "normal-street-arena"},
        {None, "forest-road-bend", "normal-street-arena"},
        {None, "normal-street-corner", "normal-street-arena"},
        {None, "ICE-shelf", "ice arctic-ice frozen-asterion coolent water"},
        {Water, "asterion-coolant-water", "ice arctic-ice frozen-asterion coolent water"},
        {None, "snowfield", WinterArenaBackdrop},
        {Forest, "winter-pines", WinterArenaBackdrop},
        {None, "toxic-swamp-pool", "swamp-arena"},
        {None, "powerplant-core", "cybercity-and-powerplant-arena"},
        {None, "ecumenopolis-hub", "cybercity-and-powerplant-arena"},
        {Hill, "forest-hill", "forrest-arena"},
        {None, "rolling-hills", "hill-forrest-arena"},
        {None, "gravel-pit", "scrapyard-gravel-arena"},
        {None, "volcano-rim", "lavaland-volcano-rock"},
        {Forest, "", "forrest-arena"},
        {Swamp, "", "swamp-arena"},
        {Hill, "", "hill-forrest-arena"},
        {Swamp, "plain-grass", ""},
        {Stronghold, "", ""},
        {None, "ice", ""},
    };
    for (const Case& each : cases)
        EXPECT_EQ(ArenaBackdropName(each.terrain, each.tile), each.backdrop) << each.tile;
}

} // namespace
} // namespace zentara::assets
