#pragma once

#include "core/Random.h"
#include "rules/ZentarisModel.h"

#include <map>

namespace zentara::match {
struct Match;
}

namespace zentara::support {

/// Plays P1 in one mission, by the taps and buttons that a player has. It sends the nearest unit to each open objective
/// and attacks where that pays. It looks no further than one move and knows only Elara's ability and the factories.
/// It keeps no memory of the match, so it can go on with a restored one.
class MissionPlayer {
public:
    /// Each seed plays a little differently.
    explicit MissionPlayer(std::uint64_t seed) : whim_(seed) {}

    void PlayTurn(match::Match& match);

    /// Moves some unit, but neither to an objective nor against an enemy.
    void WasteTurn(match::Match& match);

private:
    struct Mover {
        rules::UnitPtr unit;
        rules::GridPos cell;
    };
    /// Work for one unit, which any of the cells will do for.
    struct Errand {
        std::vector<rules::GridPos> cells;
        float weight = 1;
    };
    struct Move {
        rules::GridPos from;
        rules::GridPos to;
    };
    using Distances = std::map<int, int>; ///< Turns, by cell code.
    /// A type of unit, whether it is an officer's, and the code of its cell.
    using Stance = std::tuple<rules::UnitType, bool, int>;

    static std::vector<Mover> FreeUnits(match::Match& match);
    static std::vector<Errand> OpenErrands(match::Match& match);
    static void Carry(match::Match& match, std::optional<Move> move);

    bool TryReinforce(match::Match& match);
    float WorkLeftAfter(rules::ZentarisModel& model, std::vector<Mover> movers, const std::vector<Errand>& errands,
                        Move move);
    float WorkLeft(rules::ZentarisModel& model, std::vector<Mover> movers, const std::vector<Errand>& errands);
    int TurnsTo(rules::ZentarisModel& model, const Mover& mover, const Errand& errand);
    const Distances& DistancesFrom(rules::ZentarisModel& model, const Mover& mover);
    const std::vector<rules::GridPos>& StepsFrom(rules::GridPos cell, const rules::UnitPtr& unit);

    core::SeededRandom whim_;
    std::optional<rules::ZentarisModel> ground_; ///< The mission's board without units.
    std::map<Stance, std::vector<rules::GridPos>> steps_;
    std::map<Stance, Distances> distances_;
};

} // namespace zentara::support
