#pragma once

#include "core/Localization.h"
#include "core/UtcTime.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a player may enter about themselves. The game checks before it sends, and the server checks again.
// The localised errors are for the frame thread; the server asks the plain questions.
namespace zentara::protocol {

/// What every text that one player writes and others read keeps to, on top of its own field's rules: nothing that the
/// game's own editors leave out, and nothing that turns the direction of what follows, which could make a text seem
/// to say something else or to come from someone else.
namespace PlayerTextRules {

/// How the game's editor of the field takes Enter: on several lines it makes a line feed, and pasted tabs stay.
enum class Lines : std::int32_t { One, Several };

/// No control characters (C0, DEL and C1) but the line feeds and tabs of several lines, and no bidirectional
/// overrides or isolates.
bool IsValidText(std::string_view text, Lines lines);

/// A name, which others tell apart by its look: at least one visible character, and no control or format characters,
/// the overrides among them.
bool IsValidName(std::string_view name);

} // namespace PlayerTextRules

namespace ChatMessageRules {

/// What every message of a chat channel keeps to, whoever writes it, as it stands (trimmed first where it is
/// written): not blank, at most MaxChatMessageLength units, on one line within PlayerTextRules.
bool IsValid(std::string_view text);

} // namespace ChatMessageRules

namespace PlayerDisplayNameRules {

inline constexpr int MinLength = 3;
inline constexpr int MaxLength = 20;

/// Why a name is refused, for the player.
inline constexpr Bilingual Refusal{"Der Name muss 3–20 Zeichen lang sein und darf nur A–Z, 0–9, _ und - enthalten.",
                                   "The name must be 3–20 characters and may only contain A–Z, 0–9, _ and -."};

bool IsValid(std::string_view name);

/// Sets `normalized` to the trimmed value in either case.
bool TryValidate(std::string_view value, std::string& normalized, std::string& error);

} // namespace PlayerDisplayNameRules

namespace PlayerProfileRules {

inline constexpr std::string_view VanguardRewardId = "kickstarter-vanguard";
inline constexpr std::string_view FounderRewardId = "kickstarter-founder";
inline constexpr std::string_view ArmyColorsRewardId = "kickstarter-army-colors";
inline constexpr std::array RewardIds = {VanguardRewardId, FounderRewardId, ArmyColorsRewardId};

inline constexpr int MaxBioLength = 200;
inline constexpr int MaxPrestigeTitles = 5;
inline constexpr std::array<std::string_view, 7> AllowedTags = {
    "pvp", "arena", "casual", "competitive", "discord", "looking-alliance", "looking-players"};

bool IsAllowedTag(std::string_view tag);

/// Empty, or a portrait such as "vudedu-7".
bool IsValidCommanderProfileId(std::string_view value);

/// Throws std::invalid_argument for the first rule that is broken.
void Validate(std::string_view commanderProfileId, std::string_view bio, const std::vector<std::string>& tags);

/// Whether the text seems to hold a mail address, a phone number or a link.
bool HasContactDetails(std::string_view text);

} // namespace PlayerProfileRules

namespace PlayerAgeRules {

/// Why a birth month and year are refused, for the player.
inline constexpr Bilingual Refusal{"Bitte einen gültigen Geburtsmonat und ein gültiges Geburtsjahr angeben.",
                                   "Please enter a valid birth month and birth year."};

bool IsValid(int birthMonth, int birthYear, UtcTime utcNow);
bool TryValidate(int birthMonth, int birthYear, UtcTime utcNow, std::string& error);

/// True from the first day of the month of the 16th birthday.
bool IsAtLeast16(int birthMonth, int birthYear, UtcTime utcNow);

} // namespace PlayerAgeRules

} // namespace zentara::protocol
