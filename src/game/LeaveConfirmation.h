#pragma once

#include "ui/Question.h"

namespace zentara::match {
struct Match;
}

namespace zentara::game {

enum class ConfirmationAction { NewGame, MainMenu };

/// Asks before the running match is given up, and then does what the player chose.
void OpenConfirmation(ui::Question& question, ConfirmationAction action, match::Match& match);

} // namespace zentara::game
