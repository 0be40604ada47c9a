#pragma once

#include "core/LocalizedFailure.h"
#include "rules/GridPos.h"
#include "rules/UnitState.h"

#include <string>

namespace zentara::rules {
struct AirStrikeResolution;
class ZentarisModel;
} // namespace zentara::rules

// Status lines that more than one part of the match shows.
namespace zentara::match {

struct MatchState;
class MatchPlayer;
class StoryNames;

/// What the board and the duel call a side.
std::string MatchParticipantName(const MatchState& state, const MatchPlayer& player, rules::Player side);
std::string CurrentQuickMatchBotName(const MatchState& state);

/// "Player 1 turn." and its kin.
core::TextPair TurnStatus(const MatchState& state);

std::string UnitAbilityPrompt(rules::UnitAbilityType ability);
core::TextPair UnitAbilityResult(rules::UnitAbilityType ability, int affectedCount);
core::TextPair UnitAbilityFailure(rules::UnitAbilityType ability);
core::TextPair UnitAbilityCancelled();

std::string AirStrikeReport(const rules::AirStrikeResolution& strike);

/// What Mara would take over on the cell; ask before she does.
std::string TakeoverTargetName(const rules::ZentarisModel& model, rules::GridPos cell);

/// The running mission's waiting notices, one to a line; they are shown only once.
std::string ConsumeGenericMissionNotices(MatchState& state, const StoryNames* names);

/// Makes them the status, if there are any.
void ApplyGenericMissionNotices(MatchState& state, const StoryNames* names);

} // namespace zentara::match
