/*
 * Plays the board through its driver and photographs it in chosen situations. Scenes either start
 * a real match and click through it like a player, or lay out an empty board by writing units,
 * effects and tiles into the model. Pictures within a scene build on each other, as selection,
 * open popups and whose turn it is carry over. All of them go through the local Shoot, which first
 * moves the mouse out of the way.
 */
#include "Gallery.h"
#include "board/CardLayout.h"
#include "match/Match.h"
#include "missions/ChapterOneMap.h"
#include "rules/OfficerCatalog.h"
#include "rules/OfficerGates.h"
#include "support/game/BoardDriver.h"
#include "support/match/MissionPlayer.h"

namespace zentara::gallery {
namespace {

using namespace rules;
using platform::Key;
using support::BoardDriver;

support::GameDriverOptions OptionsFor(const Camera& camera) {
    return {.size = camera.Size(), .language = camera.Language()};
}

void Shoot(const Camera& camera, BoardDriver& driver, std::string_view detail) {
    // Clicks leave the pointer on a cell or button, and its hover look would otherwise end up in
    // the picture.
    driver.MoveMouse({0, 0});
    camera.Shoot(driver, detail);
}

void ShowStandardMap(const Camera& camera) {
    BoardDriver driver(OptionsFor(camera));
    driver.GetMatch().starter.StartMatch();
    Shoot(camera, driver, "start");
    driver.ClickCell({1, 2});
    Shoot(camera, driver, "selection");
    driver.ClickCell({5, 2});
    Shoot(camera, driver, "terrain");
}

void ShowRandomMaps(const Camera& camera) {
    BoardDriver driver(OptionsFor(camera));
    driver.ClickText("TRAINING");
    // These choices are found by the text on screen, so the labels must read exactly like this in
    // either language. Text that differs by language goes through T, as below.
    for (const char* choice : {"13 x 13", "Marcus Rhen", "Elara Voss", "Lyra Sen", "Kael Draven", "Nyx Var"})
        driver.ClickText(choice);
    Shoot(camera, driver, "setup");
    driver.ClickText(T("MATCH STARTEN", "START MATCH"));
    Shoot(camera, driver, "start");

    // Toggled once before the loop, so both biomes are shown with the panel in the same state.
    driver.TogglePanel();
    for (const auto& [biome, name] : {std::pair{MapBiome::Winter, "winter"}, {MapBiome::Industrial, "industrial"}}) {
        driver.State().options.randomMapBiome = biome;
        // The biome is an option read when a match starts, so each one needs a new match after it
        // is set.
        driver.GetMatch().starter.StartMatch();
        for (int step = 0; step < 5; ++step)
            driver.Press(Key::PageDown);
        Shoot(camera, driver, name);
    }
}

void ShowLargeMap(const Camera& camera) {
    BoardDriver driver(OptionsFor(camera));
    driver.StartCrowdedBoard();
    driver.ClickCell(BoardDriver::CrowdedScout);
    for (int step = 0; step < 6; ++step)
        driver.Press(Key::PageDown);
    Shoot(camera, driver, "panel");
    driver.TogglePanel();
    Shoot(camera, driver, "wide");
}

void ShowFirstMission(const Camera& camera) {
    BoardDriver driver(OptionsFor(camera));
    driver.GetMatch().starter.StartChapterOneMission();
    // One unit out through the second gate, which shares its count with the first.
    rules::ZentarisModel& model = driver.State().model;
    model.Board[missions::ChapterOneMap::FreightYard] = model.CreateUnit(Player::P1, UnitType::Scout);
    // The unit was put on the gate without a move, so the mission has to be told to look at the
    // board. The frame after it brings the result to the screen.
    driver.State().chapterOneMission.ResolveAfterAction(model);
    driver.Frame();
    Shoot(camera, driver, "evacuated");
    driver.TogglePanel();
    Shoot(camera, driver, "map");
    // Lost the way a player loses it: by moving about until the withdrawal ends the mission.
    driver.State().options.arenaOn = false;
    support::MissionPlayer player(1);
    // Leaving the board is taken as the end of the mission. That holds because the arena is off: a
    // fight opening there would change the screen and stop the loop too early.
    while (driver.CurrentScreen() == ui::ScreenMode::Board) {
        // A turn is wasted only when no computer move is due. Otherwise the frames alone let the
        // computer play, in the longest steps the game allows so that this takes few of them.
        if (!driver.State().aiMoveAt)
            player.WasteTurn(driver.GetMatch());
        driver.Frame(core::Clock::LongestGameFrame);
    }
    Shoot(camera, driver, "failed");
}

void ShowOfficers(const Camera& camera) {
    BoardDriver driver(OptionsFor(camera));
    for (const bool enemy : {false, true}) {
        for (int index = 0; index < OfficerCatalog::SelectableOfficersPerFaction; ++index) {
            const std::string id = OfficerCatalog::Id(enemy, index);
            driver.StartEmptyBoard();
            // The side comes from the placed officer, so the soldier beside it is always a friend
            // and the tank a foe, whichever faction the id belongs to.
            const Player side = driver.PlaceOfficer({3, 3}, id)->Owner;
            driver.Place({3, 2}, side, UnitType::Soldier);
            driver.Place({5, 4}, Opponent(side), UnitType::Tank);
            // Officers of the enemy faction can only be selected in their own turn.
            if (enemy)
                driver.Model().PassTurn();
            driver.ClickCell({3, 3});
            Shoot(camera, driver, id);
        }
    }
}

void ShowUnitAbilities(const Camera& camera) {
    BoardDriver driver(OptionsFor(camera));
    for (const auto& [type, name] : {std::pair{UnitType::Tank, "tank"}, {UnitType::Artillery, "artillery"}}) {
        driver.StartEmptyBoard();
        driver.Place({3, 3}, Player::P1, type);
        driver.Place({3, 2}, Player::P1, UnitType::Soldier);
        driver.Place({5, 4}, Player::P2, UnitType::Tank);
        driver.ClickCell({3, 3});
        // The card belongs to the selected unit, so the click on its ability row has to follow the
        // click on the cell.
        driver.ClickPanel(board::SkirmishCard.AbilityRow());
        Shoot(camera, driver, name);
    }
}

void ShowAirStrike(const Camera& camera) {
    BoardDriver driver(OptionsFor(camera));
    driver.StartEmptyBoard();
    driver.PlaceOfficer({3, 3}, OfficerCatalog::MarcusRhen);
    driver.Place({5, 4}, Player::P2, UnitType::Tank);
    driver.ClickCell({3, 3});
    driver.ClickPanel(board::SkirmishCard.AbilityRow());
    driver.ClickCell({5, 4});
    // Selecting, arming the ability and picking the target must come in this order. The short wait
    // then catches the strike while it is still under way.
    driver.Advance(0.1);
    Shoot(camera, driver, {});
}

void ShowResizedWindow(const Camera& camera) {
    BoardDriver driver(OptionsFor(camera));
    driver.GetMatch().starter.StartMatch();
    // Resized after the match has started, so the picture shows a running board fitted to a new
    // size, with the Escape prompt on top.
    driver.Resize({900, 700});
    driver.Press(Key::Escape);
    Shoot(camera, driver, "leave");
}

void ShowConditions(const Camera& camera) {
    // One expiry round for all the timed effects, late enough that they still hold when the
    // picture is taken.
    constexpr int Until = 3;
    BoardDriver driver(OptionsFor(camera));
    driver.StartEmptyBoard();
    ZentarisModel& model = driver.Model();
    driver.PlaceOfficer({1, 0}, OfficerCatalog::TaliaRourke)->TaliaHiddenUntilRound = Until;
    driver.Place({1, 1}, Player::P1, UnitType::Tank)->NyxFrozenUntilRound = Until;
    driver.Place({1, 2}, Player::P1, UnitType::Aircraft)->TryLoadCargo(model.CreateUnit(Player::P1, UnitType::Tank));
    const UnitPtr weakened = driver.Place({4, 2}, Player::P2, UnitType::Artillery);
    weakened->DroneDefenceDebuffUntilRound = Until;
    // The expiries are lists, and one entry stands for one running effect. This unit gathers
    // several at once, so the picture shows how their marks share a cell.
    weakened->TacticalAttackDebuffExpiries = weakened->TacticalMoveDebuffExpiries = {Until};
    weakened->Hp = 1.5f;
    driver.Place({3, 2}, Player::P1, UnitType::Mech)->TacticalAttackBuffExpiries = {Until};
    const UnitPtr marked = driver.Place({2, 5}, Player::P2, UnitType::Aircraft);
    marked->TryLoadCargo(model.CreateUnit(Player::P2, UnitType::Soldier));
    marked->DroneDefenceDebuffUntilRound = Until;
    model.TacticalDrops(1, 1) = TacticalDropType::Shield;
    model.TacticalDrops(6, 2) = TacticalDropType::Healing;
    model.TacticalDrops(4, 4) = TacticalDropType::Ammo;
    // Gives this drop the current round as its spawn round, so it counts as new, unlike the two
    // above. The one below is still pending.
    model.TacticalDropSpawnRounds(4, 4) = model.Round();
    model.SetPendingTacticalDrop({6, 5}, TacticalDropType::Supply);

    driver.ClickCell({3, 2});
    driver.ClickText(T("SCHILD", "SHIELD"));
    // Gives the shield's effect time to show on top of the conditions laid out above.
    driver.Advance(0.7);
    Shoot(camera, driver, {});
}

void ShowPopups(const Camera& camera) {
    BoardDriver driver(OptionsFor(camera));
    driver.StartEmptyBoard();
    driver.Model().Specials(4, 1) = SpecialTileType::Factory;
    // The two gates belong together through the shared id, which is what gives each of them a
    // partner.
    PlaceLyraGate(driver.Model(), {2, 3}, "pair");
    PlaceLyraGate(driver.Model(), {6, 5}, "pair");
    driver.PlaceOfficer({2, 2}, OfficerCatalog::LyraSen);
    driver.PlaceOfficer({5, 5}, OfficerCatalog::CassianVeyr);

    driver.ClickCell({4, 1});
    Shoot(camera, driver, "factory");
    driver.ClickText(T("4 ZÜGE", "4 TURNS"));
    // The order has been placed by now, so the same cell opens a different popup than the first
    // click did.
    driver.ClickCell({4, 1});
    Shoot(camera, driver, "order");
    // Closes the popup, which would otherwise still be open when the next cells are clicked.
    driver.Press(Key::Escape);

    driver.ClickCell({2, 2});
    driver.ClickCell({2, 3});
    Shoot(camera, driver, "lyra");
    driver.Press(Key::Escape);

    // Cassian Veyr belongs to the other side, so the turn must pass before he can be selected. His
    // target is the gate next to him at (6, 5).
    driver.GetMatch().turns.FinishTurn();
    driver.ClickCell({5, 5});
    driver.ClickText(T("GATE ÜBERNEHMEN", "DESTROY GATE"));
    driver.ClickCell({6, 5});
    Shoot(camera, driver, "cassian");
}

void ShowVictory(const Camera& camera) {
    BoardDriver driver(OptionsFor(camera));
    match::Match& match = driver.GetMatch();
    match.starter.StartMatch();
    match.state.statistics = {{24, 19, 3}, {21, 14, 9}};
    // The mission has to be over, with its message and statistics in place, before the victory
    // screen is called up.
    match.state.model.EndMission("Spieler 1 gewinnt – HQ von Spieler 2 zerstört!");
    match.ending.ShowVictory();
    Shoot(camera, driver, "skirmish");
    // Set while the victory screen is already up. The second picture relies on the screen reading
    // this flag as it draws, since it is not opened again.
    match.state.fallback.quickMatchBotActive = true;
    Shoot(camera, driver, "ranked");
}

const Area Board("board", {{"standard", ShowStandardMap},
                           {"random", ShowRandomMaps},
                           {"large", ShowLargeMap},
                           {"mission", ShowFirstMission},
                           {"officer", ShowOfficers},
                           {"ability", ShowUnitAbilities},
                           {"air-strike", ShowAirStrike},
                           {"resized", ShowResizedWindow},
                           {"conditions", ShowConditions},
                           {"popup", ShowPopups},
                           {"victory", ShowVictory}});

} // namespace
} // namespace zentara::gallery
