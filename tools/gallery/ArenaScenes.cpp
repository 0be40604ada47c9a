/*
 * Stages arena fights and photographs them for the gallery. A scene usually builds its own driver
 * at the camera's size and language, starts a fight, overwrites fields of the live duel so the
 * wanted moment comes up, and then alternates advancing time with shooting. Time and held keys
 * carry over from one picture to the next within a scene, so the order of calls and the seconds
 * between them decide what is seen. The projectile scene needs no match and draws bullets straight
 * through the arena's drawing function. The table at the end gives the scenes their names.
 */
#include "Gallery.h"
#include "arena/ArenaLook.h"
#include "arena/ProjectileView.h"
#include "game/GameParts.h"
#include "rules/OfficerCatalog.h"
#include "support/game/DuelStaging.h"
#include "support/game/GameDriver.h"
#include "support/screen/PictureHold.h"
#include "support/screen/ScreenDriver.h"

namespace zentara::gallery {
namespace {

using namespace arena;
using platform::Key;
using rules::UnitType;
using support::Clash;
using support::GameDriver;
namespace OfficerCatalog = rules::OfficerCatalog;

support::GameDriverOptions OptionsFor(const Camera& camera) {
    return {.size = camera.Size(), .language = camera.Language()};
}

// Both keys stay down for the whole span and come up only once it has passed, so a picture taken
// straight afterwards shows the moment the exchange has reached.
void ExchangeFire(GameDriver& driver, double seconds) {
    driver.KeyDown(Key::Space);
    driver.KeyDown(Key::Enter);
    driver.Advance(seconds);
    driver.KeyUp(Key::Space);
    driver.KeyUp(Key::Enter);
}

void ShowBackdrops(const Camera& camera) {
    constexpr const char* Tiles[] = {"plain",      "cyberstreet", "normal-street", "ice-field", "snow",    "swamp",
                                     "powerplant", "forest",      "hill",          "scrapyard", "lavaland"};
    constexpr int PlainTypes = 7;
    GameDriver driver(OptionsFor(camera));
    int type = 0;
    for (const char* tile : Tiles) {
        // The increment lets the defender's line below see the next type, so neighbours in the
        // enum meet. "powerplant" is tile 6, giving attacker 6 and defender 7 % 7 = 0; "forest"
        // then has 0 against 1.
        const auto attacker = static_cast<UnitType>(type++ % PlainTypes);
        DuelState& duel = StartFight(
            driver, {{attacker}, {static_cast<UnitType>(type % PlainTypes)}, rules::Player::P1, false, tile});
        duel.fighters.attacker.position.x = 230;
        duel.fighters.defender.position = {620, 200};
        // Both fighters get the same low damage, so 1.3 seconds of fire cost either of them
        // little.
        duel.fighters.attacker.config.damage = duel.fighters.defender.config.damage = 0.3f;
        ExchangeFire(driver, 1.3);
        camera.Shoot(driver, tile);
    }
}

void ShowSpecials(const Camera& camera) {
    GameDriver driver(OptionsFor(camera));
    for (const support::Contender& officer : support::AllContenders()) {
        // Contenders without an officer are plain unit types and have no special to show.
        if (officer.officerId.empty())
            continue;
        // The attacker must be owned by the officer's own faction. The lookup is dereferenced
        // unchecked, so each officer id among the contenders has to be in the catalogue.
        const auto owner = OfficerCatalog::TryLocate(officer.officerId)->enemy ? rules::Player::P2 : rules::Player::P1;
        DuelState& duel = StartFight(driver, {officer, {UnitType::Tank}, owner, false, "scrapyard"});
        // Puts the next supply far beyond the few seconds this scene runs, so that none lands in
        // the picture.
        duel.supply.nextAt = 60;
        duel.fighters.defender.position.y -= 20;
        // The wait and the fire below add up to the moment shown: 5.4 + 0.65 = 6.05 seconds for
        // most officers, 6.95 for Talia Rourke and 6.45 for Mara Vex.
        driver.Advance(officer.officerId == OfficerCatalog::TaliaRourke ? 6.3 : 5.4);
        if (officer.officerId == OfficerCatalog::MarcusRhen)
            duel.fighters.attacker.shots = 1;
        ExchangeFire(driver, officer.officerId == OfficerCatalog::MaraVex ? 1.05 : 0.65);
        camera.Shoot(driver, officer.officerId);

        if (officer.officerId == OfficerCatalog::LyraSen) {
            driver.KeyDown(Key::D);
            // Waits on the duel's state instead of a fixed time, with D held until the surprise
            // shot is ready. Only then is the defender moved and the shot fired.
            driver.AdvanceUntil([&] { return duel.fighters.attacker.lyraGate.surpriseShotReady; });
            driver.KeyUp(Key::D);
            duel.fighters.defender.position.x -= 150;
            ExchangeFire(driver, 0.2);
            camera.Shoot(driver, "lyra-sen-exit");
        }
    }
}

void ShowSupplies(const Camera& camera) {
    GameDriver driver(OptionsFor(camera));
    DuelState& duel = StartFight(driver, {{UnitType::Soldier}, {UnitType::Scout}, rules::Player::P1, false, "snow"});
    // Replaces the whole supply, so nothing of the previous kind survives in fields not named
    // here. The expiry is counted from the current action time, which keeps each supply alive well
    // past its own 0.2 seconds.
    const auto drop = [&](SupplyKind kind, float arrival, std::string_view name) {
        duel.supply = {.kind = kind,
                       .position = {150, 250},
                       .nextAt = 60,
                       .expiresAt = duel.actionTime + 5,
                       .arrival = arrival,
                       .specialLife = 4};
        driver.Advance(0.2);
        camera.Shoot(driver, name);
        // Drops whatever claim the attacker built up during the shot, so the next supply starts
        // unclaimed.
        duel.fighters.attacker.supplyClaim = 0;
    };
    drop(SupplyKind::Ammunition, 0, "ammunition");
    drop(SupplyKind::Airdrop, 1.2f, "parachute");
    drop(SupplyKind::MysteryCrate, 1, "beam");
    drop(SupplyKind::MysteryCrate, 0, "mystery");
    // The last crate stays where it is and its claim starts from 0, so one more second without any
    // key is enough for the picture of it opened.
    driver.Advance(1);
    camera.Shoot(driver, "opened");
}

void ShowEvents(const Camera& camera) {
    GameDriver driver(OptionsFor(camera));
    DuelState& duel = StartFight(driver, {{UnitType::Mech}, {UnitType::Tank}, rules::Player::P1, false, "forest"});
    // Running both timers down and naming the target makes the events come at once and on a known
    // side, instead of on the duel's own schedule.
    duel.hazard.remaining = duel.criticalZone.remaining = 0;
    duel.hazard.nextTarget = Side::Defender;
    duel.fighters.attacker.position = {400, 215};
    duel.fighters.attacker.shieldRemaining = ArenaShieldDuration;
    driver.Advance(0.5);
    camera.Shoot(driver, "warning");
    // Times add up from the start of the scene: the warning is shot at 0.5 seconds, the missiles
    // at 2.22 and the impacts about 0.07 later. Changing one wait shifts all the pictures after
    // it.
    driver.Advance(1.72);
    camera.Shoot(driver, "missiles");
    driver.KeyDown(Key::A);
    driver.Press(Key::LeftShift);
    driver.Advance(0.07);
    camera.Shoot(driver, "impacts");
    driver.Press(Key::Escape);
    camera.Shoot(driver, "paused");
}

void ShowCountdownOnTouchDevice(const Camera& camera) {
    GameDriver driver(OptionsFor(camera));
    driver.BecomeTouchDevice();
    support::StageClash(driver.GetMatch(), {{UnitType::Tank}, {UnitType::Mech}, rules::Player::P2, true});
    // The attack is made by hand on the staged clash, so the first picture can fall half a second
    // into the countdown.
    driver.GetMatch().turns.Attack(Clash::From, Clash::To);
    driver.Advance(0.5);
    camera.Shoot(driver, "countdown");
    // Fingers count from the fight on.
    driver.Advance(3.6);
    driver.TouchDown({390, 625});
    driver.TouchMove({350, 600});
    // The second finger lands while the first is still down and dragged 40 left and 25 up, so the
    // picture has both controls in use.
    driver.TouchDown({870, 620}, 1);
    camera.Shoot(driver, "fight");
}

/// An attack while the arena's pictures are still being made, as on a slow device: the board stays until the arena
/// can show with its ground, cover and fighters.
void ShowEntry(const Camera& camera) {
    GameDriver driver(OptionsFor(camera));
    platform::OffscreenPlatform& platform = driver.GetPlatform();
    platform.StartPictureWorker();
    platform::PictureWorker& worker = *platform.GetPictureWorker();
    support::StageClash(driver.GetMatch(), {{UnitType::Tank}, {UnitType::Scout}, rules::Player::P1, false, "swamp"});
    // Drawing a frame is what asks for pictures, so the first round always runs. Later rounds go
    // on only while the canvas still waits, and ten rounds are the limit.
    for (int round = 0; round < 10 && (round == 0 || platform.GetCanvas().WaitsForPictures()); ++round) {
        worker.WaitUntilIdle();
        driver.Screenshot();
    }
    // Taken only once the board has its pictures, so that what is held back is what the arena asks
    // for.
    support::PictureHold hold(worker);
    const board::BoardLayout layout = driver.Game().Parts().boardScreen.GetBoardLayout();
    for (const rules::GridPos cell : {Clash::From, Clash::To})
        driver.Click(layout.CellRect(cell));
    camera.Shoot(driver, "waiting");
    hold.Release();
    const game::ShownScreen& shown = driver.Game().Parts().shownScreen;
    // Frames are drawn until the arena shows, but at most 1000, so the scene ends even if it never
    // does.
    for (int frame = 0; frame < 1000 && shown.Shown() != ui::ScreenMode::Arena; ++frame)
        driver.Screenshot();
    camera.Shoot(driver, "shown");
}

void ShowWinterFigures(const Camera& camera) {
    GameDriver driver(OptionsFor(camera));
    driver.Game().Parts().arena.usePrototypeArenaSoldiers = true;
    StartFight(driver, {{UnitType::Mech}, {UnitType::Soldier}, rules::Player::P1, false, "snow"});
    driver.KeyDown(Key::Left);
    ExchangeFire(driver, 0.6);
    camera.Shoot(driver);
}

/// Every look at twice its size, flying right for P1 and left for P2.
void ShowProjectiles(const Camera& camera) {
    std::vector<Bullet> bullets;
    for (const support::Contender& contender : support::AllContenders()) {
        if (contender.officerId.empty())
            bullets.push_back({.size = ArenaConfig(contender.type).projectileSize, .type = contender.type});
    }
    // Kind 0 is left to the plain bullets above. TaliaDroneShot is the upper bound, so a kind
    // placed after it in the enum would not be drawn.
    for (int kind = 1; kind <= static_cast<int>(ShotKind::TaliaDroneShot); ++kind)
        bullets.push_back({.size = 9, .launchAt = -1, .kind = static_cast<ShotKind>(kind)});
    bullets.push_back({.size = 9, .maraHijacked = true});

    support::ScreenDriver driver(camera.Size());
    driver.Show({}, [&](ui::Gui& gui) {
        constexpr int Rows = 7;
        const auto enlarged = gui.Scaled({2, 2}, {});
        int index = 0;
        // Works on a copy, because the drawing below moves and turns the bullet and may run for
        // several frames.
        for (Bullet bullet : bullets) {
            // Fills columns of seven from top to bottom, in units that the scaling doubles. Bullet
            // 8 is in column 1, row 1, at (215, 80), and its mirrored twin is at x 271.
            bullet.position = {55 + 160.0f * static_cast<float>(index / Rows),
                               30 + 50.0f * static_cast<float>(index % Rows)};
            DrawArenaProjectile(gui, bullet, ui::Cyan);
            bullet.position.x += 56;
            bullet.direction = -1;
            DrawArenaProjectile(gui, bullet, ui::Orange);
            ++index;
        }
    });
    camera.Shoot(driver);
}

const Area Duels("arena", {{"backdrop", ShowBackdrops},
                           {"special", ShowSpecials},
                           {"supply", ShowSupplies},
                           {"events", ShowEvents},
                           {"touch", ShowCountdownOnTouchDevice},
                           {"entry", ShowEntry},
                           {"winter", ShowWinterFigures},
                           {"projectiles", ShowProjectiles}});

} // namespace
} // namespace zentara::gallery
