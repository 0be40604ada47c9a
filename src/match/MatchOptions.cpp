/*
 * Converts the player's choices between typed options and the plain numbers and flags kept in the
 * preferences. Load brings the stored difficulty, map size, biome and officer masks into their
 * valid ranges, while SaveOptions writes the current values back under the same keys. Officer
 * choices are kept as bit masks, and each change to a mask goes through a check that keeps bits of
 * unselectable officers out. Enums are stored by number, so reordering their values would change
 * the meaning of settings already saved.
 */
#include "match/MatchOptions.h"

#include "core/Math.h"
#include "core/Preferences.h"
#include "rules/OfficerCatalog.h"

#include <bit>

namespace zentara::match {

using namespace rules;

namespace {

// Load and SaveOptions must use the same key for an option, or a choice would be lost at the next
// start.
constexpr std::string_view VersusComputerKey = "Zentaris.PvE";
constexpr std::string_view ArenaKey = "Zentaris.Arena";
constexpr std::string_view SpeedKey = "Zentaris.Speed";
constexpr std::string_view RandomMapKey = "Zentaris.Random";
constexpr std::string_view RandomSizeKey = "Zentaris.RandomSize";
constexpr std::string_view RandomBiomeKey = "Zentaris.RandomBiome";
constexpr std::string_view AllianceOfficersKey = "Zentaris.AllianceOfficers";
constexpr std::string_view DiduriziOfficersKey = "Zentaris.DiduriziOfficers";
constexpr std::string_view DifficultyKey = "Zentaris.Difficulty";

// One set bit for each selectable officer. With three of them it would be (1 << 3) - 1 = 7, binary
// 111.
constexpr int SelectableMask = (1 << OfficerCatalog::SelectableOfficersPerFaction) - 1;

// Setting the lowest bit lifts an even number to the next odd one, and the clamp keeps it within
// the list: 8 gives 9, 3 gives 7 and 40 gives 15. This works because the sizes ascend in steps of
// two from an odd number.
int ToMapSize(int number) {
    const auto& sizes = MatchOptions::RandomMapSizes;
    return core::Clamp(number | 1, sizes[0], sizes[std::size(sizes) - 1]);
}

// A number below 0 becomes the first biome, and one past Swamp becomes Swamp.
MapBiome ToBiome(int number) {
    return static_cast<MapBiome>(core::Clamp(number, 0, static_cast<int>(MapBiome::Swamp)));
}

} // namespace

// For example, -1 gives Low and 7 gives Hard.
AiDifficulty ToDifficulty(int number) {
    return static_cast<AiDifficulty>(core::Clamp(number, 0, static_cast<int>(AiDifficulty::Hard)));
}

OfficerSelection OfficerSelection::FromMask(int mask) {
    OfficerSelection selection;
    selection.mask_ = mask & SelectableMask;
    return selection;
}

bool OfficerSelection::Contains(int index) const {
    // The index is checked first, so the shift never runs with a place outside the selectable
    // range. The shift binds tighter than the &, so this reads one bit.
    return OfficerCatalog::IsSelectable(index) && (mask_ >> index & 1) != 0;
}

// Flips a single bit: with officers 0 and 2 chosen the mask is 5, and toggling 0 leaves 4. Other
// indexes are ignored, which keeps the mask within SelectableMask.
void OfficerSelection::Toggle(int index) {
    if (OfficerCatalog::IsSelectable(index))
        mask_ ^= 1 << index;
}

int OfficerSelection::Count() const {
    // std::popcount accepts only unsigned types, hence the cast.
    return std::popcount(static_cast<unsigned>(mask_));
}

// The ids follow the catalogue order, not the order of choosing. The flag picks the faction whose
// ids are returned; an empty selection gives an empty list.
std::vector<std::string> OfficerSelection::OfficerIds(bool enemy) const {
    std::vector<std::string> ids;
    for (int index = 0; index < OfficerCatalog::SelectableOfficersPerFaction; ++index) {
        if (Contains(index))
            ids.push_back(OfficerCatalog::Id(enemy, index));
    }
    return ids;
}

MatchOptions MatchOptions::Load(const core::Preferences& preferences) {
    // A default-constructed object supplies the fallback values, so the defaults are written down
    // only in the header.
    const MatchOptions defaults;
    return {.versusComputer = preferences.GetBool(VersusComputerKey, defaults.versusComputer),
            .arenaOn = preferences.GetBool(ArenaKey, defaults.arenaOn),
            .arenaSpeed = preferences.GetInt(SpeedKey, defaults.arenaSpeed),
            .aiDifficulty = ToDifficulty(preferences.GetInt(DifficultyKey, static_cast<int>(defaults.aiDifficulty))),
            .randomMap = preferences.GetBool(RandomMapKey, defaults.randomMap),
            .randomMapSize = ToMapSize(preferences.GetInt(RandomSizeKey, defaults.randomMapSize)),
            .randomMapBiome = ToBiome(preferences.GetInt(RandomBiomeKey)),
            .allianceOfficerSelection = OfficerSelection::FromMask(preferences.GetInt(AllianceOfficersKey)),
            .diduriziOfficerSelection = OfficerSelection::FromMask(preferences.GetInt(DiduriziOfficersKey))};
}

void MatchOptions::SaveOptions(core::Preferences& preferences) const {
    preferences.SetBool(VersusComputerKey, versusComputer);
    preferences.SetBool(ArenaKey, arenaOn);
    preferences.SetInt(SpeedKey, arenaSpeed);
    preferences.SetBool(RandomMapKey, randomMap);
    preferences.SetInt(RandomSizeKey, randomMapSize);
    preferences.SetInt(RandomBiomeKey, static_cast<int>(randomMapBiome));
    preferences.SetInt(AllianceOfficersKey, allianceOfficerSelection.Mask());
    preferences.SetInt(DiduriziOfficersKey, diduriziOfficerSelection.Mask());
    preferences.SetInt(DifficultyKey, static_cast<int>(aiDifficulty));
    preferences.Save();
}

// Writes just this key, so other options changed in the meantime stay unsaved until SaveOptions
// runs.
void MatchOptions::SelectDifficulty(AiDifficulty difficulty, core::Preferences& preferences) {
    aiDifficulty = ToDifficulty(static_cast<int>(difficulty));
    preferences.SetInt(DifficultyKey, static_cast<int>(aiDifficulty));
    preferences.Save();
}

} // namespace zentara::match
