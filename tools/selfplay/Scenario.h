#pragma once

#include "core/Random.h"
#include "rules/ZentarisModel.h"

namespace zentara::selfplay {

/// Sets up the match with this number: the numbers cycle through the standard board and every size
/// and biome, with random officers, special tiles and movement rules.
rules::ZentarisModel CreateScenario(int number, core::Random& random);

} // namespace zentara::selfplay
