#pragma once

#include "rules/Enums.h"

#include <string>
#include <vector>

namespace zentara::core {
class Preferences;
}

namespace zentara::match {

enum class AiDifficulty : int32_t { Low, Medium, Hard };

/// The nearest difficulty to a stored number.
AiDifficulty ToDifficulty(int number);

/// The officers that one side brings, by their place in its catalogue list.
class OfficerSelection {
public:
    OfficerSelection() = default;

    /// Bit i stands for officer i; bits of places that cannot be chosen are dropped.
    static OfficerSelection FromMask(int mask);
    int Mask() const { return mask_; }

    bool Contains(int index) const;
    void Toggle(int index);
    int Count() const;
    std::vector<std::string> OfficerIds(bool enemy) const;

private:
    int mask_ = 0;
};

/// What the player chose in the menu and the match setup.
struct MatchOptions {
    static constexpr int SlowestArenaSpeed = 1;
    static constexpr int FastestArenaSpeed = 3;
    static constexpr int RandomMapSizes[] = {7, 9, 11, 13, 15};

    bool versusComputer = true;
    bool arenaOn = true;
    int arenaSpeed = 2; ///< Taken from the preferences as it is stored, so it may be any number.
    AiDifficulty aiDifficulty = AiDifficulty::Medium;
    bool randomMap = false;
    int randomMapSize = 11;
    rules::MapBiome randomMapBiome = rules::MapBiome::Mixed;
    OfficerSelection allianceOfficerSelection;
    OfficerSelection diduriziOfficerSelection;

    static MatchOptions Load(const core::Preferences& preferences);
    void SaveOptions(core::Preferences& preferences) const;

    /// The one option that is stored as soon as it is chosen.
    void SelectDifficulty(AiDifficulty difficulty, core::Preferences& preferences);
};

} // namespace zentara::match
