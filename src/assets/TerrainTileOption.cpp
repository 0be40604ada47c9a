/*
 * Turns tile names into the sorted options of the map creator. Terrain, group and sort rank each
 * come from a table of words that is searched from the top, ignoring case. MakeTerrainTileOptions
 * starts with two fixed roads, adds the tiles whose names don't mean a road, and sorts the lot by
 * group, rank and label.
 */
#include "assets/TerrainTileOption.h"

#include "core/Text.h"

#include <algorithm>
#include <span>
#include <tuple>

namespace zentara::assets {
namespace {

using rules::TerrainType;

/// What a name means that contains the word. In each table the first match wins.
template <class Meaning>
struct NameRule {
    std::string_view word;
    Meaning meaning;
};

// A name with both "street" and "water" is a road, because the road words stand first. Reordering
// rows can change what a tile is.
constexpr NameRule<TerrainType> TypeRules[] = {
    {"road", TerrainType::Road}, {"street", TerrainType::Road}, {"forest", TerrainType::Forest},
    {"hill", TerrainType::Hill}, {"swamp", TerrainType::Swamp}, {"water", TerrainType::Water},
};

// City words go before the elements, so a name with both "city" and "snow" belongs to the city.
constexpr NameRule<TerrainDropdownGroup> GroupRules[] = {
    {"cyber", TerrainDropdownGroup::City},        {"city", TerrainDropdownGroup::City},
    {"ecumenopolis", TerrainDropdownGroup::City}, {"powerplant", TerrainDropdownGroup::City},
    {"ice", TerrainDropdownGroup::Elements},      {"lava", TerrainDropdownGroup::Elements},
    {"snow", TerrainDropdownGroup::Elements},     {"volcano", TerrainDropdownGroup::Elements},
    {"water", TerrainDropdownGroup::Elements},
};

// The numbers are sort ranks, lowest first.
constexpr NameRule<int> PriorityRules[] = {
    {"plain", 0}, {"road", 1}, {"street", 2}, {"forest", 3}, {"hill", 4}, {"swamp", 5}, {"gravel", 6}, {"scrapyard", 7},
};
// For names that match no rule; it must stay above the ranks in the table to keep them last.
constexpr int LastPriority = 8;

// Callers name Meaning explicitly, since it can't be deduced through the span from a plain array.
template <class Meaning>
Meaning MeaningOf(std::string_view name, std::span<const NameRule<Meaning>> rules, Meaning otherwise) {
    for (const NameRule<Meaning>& rule : rules) {
        if (core::ContainsIgnoreCase(name, rule.word)) {
            return rule.meaning;
        }
    }
    return otherwise;
}

// The ordinary road has an empty name, which would match nothing and sink to the last rank, so it
// is looked up as "road".
int TerrainTilePriority(std::string_view resourceName) {
    return MeaningOf<int>(resourceName.empty() ? "road" : resourceName, PriorityRules, LastPriority);
}

// Groups compare by their order in the enum: General, City, Elements. Labels decide just between
// equal ranks.
bool ComesBefore(const TerrainTileOption& left, const TerrainTileOption& right) {
    const std::tuple leftRank(left.Group, TerrainTilePriority(left.ResourceName));
    const std::tuple rightRank(right.Group, TerrainTilePriority(right.ResourceName));
    return leftRank == rightRank ? core::CompareIgnoreCase(left.Label, right.Label) < 0 : leftRank < rightRank;
}

} // namespace

TerrainType TerrainTypeForTile(std::string_view resourceName) {
    return MeaningOf<TerrainType>(resourceName, TypeRules, TerrainType::None);
}

TerrainDropdownGroup TerrainGroupForTile(std::string_view resourceName) {
    return MeaningOf<TerrainDropdownGroup>(resourceName, GroupRules, TerrainDropdownGroup::General);
}

// "snow-city_2" becomes "SNOW CITY 2".
std::string TerrainTileLabel(std::string_view resourceName) {
    return core::ToUpper(core::ReplaceAll(core::ReplaceAll(resourceName, "-", " "), "_", " "));
}

std::vector<TerrainTileOption> MakeTerrainTileOptions(const std::vector<platform::Texture>& tiles) {
    // Their place here isn't final: a general tile named "plain" has rank 0 and sorts ahead of
    // both roads.
    std::vector<TerrainTileOption> options{
        {"", "ROAD", TerrainType::Road, TerrainDropdownGroup::General, {}},
        {std::string(CyberstreetTerrainTile), "CYBERSTREET", TerrainType::Road, TerrainDropdownGroup::General, {}},
    };
    for (const platform::Texture& tile : tiles) {
        const std::string& name = tile.Name();
        // Street pieces are dropped because the two entries above already stand for them.
        if (const TerrainType terrain = TerrainTypeForTile(name); terrain != TerrainType::Road) {
            options.push_back({name, TerrainTileLabel(name), terrain, TerrainGroupForTile(name), tile});
        }
    }
    // Stable, so tiles that tie on group, rank and label keep the order they came in.
    std::stable_sort(options.begin(), options.end(), ComesBefore);
    return options;
}

} // namespace zentara::assets
