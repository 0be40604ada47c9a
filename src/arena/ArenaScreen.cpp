#include "arena/ArenaScreen.h"

#include "arena/Arena.h"
#include "arena/ArenaHud.h"
#include "arena/ArenaLayout.h"
#include "arena/FieldView.h"
#include "arena/FighterView.h"
#include "arena/HazardView.h"
#include "arena/OfficerEffectView.h"
#include "arena/ProjectileView.h"
#include "arena/SupplyView.h"
#include "assets/ArenaArt.h"
#include "assets/Assets.h"
#include "match/MatchState.h"
#include "match/MatchTexts.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::arena {

void ArenaScreen::UpdateInput(ui::Input& input) {
    if (!arena_.IsRunning())
        return;
    // A press that a button takes is all that this frame does, also when it ends the pause.
    if ((input.Pressed(PauseButtonRect) && arena_.TogglePause()) ||
        (input.Pressed(RetreatButtonRect) && arena_.RequestRetreat()))
        return;

    if (arena_.FightsThisFrame()) {
        ArenaTouchController& touch = arena_.Current().touch;
        if (arena_.IsSharedDevice())
            touch.Reset();
        else
            touch.Update(input);
    }
    arena_.UpdateArena(ReadControls(input));
}

void ArenaScreen::OnEscape() {
    arena_.TogglePause();
}

// An ended duel is drawn as it ended while the board's pictures are made.
void ArenaScreen::Draw(ui::Gui& gui) {
    const Bout* bout = arena_.LastBout();
    if (!bout)
        return;
    DrawBackdrop(gui, assets_.arena.Backdrop(bout->backdrop));
    if (!bout->paused && bout->HasFightBegun() && gui.GetInput().Raw().hasKeyboard)
        DrawControlHint(gui, arena_.IsSharedDevice());
    DrawField(gui, *bout);
    DrawPauseOrCountdown(gui, *bout);
    DrawPanels(gui, *bout);
}

void ArenaScreen::FetchPicturesAhead(ui::Gui& gui, rules::GridPos from, rules::GridPos to) const {
    const rules::ZentarisModel& model = state_.model;
    const rules::UnitPtr& attacker = model.UnitAt(from);
    const rules::UnitPtr& defender = model.UnitAt(to);
    if (!attacker || !defender)
        return;
    platform::Canvas& canvas = gui.GetCanvas();
    // The backdrop is the largest by far, and is drawn over the whole canvas, so it can be scaled ahead too.
    canvas.FetchAhead(ui::DesignRect,
                      assets_.arena.Backdrop(assets::ArenaBackdropName(model.Terrain[to], model.TerrainTiles[to])));
    // The cover is laid out only when the duel starts, and turned figures are scaled as they are drawn.
    for (int type = 0; type < assets::ObstacleTypeCount; ++type)
        canvas.FetchAhead(assets_.arena.Obstacle(static_cast<assets::ObstacleType>(type)));
    for (const rules::UnitPtr& unit : {attacker, defender})
        FetchArenaUnitAhead(canvas, assets_, *unit);
}

LocalControls ArenaScreen::ReadControls(const ui::Input& input) const {
    // A player who has the device alone steers with either set of keys, and with fingers.
    const FighterInput alone =
        Combined(Combined(KeyboardInput(rules::Player::P1, input), KeyboardInput(rules::Player::P2, input)),
                 arena_.Current().touch.Current());
    LocalControls controls{.retreat = input.Pressed(ui::Key::R)};
    for (const Side side : BothSides) {
        const rules::Player owner = arena_.Current().duel.State().fighters[side].Unit().Owner;
        controls.inputs[side] = arena_.IsSharedDevice() ? KeyboardInput(owner, input) : alone;
    }
    return controls;
}

void ArenaScreen::DrawField(ui::Gui& gui, const Bout& bout) const {
    const DuelState& duel = bout.duel.State();
    const auto onField = gui.Translated(FieldRect.Position());

    DrawObstacles(gui, assets_.arena, duel.field);
    DrawArenaCriticalZone(gui, duel);
    DrawArenaHazard(gui, duel.hazard);
    DrawArenaSupply(gui, assets_.arena, duel);
    for (const Side side : BothSides)
        DrawArenaDashTrail(gui, duel.fighters[side]);
    for (const Side side : BothSides)
        DrawArenaShield(gui, duel.fighters[side]);
    DrawOfficerEffects(gui, assets_.units, duel);
    for (const Side side : BothSides)
        DrawArenaUnit(gui, assets_, bout, side);
    for (const Bullet& bullet : duel.bullets)
        DrawArenaProjectile(gui, bullet, duel.OwnerColor(bullet.side));
    for (const ImpactEffect& impact : duel.impactEffects)
        DrawImpactEffect(gui, impact);
}

void ArenaScreen::DrawPanels(ui::Gui& gui, const Bout& bout) const {
    const BySide<Fighter>& fighters = bout.duel.State().fighters;
    for (const Side side : BothSides)
        DrawArenaHud(gui, fighters[side], MatchParticipantName(state_, player_, fighters[side].Unit().Owner));

    const bool steersAttacker = arena_.IsSteeredHere(Side::Attacker);
    DrawArenaButtons(gui, steersAttacker);
    if (!arena_.IsSharedDevice() && gui.GetInput().Raw().hasTouchscreen)
        DrawTouchControls(gui, bout.touch.Current(), (steersAttacker ? fighters.attacker : fighters.defender).dash);
}

} // namespace zentara::arena
