/*
 * Puts two units face to face in a started match and, if wanted, carries them into the arena.
 * MakeUnit turns a Contender into a unit, StageClash places the pair, and StartFight builds on
 * that to run the attack up to the end of the countdown.
 */
#include "support/game/DuelStaging.h"

#include "game/GameParts.h"
#include "rules/BoardGenerator.h"
#include "rules/OfficerCatalog.h"
#include "support/game/GameDriver.h"

namespace zentara::support {

using namespace rules;

Contender Officer(std::string_view officerId) {
    // The contender holds only a view of the id, so the text behind it must outlive the contender.
    return {BoardGenerator::PreferredOfficerUnitType(officerId), officerId};
}

std::vector<Contender> AllContenders() {
    using enum UnitType;
    std::vector<Contender> all{{Mech}, {Tank}, {Scout}, {Artillery}, {HQ}, {Aircraft}, {Soldier}};
    using namespace OfficerCatalog;
    for (const std::string_view id : {DariusKane, MarcusRhen, JarekTal, ElaraVoss, LyraSen, TaliaRourke, CassianVeyr,
                                      KaelDraven, VarekThorne, NyxVar, SeleneKrynn, MaraVex})
        all.push_back(Officer(id));
    return all;
}

UnitPtr MakeUnit(Player owner, const Contender& contender) {
    auto unit = std::make_shared<UnitState>(owner, contender.type);
    // An empty id stands for a plain unit of the type.
    if (!contender.officerId.empty())
        unit->ApplyOfficer(OfficerCatalog::Create(contender.officerId));
    return unit;
}

void StageClash(match::Match& match, const Clash& clash) {
    match.state.options.versusComputer = clash.versusComputer;
    match.starter.StartMatch();

    ZentarisModel& model = match.state.model;
    model.Board[Clash::From] = MakeUnit(clash.attackingPlayer, clash.attacker);
    model.Board[Clash::To] = MakeUnit(Opponent(clash.attackingPlayer), clash.defender);
    model.AssignMissingUnitIds();
    // Both cells lose the map's terrain and boost; the tile below is set for the defender's cell
    // alone.
    for (const GridPos cell : {Clash::From, Clash::To}) {
        model.Terrain[cell] = TerrainType::None;
        model.Boosts[cell] = BoostType::None;
    }
    model.TerrainTiles[Clash::To] = clash.tile;
    // The match opens with P1 to move, so an attack by P2 needs one pass first.
    if (clash.attackingPlayer == Player::P2)
        model.PassTurn();
}

arena::DuelState& StartFight(GameDriver& driver, const Clash& clash) {
    arena::Arena& arena = driver.Game().Parts().arena;
    StageClash(driver.GetMatch(), clash);
    arena.StartArena(Clash::From, Clash::To, 0);
    while (arena.Current().countdownRemaining > 0)
        driver.Frame(0.25);
    return arena.Current().duel.State();
}

} // namespace zentara::support
