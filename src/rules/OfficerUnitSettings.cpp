/*
 * Derives the rule statistics with lower bounds: Attack 5 becomes 4, and 0 stays 0.
 */
#include "rules/OfficerUnitSettings.h"

#include <algorithm>

namespace zentara::rules {

UnitStats OfficerUnitSettings::Stats() const {
    return {DisplayName, std::max(Attack, 1) - 1, std::max(Defence, 1) - 1, std::max(Move, 0), std::max(MaxHp, 1)};
}

} // namespace zentara::rules
