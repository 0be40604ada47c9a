/*
 * Turns a press on an ability button into an action, a wait for a target, or a status text that
 * says why neither happened. Press finds the unit and its set, then tries the button over the
 * whole row and after it the two halves. Officer abilities without a target go through TryAct,
 * which ends the turn on success; the others go through AwaitTarget, which only records the mode.
 * Regular units, the mech included, go through UseUnitAbility, which continues the turn flow in
 * its own way.
 */
#include "match/AbilityCommands.h"

#include "core/Localization.h"
#include "match/ActionGateway.h"
#include "match/MatchState.h"
#include "match/MatchTexts.h"
#include "match/TurnFlow.h"
#include "rules/AllianceOfficers.h"
#include "rules/DiduriziOfficers.h"
#include "rules/OfficerGates.h"
#include "rules/UnitAbilities.h"
#include "rules/UnitEffects.h"

namespace zentara::match {

using namespace rules;

// True means that the press was consumed, not that the ability ran: Jarek's order while cooling
// down only writes a status and still gives true.
bool AbilityCommands::Press(ButtonSpot spot) {
    const auto cell = state_.TryGetBoardDetail();
    if (!cell || !state_.model.Board[*cell])
        return false;
    const Actor actor{state_.model.Board[*cell], *cell};
    // Only officers need this answer, because OfficerAbilitySet does not look at the flag. A
    // selected regular unit already gets None from ActiveAbilitySet, so its press finds no button.
    if (state_.model.UnitAbilityUsedThisTurn() && actor.unit->IsOfficer()) {
        state_.status =
            core::TextPair::Format("Die Spezialaktion wurde bereits ausgeführt. Bewege jetzt eine andere Einheit.",
                                   "The special action has already been used. Move another unit now.");
        return true;
    }

    const AbilitySet set = ActiveAbilitySet(state_);
    // Swallows the press without acting, since starting another ability would overwrite the target
    // mode and lose the pending drop.
    if (state_.interaction.target.kind == TargetKind::AircraftDrop)
        return set != AbilitySet::None; // the drop must be completed first
    // The whole row goes first, and a press elsewhere can only reach a set of that kind. With
    // Cassian and the right half, PressWholeRow gives false and PressHalf then calls Convert; with
    // Cassian and Elsewhere the result is false.
    return PressWholeRow(set, actor) ||
           (spot != ButtonSpot::Elsewhere && PressHalf(set, spot == ButtonSpot::LeftHalf, actor));
}

bool AbilityCommands::PressWholeRow(AbilitySet set, const Actor& actor) {
    switch (set) {
    case AbilitySet::Marcus:
        // An air strike that is not ready counts as no button at all, unlike the other officers'
        // abilities, which explain themselves in the status.
        if (!IsMarcusAirStrikeReady(state_.model, actor.unit))
            return false;
        CallAirStrike(actor);
        return true;
    case AbilitySet::Lyra:
        // Needs no target check here, because OfficerAbilitySet offers this set only while Lyra
        // has a valid gate target.
        AwaitTarget(TargetKind::LyraGate, actor,
                    T("GATE PLATZIEREN: Ziel für das zweite Gate wählen.",
                      "PLACE GATE: Select the destination for the second gate."));
        return true;
    case AbilitySet::Jarek: OrderBreach(actor); return true;
    case AbilitySet::Elara: DeployInfantry(actor); return true;
    case AbilitySet::Kael: Blitzkrieg(actor); return true;
    case AbilitySet::Varek: CallArtillery(actor); return true;
    case AbilitySet::Mara: TakeOver(actor); return true;
    case AbilitySet::Unit:
        // This is also the mech's way out: it has no single ability, so false lets Press go on to
        // PressHalf, where the half picks melee or shield.
        if (UnitAbilityFor(actor.unit->Type) == UnitAbilityType::None)
            return false;
        UseUnitAbility(UnitAbilityFor(actor.unit->Type), actor);
        return true;
    default: return false;
    }
}

bool AbilityCommands::PressHalf(AbilitySet set, bool isLeft, const Actor& actor) {
    if (set == AbilitySet::Talia)
        isLeft ? Hide(actor) : LaunchDrone(actor);
    else if (set == AbilitySet::Cassian)
        isLeft ? ChooseGate(actor) : Convert(actor);
    else if (set == AbilitySet::Nyx)
        isLeft ? Freeze(actor) : SummonGhosts(actor);
    else if (set == AbilitySet::Unit && actor.unit->Type == UnitType::Mech)
        UseUnitAbility(isLeft ? UnitAbilityType::Melee : UnitAbilityType::Shield, actor);
    else
        return false;
    return true;
}

// The mode ends only by a strike, so it must not begin without a target.
void AbilityCommands::CallAirStrike(const Actor& marcus) {
    const ZentarisModel& model = state_.model;
    // Puts the rule for a single cell to the whole board; one cell that passes is enough.
    if (!model.Cells().Any([&](GridPos cell) { return CanExecuteMarcusAirStrike(model, marcus.unit, cell); }))
        state_.status =
            core::TextPair::Format("Kein gültiges Ziel für den Luftschlag.", "No valid target for the air strike.");
    else
        AwaitTarget(TargetKind::AirStrike, marcus,
                    T("LUFTSCHLAG: Gegnerisches Ziel auswählen.", "AIR STRIKE: Select an enemy target."));
}

// Readiness is asked before the target, so when both are lacking the status names the rounds left.
// With 2 rounds to go it reads "ready again in 2 rounds" and no target is looked for. Convert and
// Blitzkrieg keep the same order.
void AbilityCommands::OrderBreach(const Actor& jarek) {
    const ZentarisModel& model = state_.model;
    if (!IsJarekBreachingOrderReady(model, jarek.unit))
        state_.status = core::TextPair::Format("Breschenbefehl in {0} Runden wieder bereit.",
                                               "Breaching Order ready again in {0} rounds.",
                                               JarekBreachingOrderCooldownRemaining(model, jarek.unit));
    else if (!HasJarekBreachingOrderTarget(model, jarek.cell, jarek.unit))
        state_.status = core::TextPair::Format("Keine unmarkierte verbündete Bodeneinheit im Radius 2.",
                                               "No unmarked allied ground unit within radius 2.");
    else
        AwaitTarget(TargetKind::JarekBreachingOrder, jarek,
                    T("BRESCHENBEFEHL: Verbündete Bodeneinheit im Radius 2 wählen.",
                      "BREACHING ORDER: Select an allied ground unit within radius 2."));
}

// Elara's set already requires cargo and no freeze by Nyx, so the refusal text speaks only of the
// free tiles.
void AbilityCommands::DeployInfantry(const Actor& elara) {
    if (!TryAct(OfficerAbilityType::DeployElaraInfantry, elara))
        state_.status = core::TextPair::Format(
            "Für alle Infanterieeinheiten werden freie Felder im Umkreis von 2 Feldern benötigt.",
            "Free tiles within 2 tiles are required for all infantry units.");
}

// Acts first and looks for the reason only after a refusal. Being hidden is asked before the
// cooldown, as a number of rounds would not tell the player that Talia is hidden already.
void AbilityCommands::Hide(const Actor& talia) {
    if (TryAct(OfficerAbilityType::ActivateTaliaHide, talia))
        return;
    if (IsTaliaHidden(state_.model, talia.unit))
        state_.status = core::TextPair::Format("Talia ist bereits verborgen.", "Talia is already hidden.");
    else
        state_.status =
            core::TextPair::Format("Tarnung in {0} Runden wieder bereit.", "Hide ready again in {0} rounds.",
                                   TaliaHideCooldownRemaining(state_.model, talia.unit));
}

void AbilityCommands::LaunchDrone(const Actor& talia) {
    if (!TryAct(OfficerAbilityType::TaliaDroneAttack, talia))
        state_.status = core::TextPair::Format("Drohnen-Angriff in {0} Runden wieder bereit.",
                                               "Drone strike ready again in {0} rounds.",
                                               TaliaDroneCooldownRemaining(state_.model, talia.unit));
}

// A gate in range is the only condition for entering the target mode; no cooldown is asked for
// here.
void AbilityCommands::ChooseGate(const Actor& cassian) {
    if (!HasCassianGateTarget(state_.model, cassian.cell, cassian.unit))
        state_.status = core::TextPair::Format("Im Umkreis von 5 Feldern befindet sich kein Gate.",
                                               "There is no gate within 5 tiles.");
    else
        AwaitTarget(
            TargetKind::CassianGate, cassian,
            T("GATE-AKTION: Gate im Umkreis von 5 Feldern wählen.", "GATE ACTION: Select a gate within 5 tiles."));
}

// The limit in the prompt is exclusive: 9 tiles away still fits its wording, 10 does not.
void AbilityCommands::Convert(const Actor& cassian) {
    const ZentarisModel& model = state_.model;
    if (!IsCassianConversionReady(model, cassian.unit))
        state_.status = core::TextPair::Format("Konvertierung in {0} Runden wieder bereit.",
                                               "Conversion ready again in {0} rounds.",
                                               CassianConversionCooldownRemaining(model, cassian.unit));
    else if (!HasCassianConversionTarget(model, cassian.cell, cassian.unit))
        state_.status = core::TextPair::Format("Keine konvertierbare Allianz-Einheit in wirksamer Reichweite.",
                                               "No convertible Alliance unit within effective range.");
    else
        AwaitTarget(TargetKind::CassianConversion, cassian,
                    T("KONVERTIERUNG: Allianz-Einheit in weniger als 10 Feldern Entfernung wählen.",
                      "CONVERSION: Select an Alliance unit fewer than 10 tiles away."));
}

// Nothing is carried out yet: the gateway is not called, and the turn goes on while the player
// picks a destination.
void AbilityCommands::Blitzkrieg(const Actor& kael) {
    const ZentarisModel& model = state_.model;
    if (!IsKaelBlitzkriegReady(model, kael.unit))
        state_.status =
            core::TextPair::Format("Blitzkrieg in {0} Runden wieder bereit.", "Blitzkrieg ready again in {0} rounds.",
                                   KaelBlitzkriegCooldownRemaining(model, kael.unit));
    else if (!HasKaelBlitzkriegTarget(model, kael.cell, kael.unit))
        state_.status = core::TextPair::Format("Kein freies, begehbares Zielfeld in Reichweite 5.",
                                               "No free, passable destination within range 5.");
    else
        AwaitTarget(TargetKind::KaelBlitzkrieg, kael,
                    T("BLITZKRIEG: Freies Zielfeld in bis zu 5 Feldern Entfernung wählen.",
                      "BLITZKRIEG: Choose a free destination up to 5 tiles away."));
}

// The early return matters: after a success TryAct has already ended the turn, and going on would
// put a failure text over its status.
void AbilityCommands::CallArtillery(const Actor& varek) {
    if (TryAct(OfficerAbilityType::VarekArtillery, varek))
        return;
    if (varek.unit->VarekArtilleryCalled)
        state_.status = core::TextPair::Format("Artillerie-Unterstützung wurde in dieser Mission bereits eingesetzt.",
                                               "Artillery support has already been used in this mission.");
    else
        state_.status = core::TextPair::Format("Drei freie, begehbare Felder im Umkreis von 2 Feldern werden benötigt.",
                                               "Three free, passable tiles within 2 tiles are required.");
}

// The freeze is spent for the whole mission, so the refusal gives no number of rounds to wait.
void AbilityCommands::Freeze(const Actor& nyx) {
    if (!TryAct(OfficerAbilityType::NyxFreeze, nyx))
        state_.status = core::TextPair::Format("Der globale Freeze wurde in dieser Mission bereits eingesetzt.",
                                               "The global freeze has already been used in this mission.");
}

// NyxGhostsCast tells a refusal that lasts for the mission from one that can pass once tiles
// become free. It is asked first, so the player is not sent looking for tiles in vain.
void AbilityCommands::SummonGhosts(const Actor& nyx) {
    if (TryAct(OfficerAbilityType::NyxGhosts, nyx))
        return;
    if (nyx.unit->NyxGhostsCast)
        state_.status = core::TextPair::Format("Die Ghosts wurden in dieser Mission bereits beschworen.",
                                               "The ghosts have already been summoned in this mission.");
    else
        state_.status = core::TextPair::Format("Vier freie, begehbare Felder ohne Missionsobjekt werden benötigt.",
                                               "Four free, passable tiles without mission features are required.");
}

// Here the prompt's limit includes the tenth tile, unlike the one for Cassian's conversion.
void AbilityCommands::TakeOver(const Actor& mara) {
    if (!HasMaraTakeoverTarget(state_.model, mara.cell, mara.unit))
        state_.status = core::TextPair::Format("Kein übernehmbares Allianz-Asset in Reichweite.",
                                               "No capturable Alliance asset within range.");
    else
        AwaitTarget(TargetKind::MaraTakeover, mara,
                    T("ASSET ÜBERNEHMEN: Allianz-Einheit oder Anlage in höchstens 10 Feldern wählen.",
                      "TAKE OVER ASSET: Select an Alliance unit or facility within 10 tiles."));
}

void AbilityCommands::UseUnitAbility(UnitAbilityType ability, const Actor& actor) {
    TargetMode& target = state_.interaction.target;
    // A second press on the ability that is waiting cancels it, and this is tested before
    // readiness. If the mech waits with melee, the left half cancels; the right half brings
    // shield, which does not match, and if the mech is ready its wait replaces the one for melee.
    if (target.kind == TargetKind::UnitAbility && target.ability == ability) {
        target = {};
        state_.status = UnitAbilityCancelled();
    } else if (!IsUnitAbilityReady(state_.model, actor.unit)) {
        state_.status = core::TextPair::Format("Spezialaktion in {0} Runden wieder bereit.",
                                               "Special action ready again in {0} rounds.",
                                               UnitAbilityCooldownRemaining(state_.model, actor.unit));
    } else if (!ActsAtOnce(ability)) {
        AwaitTarget(TargetKind::UnitAbility, actor, UnitAbilityPrompt(ability));
        // Must follow AwaitTarget, which assigns a whole new mode and would wipe an ability set
        // earlier. The reference still names the same object, so it reaches the new mode.
        target.ability = ability;
    } else if (const MatchActionResult result = gateway_.ExecuteUnitAction(ability, actor.cell); result.Success) {
        // Written before the turn flow continues, so a status that the flow may set is not
        // overwritten. Unlike an officer's action, this does not call FinishTurn: another unit is
        // still to be moved, as the message in Press says.
        state_.status = UnitAbilityResult(ability, result.AffectedCount);
        turns_.ContinueAfterUnitAbility();
    } else {
        state_.status = UnitAbilityFailure(ability);
    }
}

// On success the turn is already finished when this returns, so callers write a status only after
// false, when the turn is still running.
bool AbilityCommands::TryAct(OfficerAbilityType ability, const Actor& actor) {
    const bool succeeded = gateway_.ExecuteOfficerAction(ability, actor.cell).Success;
    if (succeeded)
        turns_.FinishTurn();
    return succeeded;
}

void AbilityCommands::AwaitTarget(TargetKind kind, const Actor& actor, std::string prompt) {
    // Replaces the mode as a whole, so an earlier wait is dropped. Unit and cell are stored along
    // with the kind to keep who acts, and from where, until a target is chosen.
    state_.interaction.target = {kind, actor.unit, actor.cell};
    state_.status = std::move(prompt);
}

} // namespace zentara::match
