#pragma once

#include "rules/GridPos.h"
#include "rules/UnitState.h"

#include <vector>

namespace zentara::arena {
struct DuelState;
}

namespace zentara::match {
struct Match;
}

namespace zentara::support {

class GameDriver;

struct Contender {
    rules::UnitType type = rules::UnitType::Mech;
    std::string_view officerId{};
};

/// In the type of unit that the officer usually commands.
Contender Officer(std::string_view officerId);

/// Every unit type without an officer, then every officer.
std::vector<Contender> AllContenders();

rules::UnitPtr MakeUnit(rules::Player owner, const Contender& contender);

struct Clash {
    static constexpr rules::GridPos From{4, 3};
    static constexpr rules::GridPos To{3, 3};

    Contender attacker;
    Contender defender;
    rules::Player attackingPlayer = rules::Player::P1;
    bool versusComputer = false;
    std::string tile{}; ///< The defender's ground.
};

/// Starts a standard match in which the two face each other on plain terrain, with the attacker to move.
void StageClash(match::Match& match, const Clash& clash);

/// Stages the clash, attacks, and waits until the countdown is over.
arena::DuelState& StartFight(GameDriver& driver, const Clash& clash);

} // namespace zentara::support
