/*
 * Asks whether the player really wants to leave and hands over what a yes will do. The question's
 * text is chosen once, as it opens; the match is restarted or abandoned only when the stored
 * callback runs.
 */
#include "game/LeaveConfirmation.h"

#include "core/Localization.h"
#include "match/Match.h"

namespace zentara::game {
namespace {

std::string QuestionText(ConfirmationAction action, const match::Match& match) {
    // An online match that has started outranks the action, so both ways out show the same forfeit
    // warning.
    if (match.state.online.onlineMatch && match.links.online && match.links.online->HasMatchStarted())
        return T("Match aufgeben?\nDies zählt als Niederlage.", "Forfeit match?\nThis counts as a loss.");
    if (action == ConfirmationAction::NewGame)
        return T("Aktuelle Partie verlassen und\neine neue Partie starten?",
                 "Leave the current match and\nstart a new game?");
    return T("Aktuelle Partie verlassen und\nzum Hauptmenü zurückkehren?",
             "Leave the current match and\nreturn to the main menu?");
}

} // namespace

void OpenConfirmation(ui::Question& question, ConfirmationAction action, match::Match& match) {
    // The callback outlives this call: it copies the action but refers to the match, which must
    // therefore still exist when the player answers.
    const auto leave = [action, &match] {
        if (action == ConfirmationAction::NewGame)
            match.starter.Restart();
        else
            match.starter.AbandonMatchToMenu(true);
    };
    match.links.stage.ReleaseBoardPointer();
    question.Ask(
        {.title = T("PARTIE VERLASSEN?", "LEAVE MATCH?"), .text = QuestionText(action, match), .onYes = leave});
}

} // namespace zentara::game
