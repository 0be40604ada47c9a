/*
 * Supplies the German and English names shown for units, terrain and special tiles. Terrain texts
 * are passed as pairs to T, while special tiles are looked up in a table whose entries pick the
 * language when Text is called. Inputs without a name of their own fall back to a default instead
 * of failing.
 */
#include "rules/Names.h"

#include "core/Localization.h"
#include "core/Text.h"
#include "rules/UnitRules.h"

namespace zentara::rules {
namespace {

// `title` is the short label, while `name` holds the longer explanation of what the tile does.
struct SpecialTileTexts {
    SpecialTileType type;
    Bilingual title;
    Bilingual name;
};

// A new tile type needs a row here. The compiler does not report a missing one, and the lookup
// then ends in its fallback.
constexpr SpecialTileTexts SpecialTiles[] = {
    {SpecialTileType::Industrial,
     {"Industrieboden", "Industrial floor"},
     {"Dekoratives Missionsgelände", "Decorative mission terrain"}},
    {SpecialTileType::LandingZone,
     {"Landungszone", "Landing zone"},
     {"Erzeugt Landungswellen im eingestellten Takt", "Spawns landing waves at the configured interval"}},
    {SpecialTileType::UlvaneObjective,
     {"Ulvane-Ziel", "Ulvane objective"},
     {"Story- und Missionsziel", "Story and mission objective"}},
    {SpecialTileType::VictoryGoal,
     {"Siegesziel", "Victory goal"},
     {"Einheit auf dieses Feld bewegen, um zu gewinnen", "Move a unit onto this tile to win"}},
    {SpecialTileType::JumpGate,
     {"Jumpgate", "Jumpgate"},
     {"Teleportiert zum freien Gate desselben Kanals", "Teleports to an open gate on the same channel"}},
    {SpecialTileType::SupplyCrate,
     {"Nachschub", "Supply cache"},
     {"Erzeugt konfigurierten Einheiten-Nachschub", "Spawns configured unit reinforcements"}},
    {SpecialTileType::Recruitment,
     {"Rekrutierung", "Recruitment"},
     {"Erzeugt Verstärkungen im eingestellten Takt", "Spawns reinforcements at the configured interval"}},
    {SpecialTileType::Factory,
     {"Fabrik", "Factory"},
     {"Besitzer wählt die Produktion direkt im Spiel", "Owner chooses production directly in game"}},
    {SpecialTileType::Hospital,
     {"Lazarett", "Hospital"},
     {"Heilt stationierte Einheiten jede Runde", "Heals stationed units every round"}},
};

// Returns a copy, so the fallback for a type without a row can be a default-constructed entry.
SpecialTileTexts TextsOf(SpecialTileType type) {
    for (const SpecialTileTexts& texts : SpecialTiles) {
        if (texts.type == type)
            return texts;
    }
    return {};
}

} // namespace

std::string UnitDisplayName(const UnitPtr& unit) {
    // A missing unit is named like a Mech, so callers may pass an empty cell's pointer.
    if (!unit)
        return UnitName(UnitType::Mech);
    // An officer whose display name is blank goes by the name of the unit type.
    if (unit->IsOfficer() && !core::IsBlank(unit->Officer->DisplayName))
        return unit->Officer->DisplayName;
    return UnitName(unit->Type);
}

// The hints in brackets are plain text with no link to the rules, so a change to a terrain's
// effect must be repeated here in both languages. A type without a case reads as a plain.
std::string TerrainName(TerrainType terrain) {
    switch (terrain) {
    case TerrainType::Road: return T("Straße (+MOV)", "Road (+MOV)");
    case TerrainType::Forest: return T("Wald (+DEF, -MOV)", "Forest (+DEF, -MOV)");
    case TerrainType::Hill: return T("Hügel (+ATK, -MOV)", "Hill (+ATK, -MOV)");
    case TerrainType::Swamp: return T("Sumpf (-MOV)", "Swamp (-MOV)");
    case TerrainType::Stronghold: return T("Festung (+ATK)", "Stronghold (+ATK)");
    case TerrainType::Water: return T("Kühlwasser (unpassierbar)", "Coolant water (impassable)");
    default: return T("Ebene", "Plain");
    }
}

std::string SpecialTileTitle(SpecialTileType type) {
    return TextsOf(type).title.Text();
}

std::string SpecialTileName(SpecialTileType type) {
    return TextsOf(type).name.Text();
}

} // namespace zentara::rules
