#pragma once

#include "core/Random.h"
#include "rules/RandomChoice.h"
#include "rules/TacticalDrops.h"
#include "rules/ZentarisModel.h"

#include <vector>

namespace zentara::bench {

/// Fills the largest board with 50 units a side in the thick of it, rough ground, boosts and gates.
inline void Crowd(rules::ZentarisModel& model) {
    using namespace rules;
    core::SeededRandom random(1);
    std::vector<GridPos> cells = model.Cells().Where([](GridPos) { return true; });
    Shuffle(cells, random);
    const auto scatter = [&](int count, auto place) {
        for (; count > 0; --count) {
            place(cells.back());
            cells.pop_back();
        }
    };
    for (const Player side : {Player::P1, Player::P2}) {
        scatter(50, [&](GridPos cell) {
            model.Board[cell] = model.CreateUnit(side, PickOne(TacticalSupplyUnitTypes, random));
        });
    }
    scatter(100, [&](GridPos cell) { model.Terrain[cell] = TerrainType::Forest; });
    scatter(100, [&](GridPos cell) { model.Terrain[cell] = TerrainType::Road; });
    scatter(10, [&](GridPos cell) { model.Boosts[cell] = BoostType::Speed; });
    scatter(4, [&](GridPos cell) { model.Specials[cell] = SpecialTileType::JumpGate; });
}

} // namespace zentara::bench
