#pragma once

#include "core/FileWriter.h"
#include "ui/Notice.h"

#include <exception>

namespace zentara::game {

/// Whether the game's files are being saved.
inline const std::string SavingJob = "saving";
/// Whether the player is signed in, and so can play online.
inline const std::string SignInJob = "sign-in";

/// Saving has failed, or works again, as the outcome says.
ui::Notice::Content SavingNotice(const core::FileWriter::Outcome& outcome);
/// The start-up could not sign in, or failed after it, for the reason the failure gives.
ui::Notice::Content SignInNotice(const std::exception& failure);

} // namespace zentara::game
