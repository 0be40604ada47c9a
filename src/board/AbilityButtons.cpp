/*
 * Works out the summary text and the ability buttons for the unit on a card, and draws those
 * buttons. AbilityControlsFor chooses the ability set and packs model, unit, cell and pending
 * target into a Subject, which ButtonsOf hands to the builders of that set. A builder asks the
 * rules for readiness and cooldowns and turns the answers into a label and an active flag.
 * DrawAbilityButtons takes the finished list, so drawing needs no knowledge of units or rules.
 */
#include "board/AbilityButtons.h"

#include "board/BoardPalette.h"
#include "board/CardTexts.h"
#include "core/Localization.h"
#include "match/Abilities.h"
#include "match/MatchState.h"
#include "rules/AllianceOfficers.h"
#include "rules/DiduriziOfficers.h"
#include "rules/OfficerGates.h"
#include "rules/UnitAbilities.h"
#include "rules/UnitEffects.h"
#include "ui/Gui.h"

namespace zentara::board {

using match::AbilitySet;
using match::TargetKind;
using rules::UnitType;

namespace {

// The inactive colours are shared: they stand in for a button's own fill and border while it
// cannot be used, so builders always give their active colours.
constexpr Color InactiveFill = Rgb(22, 35, 44);
constexpr Color InactiveBorder = Rgb(83, 100, 111);
constexpr Color InactiveText = Rgb(160, 175, 184);
constexpr Color AssaultFill = Rgb(68, 22, 13);

/// The unit on the card.
struct Subject {
    // Model and unit are borrowed from the match state, so a Subject serves one round of building
    // and is not for keeping.
    const rules::ZentarisModel& model;
    const rules::UnitPtr& unit;
    rules::GridPos cell;
    // The kind of target the player is being asked to pick. A builder that finds its own kind here
    // can show a prompt instead of its usual label.
    TargetKind waitingFor;
    bool enabled; ///< False for a Didurizi officer who is only being looked at.
};

AbilityButton AirStrikeButton(const Subject& marcus) {
    const bool ready = IsMarcusAirStrikeReady(marcus.model, marcus.unit);
    std::string label = T("LUFTSCHLAG BEREIT", "AIR STRIKE READY");
    // The prompt is tested before readiness, so it wins over the countdown. The active flag
    // follows readiness alone, whichever label is chosen.
    if (marcus.waitingFor == TargetKind::AirStrike)
        label = T("LUFTSCHLAG: ZIEL AUSWÄHLEN", "AIR STRIKE: SELECT TARGET");
    else if (!ready)
        label = T("LUFTSCHLAG IN {0} RUNDEN", "AIR STRIKE IN {0} ROUNDS",
                  MarcusAirStrikeRoundsRemaining(marcus.model, marcus.unit));
    return {label, ready, Rgb(67, 37, 19), Rgb(255, 160, 53)};
}

AbilityButton BreachingOrderButton(const Subject& jarek) {
    // Readiness needs both a usable order and a unit to give it to. The label starts as the
    // missing-target text and is replaced when another case applies: with the order ready but no
    // target and a cooldown of 0 it stays, while a cooldown of 3 gives "BREACHING ORDER IN 3 R".
    const bool ready = IsJarekBreachingOrderReady(jarek.model, jarek.unit) &&
                       HasJarekBreachingOrderTarget(jarek.model, jarek.cell, jarek.unit);
    const int cooldown = JarekBreachingOrderCooldownRemaining(jarek.model, jarek.unit);
    std::string label = T("KEIN GÜLTIGES ZIEL", "NO VALID TARGET");
    if (jarek.waitingFor == TargetKind::JarekBreachingOrder)
        label = T("BRESCHENBEFEHL: EINHEIT WÄHLEN", "BREACHING ORDER: SELECT UNIT");
    else if (ready)
        label = T("BRESCHENBEFEHL", "BREACHING ORDER");
    else if (cooldown > 0)
        label = T("BRESCHENBEFEHL IN {0} R", "BREACHING ORDER IN {0} R", cooldown);
    return {label, ready, Rgb(16, 47, 62), ui::Cyan};
}

AbilityButton DeploymentButton(const Subject& elara) {
    // The rule is asked about the cell, not the unit, and any refusal is shown as a lack of free
    // tiles.
    const bool ready = CanDeployElaraInfantry(elara.model, elara.cell);
    return {ready ? T("EINHEITEN ABSETZEN", "DEPLOY UNITS") : T("ZU WENIG FREIE FELDER", "NOT ENOUGH FREE TILES"),
            ready, Rgb(8, 51, 70), Rgb(70, 205, 245)};
}

AbilityButton PlaceGateButton(const Subject& lyra) {
    // This button stays active in both states; only the label tells whether a destination is being
    // awaited.
    const bool waiting = lyra.waitingFor == TargetKind::LyraGate;
    return {waiting ? T("GATE-ZIEL AUSWÄHLEN", "SELECT GATE DESTINATION") : T("GATE PLATZIEREN", "PLACE GATE"), true,
            Rgb(42, 16, 65), LyraViolet};
}

AbilityButton HideButton(const Subject& talia) {
    const bool ready = CanActivateTaliaHide(talia.model, talia.unit);
    std::string label = T("VERSTECKEN", "HIDE");
    // Two different counters can appear here. While hidden, the label counts the rounds of hiding
    // that remain; only afterwards does it count the cooldown, so the hidden test has to come
    // first.
    if (IsTaliaHidden(talia.model, talia.unit))
        label = T("VERSTECKT · {0} R", "HIDDEN · {0} R", TaliaHiddenRoundsRemaining(talia.model, talia.unit));
    else if (!ready)
        label = T("TARNUNG IN {0} R", "HIDE IN {0} R", TaliaHideCooldownRemaining(talia.model, talia.unit));
    return {label, ready, Rgb(9, 55, 50), TaliaGreen};
}

AbilityButton DroneButton(const Subject& talia) {
    const bool ready = IsTaliaDroneReady(talia.model, talia.unit);
    const int cooldown = TaliaDroneCooldownRemaining(talia.model, talia.unit);
    // Readiness alone picks the text; the cooldown number is used only by the second one.
    return {ready ? T("DROHNEN-ANGRIFF", "DRONE STRIKE") : T("DROHNE IN {0} R", "DRONE IN {0} R", cooldown), ready,
            Rgb(34, 39, 68), Rgb(125, 151, 255)};
}

AbilityButton GateActionButton(const Subject& cassian) {
    const bool ready = cassian.enabled && HasCassianGateTarget(cassian.model, cassian.cell, cassian.unit);
    // Being looked at is kept apart from having no target. With enabled false, both flags are
    // false, so the button is inactive but keeps the name of its action; with enabled true and no
    // gate in reach, it says so.
    const bool lacksGate = cassian.enabled && !ready;
    return {lacksGate ? T("KEIN GATE IN REICHWEITE", "NO GATE IN RANGE")
                      : T("GATE ÜBERNEHMEN / ZERSTÖREN", "CAPTURE / DESTROY GATE"),
            ready, Rgb(63, 34, 12), ui::Orange};
}

AbilityButton ConversionButton(const Subject& cassian) {
    const bool ready = cassian.enabled && IsCassianConversionReady(cassian.model, cassian.unit);
    const int cooldown = CassianConversionCooldownRemaining(cassian.model, cassian.unit);
    std::string label = T("EINHEIT KONVERTIEREN", "CONVERT UNIT");
    // The countdown is shown only to a player who may use the officer. With a cooldown of 2 the
    // label is "CONVERSION IN 2 R" when enabled, and the plain action name when merely viewed.
    if (cassian.enabled && cooldown > 0)
        label = T("KONVERTIERUNG IN {0} R", "CONVERSION IN {0} R", cooldown);
    return {label, ready, Rgb(66, 20, 18), CassianRed};
}

AbilityButton BlitzkriegButton(const Subject& kael) {
    const bool ready = kael.enabled && IsKaelBlitzkriegReady(kael.model, kael.unit);
    const int cooldown = KaelBlitzkriegCooldownRemaining(kael.model, kael.unit);
    std::string label = "BLITZKRIEG";
    // Order matters: the destination prompt comes before the countdown. The countdown skips T
    // because its wording is the same in both languages.
    if (kael.waitingFor == TargetKind::KaelBlitzkrieg)
        label = T("BLITZKRIEG: ZIEL AUSWÄHLEN", "BLITZKRIEG: SELECT DESTINATION");
    else if (kael.enabled && cooldown > 0)
        label = fmt::format("BLITZKRIEG IN {0} R", cooldown);
    return {label, ready, AssaultFill, ui::Orange};
}

AbilityButton ArtilleryButton(const Subject& varek) {
    const bool ready = varek.enabled && CanCallVarekArtillery(varek.model, varek.cell, varek.unit);
    std::string label = T("ARTILLERIE ANFORDERN", "CALL ARTILLERY");
    // The used flag is tested before readiness, so that a spent call is not reported as a shortage
    // of tiles.
    if (varek.unit->VarekArtilleryCalled)
        label = T("ARTILLERIE BEREITS EINGESETZT", "ARTILLERY ALREADY USED");
    else if (!ready)
        label = T("3 FREIE FELDER BENÖTIGT", "3 FREE TILES REQUIRED");
    return {label, ready, AssaultFill, ui::Orange};
}

AbilityButton FreezeButton(const Subject& nyx) {
    // The label depends only on whether the freeze was spent, while the active flag also needs
    // enabled and the rule's consent. An unspent freeze can therefore keep its name on an inactive
    // button.
    const bool used = nyx.unit->NyxFreezeUsed;
    return {used ? T("FREEZE BEREITS EINGESETZT", "FREEZE ALREADY USED") : T("EINHEITEN EINFRIEREN", "FREEZE UNITS"),
            nyx.enabled && CanActivateNyxFreeze(nyx.model, nyx.unit), Rgb(27, 35, 73), Rgb(115, 173, 255)};
}

AbilityButton GhostsButton(const Subject& nyx) {
    const bool ready = nyx.enabled && CanCastNyxGhosts(nyx.model, nyx.unit);
    std::string label = T("4 GHOSTS BESCHWÖREN", "SUMMON 4 GHOSTS");
    if (nyx.unit->NyxGhostsCast)
        label = T("GHOSTS BEREITS BESCHWOREN", "GHOSTS ALREADY SUMMONED");
    else if (!ready)
        label = T("4 FREIE FELDER BENÖTIGT", "4 FREE TILES REQUIRED");
    return {label, ready, Rgb(54, 23, 70), Rgb(208, 112, 255)};
}

AbilityButton TakeoverButton(const Subject& mara) {
    const bool ready = mara.enabled && HasMaraTakeoverTarget(mara.model, mara.cell, mara.unit);
    std::string label = T("ASSET ÜBERNEHMEN", "TAKE OVER ASSET");
    // While a target is awaited the prompt hides the range message, even if no asset is in reach.
    if (mara.waitingFor == TargetKind::MaraTakeover)
        label = T("ASSET AUSWÄHLEN", "SELECT ASSET");
    else if (!ready)
        label = T("KEIN ASSET IN REICHWEITE", "NO ASSET IN RANGE");
    return {label, ready, Rgb(65, 18, 34), MaraCrimson};
}

// Ordinary units get at most two labels, which is as many as DrawAbilityButtons can place. A type
// without a case gets none, and so no button.
std::vector<std::string> UnitAbilityLabels(const rules::UnitState& unit) {
    switch (unit.Type) {
    case UnitType::Mech: return {T("NAHKAMPF", "MELEE"), T("SCHILD", "SHIELD")};
    case UnitType::Tank: return {T("UNTERSTÜTZUNGSFEUER", "SUPPORT FIRE")};
    case UnitType::Scout: return {T("ZIEL MARKIEREN", "MARK TARGET")};
    case UnitType::Artillery: return {T("UNTERDRÜCKUNG", "SUPPRESSION")};
    case UnitType::Soldier: return {unit.SoldierFortified ? T("BEFESTIGT", "FORTIFIED") : T("BEFESTIGEN", "FORTIFY")};
    default: return {};
    }
}

std::vector<AbilityButton> UnitAbilityButtons(const Subject& subject) {
    // Readiness and cooldown belong to the unit, not to a single ability. A mech with 2 rounds to
    // wait therefore shows "IN 2 R" on both of its buttons, and both become active together.
    const bool ready = IsUnitAbilityReady(subject.model, subject.unit);
    const std::string waiting = fmt::format("IN {0} R", UnitAbilityCooldownRemaining(subject.model, subject.unit));
    std::vector<AbilityButton> buttons;
    for (const std::string& label : UnitAbilityLabels(*subject.unit))
        buttons.push_back({ready ? label : waiting, ready, Rgb(50, 39, 12), Gold});
    return buttons;
}

// The order in each list is the order on screen: the first of two goes left, the second right. A
// set without a case yields an empty list.
std::vector<AbilityButton> ButtonsOf(AbilitySet set, const Subject& subject) {
    switch (set) {
    case AbilitySet::Marcus: return {AirStrikeButton(subject)};
    case AbilitySet::Jarek: return {BreachingOrderButton(subject)};
    case AbilitySet::Elara: return {DeploymentButton(subject)};
    case AbilitySet::Lyra: return {PlaceGateButton(subject)};
    case AbilitySet::Talia: return {HideButton(subject), DroneButton(subject)};
    case AbilitySet::Cassian: return {GateActionButton(subject), ConversionButton(subject)};
    case AbilitySet::Kael: return {BlitzkriegButton(subject)};
    case AbilitySet::Varek: return {ArtilleryButton(subject)};
    case AbilitySet::Nyx: return {FreezeButton(subject), GhostsButton(subject)};
    case AbilitySet::Mara: return {TakeoverButton(subject)};
    case AbilitySet::Unit: return UnitAbilityButtons(subject);
    default: return {};
    }
}

// The ranges, chances and durations in these texts are written out by hand and not read from the
// rules, so a change of a rule's numbers has to be repeated here in both languages. Only the cargo
// count and the description of ordinary units are looked up.
std::string SummaryOf(AbilitySet set, const rules::UnitState& unit) {
    switch (set) {
    case AbilitySet::Marcus:
        return T("Manueller Luftschlag · frei wählbares Ziel · 1–3 Schaden",
                 "Manual air strike · freely chosen target · 1–3 damage");
    case AbilitySet::Jarek:
        return T("Breschenbefehl · Bodeneinheit Radius 2 · nächster Angriff +1 ATK · ignoriert Deckung",
                 "Breaching Order · ground unit radius 2 · next attack +1 ATK · ignores cover");
    case AbilitySet::Elara:
        return T("Manuelles Absetzen · {0} Infanterie · Radius 2", "Manual deployment · {0} infantry · radius 2",
                 unit.CargoCount());
    case AbilitySet::Lyra:
        return T("Gate platzieren · Ziel auf dem gesamten Spielfeld wählbar",
                 "Place gate · destination selectable anywhere on the board");
    case AbilitySet::Talia:
        return T("Tarnung: 5 R · Rückzug nach Angriff: 3 Felder · Drohne: Radius 5, −1 DEF",
                 "Hide: 5 r · post-attack retreat: 3 tiles · drone: radius 5, −1 DEF");
    case AbilitySet::Cassian:
        return T("Gate-Manipulation: Radius 5 · Konvertierung: 50/25/10 % · Offiziere immun",
                 "Gate manipulation: radius 5 · conversion: 50/25/10% · officers immune");
    case AbilitySet::Kael:
        return T("Blitzkrieg · sofortige Bewegung bis zu 5 Felder · Abklingzeit 5 Runden",
                 "Blitzkrieg · immediate movement up to 5 tiles · cooldown 5 rounds");
    case AbilitySet::Varek:
        return T("Doppelsalve · Gegner nur ein Rückschuss · einmalig 3 Artillerien im Radius 2",
                 "Double salvo · enemy fires back once · once per mission deploy 3 artillery within radius 2");
    case AbilitySet::Nyx:
        return T("Globaler Freeze: 2 Runden · Ghost-Cast: 4 zufällige Täuschkörper · jeweils einmal pro Mission",
                 "Global freeze: 2 rounds · ghost cast: 4 random decoys · each once per mission");
    case AbilitySet::Mara:
        return T("Asset-Übernahme: 25 % bis Radius 5 · 15 % bei Radius 6–10 · Offiziere und HQ immun",
                 "Asset takeover: 25% within radius 5 · 15% at radius 6–10 · officers and HQ immune");
    case AbilitySet::Unit: return UnitAbilityDescription(unit.Type);
    default: return {};
    }
}

void DrawAbilityButton(ui::Gui& gui, Rect rect, const AbilityButton& button) {
    // Labels are kept on one line, so a longer text or translation has to fit the button's width.
    constexpr ui::Style LabelStyle = ui::BoardDescriptionStyle.Wrapped(false).Padded(12, 6, 4, 0);
    gui.DrawChamferedFrame(rect, button.active ? button.fill : InactiveFill,
                           button.active ? button.border : InactiveBorder, 2, 6);
    gui.Label(rect, button.label, button.active ? LabelStyle : LabelStyle.WithColor(InactiveText));
}

} // namespace

AbilityControls AbilityControlsFor(const match::MatchState& state, rules::GridPos cell) {
    // The cell must hold a unit, because the summary dereferences it.
    const rules::UnitPtr& unit = state.model.Board[cell];
    AbilitySet set = ActiveAbilitySet(state);
    const bool enabled = set != AbilitySet::None;
    // With no active set, a match without a computer opponent still shows a Didurizi officer's
    // abilities, but with enabled false. Against the computer the set stays None, which gives an
    // empty summary and no buttons.
    if (!enabled && !state.options.versusComputer)
        set = match::DiduriziAbilitySet(unit);
    return {SummaryOf(set, *unit), ButtonsOf(set, {state.model, unit, cell, state.interaction.target.kind, enabled})};
}

void DrawAbilityButtons(ui::Gui& gui, Rect row, const std::vector<AbilityButton>& buttons) {
    // A single button fills the row. Two take the fixed halves: 273 wide at the row's left edge
    // and again 285 further right, which leaves a gap of 12. Any other number draws nothing, so a
    // third ability needs a layout of its own.
    if (buttons.size() == 1) {
        DrawAbilityButton(gui, row, buttons.front());
    } else if (buttons.size() == 2) {
        DrawAbilityButton(gui, LeftAbilityButtonRect(row), buttons.front());
        DrawAbilityButton(gui, RightAbilityButtonRect(row), buttons.back());
    }
}

} // namespace zentara::board
