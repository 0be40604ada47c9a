/*
 * Turns match state and action results into the words that players read. Functions returning a
 * text pair carry both languages, while those returning a plain string settle on the current one,
 * so their words do not follow a later change of language. Mission notices are the exception to
 * pure reading: fetching them takes them out of the runtime, and applying them overwrites the
 * status. Creator references in notices are resolved only when story names are at hand.
 */
#include "match/MatchTexts.h"

#include "core/Localization.h"
#include "core/Text.h"
#include "match/Abilities.h"
#include "match/MatchLinks.h"
#include "match/MatchState.h"
#include "rules/Names.h"

namespace zentara::match {

using namespace rules;

namespace {

std::string Resolved(std::string_view text, const StoryNames* names) {
    // Without story names the text is copied as it is, references included.
    return names ? names->ResolveCreatorStoryReferences(text) : std::string(text);
}

std::string SpeakerOf(const missions::MissionRuntimeNotice& notice, const StoryNames* names) {
    std::string character = Resolved(notice.CharacterReference, names);
    // A character whose reference resolves to nothing readable is replaced by the name of the
    // speaker's side; every side but Didurizi reads as the Alliance.
    if (!core::IsBlank(character))
        return character;
    return notice.SpeakerSide == missions::MissionSpeakerSide::Didurizi ? "Didurizi" : T("Allianz", "Alliance");
}

} // namespace

std::string MatchParticipantName(const MatchState& state, const MatchPlayer& player, Player side) {
    const bool isFirst = side == Player::P1;
    if (state.online.onlineMatch)
        return isFirst ? state.online.onlinePlayerOneName : state.online.onlinePlayerTwoName;
    if (state.fallback.quickMatchBotActive)
        return isFirst ? player.CurrentPlayerDisplayName() : CurrentQuickMatchBotName(state);
    if (isFirst)
        return T("SPIELER 1", "PLAYER 1");
    return state.options.versusComputer ? "COMPUTER" : T("SPIELER 2", "PLAYER 2");
}

std::string CurrentQuickMatchBotName(const MatchState& state) {
    const std::string& name = state.fallback.quickMatchBotOpponentName;
    // The check for blank comes before the trim, so a name made of spaces becomes BOT and not an
    // empty label.
    return core::IsBlank(name) ? "BOT" : core::Trim(name);
}

core::TextPair TurnStatus(const MatchState& state) {
    if (state.model.Turn() == Player::P1)
        return core::TextPair::Format("Spieler 1 ist am Zug.", "Player 1 turn.");
    // With P2 to move, the wording depends on whether the computer plays that side.
    return state.options.versusComputer ? core::TextPair::Format("Computer ist am Zug.", "Computer turn.")
                                        : core::TextPair::Format("Spieler 2 ist am Zug.", "Player 2 turn.");
}

std::string UnitAbilityPrompt(UnitAbilityType ability) {
    // Only the two ranged abilities have their own prompt; the others share the one for an
    // adjacent enemy.
    switch (ability) {
    case UnitAbilityType::MarkTarget:
        return T("ZIEL MARKIEREN: Gegner in bis zu 10 Feldern wählen.",
                 "MARK TARGET: Select an enemy within 10 tiles.");
    case UnitAbilityType::Suppression:
        return T("UNTERDRÜCKUNG: Gegner in bis zu 10 Feldern wählen.", "SUPPRESSION: Select an enemy within 10 tiles.");
    default: return T("Angrenzende gegnerische Einheit wählen.", "Select an adjacent enemy unit.");
    }
}

// The count appears only in the line for support fire, as in "Support fire: 3 units gain +1 ATK
// and +1 DEF."; the other abilities ignore it.
core::TextPair UnitAbilityResult(UnitAbilityType ability, int affectedCount) {
    switch (ability) {
    case UnitAbilityType::MarkTarget:
        return core::TextPair::Format("Ziel markiert: −1 DEF für 2 Runden.", "Target marked: −1 DEF for 2 rounds.");
    case UnitAbilityType::Fortify:
        return core::TextPair::Format("Soldat befestigt: +1 DEF bis zur nächsten Bewegung.",
                                      "Soldier fortified: +1 DEF until its next movement.");
    case UnitAbilityType::SupportFire:
        return core::TextPair::Format("Unterstützungsfeuer: {0} Einheiten erhalten +1 ATK und +1 DEF.",
                                      "Support fire: {0} units gain +1 ATK and +1 DEF.", affectedCount);
    case UnitAbilityType::Suppression:
        return core::TextPair::Format("Ziel unterdrückt: −1 ATK und −1 MOV für 2 Runden.",
                                      "Target suppressed: −1 ATK and −1 MOV for 2 rounds.");
    case UnitAbilityType::Melee:
        return core::TextPair::Format("Nahkampf aktiv: +1 ATK, Ziel −1 DEF.", "Melee active: +1 ATK, target −1 DEF.");
    case UnitAbilityType::Shield:
        return core::TextPair::Format("Schild aktiv: +1 DEF, Ziel −1 ATK.", "Shield active: +1 DEF, target −1 ATK.");
    // An ability without a line of its own gives an empty pair, not a failure.
    default: return {};
    }
}

core::TextPair UnitAbilityFailure(UnitAbilityType ability) {
    if (ability == UnitAbilityType::SupportFire)
        return core::TextPair::Format("Keine verbündete Einheit grenzt an den Panzer.",
                                      "No allied unit is adjacent to the tank.");
    return core::TextPair::Format("Diese Spezialaktion ist derzeit nicht möglich.",
                                  "This special action is currently unavailable.");
}

core::TextPair UnitAbilityCancelled() {
    return core::TextPair::Format("Spezialaktion abgewählt.", "Special action cancelled.");
}

std::string AirStrikeReport(const AirStrikeResolution& strike) {
    // A removed ghost and an evaded strike return early, because the general line below speaks of
    // a hit and its damage.
    if (strike.TargetWasNyxGhost)
        return T("Nyx Var Ghost durch Luftschlag entfernt.", "Nyx Var ghost removed by air strike.");
    if (strike.TargetEvaded)
        return T("Selene Krynn weicht dem Luftschlag aus.", "Selene Krynn evades the air strike.");
    std::string fate;
    // Retreat is tested before defeat, so a target with both flags set is reported as withdrawing.
    if (strike.TargetRetreated)
        fate = T(" · Ziel zieht sich zurück", " · target withdraws");
    else if (strike.TargetDefeated)
        fate = T(" · Ziel zerstört", " · target destroyed");
    // The fate fills the last slot and brings its own separator. A damage of 3 that destroys the
    // target ends in "(−3 HP) · target destroyed."; with no fate the line ends right after the
    // bracket.
    return T("Marcus Rhen: Luftschlag trifft {0} (−{1} HP){2}.", "Marcus Rhen: air strike hits {0} (−{1} HP){2}.",
             UnitDisplayName(strike.Target), strike.Damage, fate);
}

std::string TakeoverTargetName(const ZentarisModel& model, GridPos cell) {
    const UnitPtr& unit = model.Board[cell];
    // Whatever is not a regular Alliance unit is named by the special tile on the cell. The answer
    // follows the board as it stands now, so it can change once ownership does.
    return IsRegularAllianceUnit(unit) ? UnitDisplayName(unit) : SpecialTileTitle(model.Specials[cell]);
}

std::string ConsumeGenericMissionNotices(MatchState& state, const StoryNames* names) {
    std::vector<std::string> lines;
    // Taking the notices empties the queue, so a notice that is dropped below for being blank does
    // not come back later.
    for (const missions::MissionRuntimeNotice& notice : state.genericMission.ConsumeNotices()) {
        const std::string text = Resolved(T(notice.German, notice.English), names);
        if (!core::IsBlank(text))
            lines.push_back(notice.HasSpeaker ? SpeakerOf(notice, names) + ": " + text : text);
    }
    return core::Join(lines, "\n");
}

void ApplyGenericMissionNotices(MatchState& state, const StoryNames* names) {
    // The notices replace the status and are not added to it. With none waiting, the earlier
    // status stays.
    if (std::string notices = ConsumeGenericMissionNotices(state, names); !notices.empty())
        state.status = std::move(notices);
}

} // namespace zentara::match
