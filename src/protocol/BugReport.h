#pragma once

#include "core/Record.h"
#include "core/UtcTime.h"
#include "protocol/PlayerRules.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zentara::protocol {

namespace ZentaraBugReportStatuses {
inline constexpr std::string_view New = "New";
inline constexpr std::string_view InProgress = "InProgress";
inline constexpr std::string_view Resolved = "Resolved";
inline constexpr std::array All = {New, InProgress, Resolved};
} // namespace ZentaraBugReportStatuses

/// The sender fills in `PlayerName` to `DeviceModel`; the server sets the rest.
struct ZentaraBugReport {
    std::string Id;
    std::string ReferenceNumber;
    std::string PlayerId;
    std::string PlayerName;
    std::string SenderEmail;
    std::string Category;
    std::string Subject;
    std::string Description;
    std::string ReproductionSteps;
    std::string ExpectedResult;
    std::string ActualResult;
    std::string GameVersion;
    std::string Platform;
    std::string DeviceModel;
    std::string Status{ZentaraBugReportStatuses::New};
    UtcTime CreatedAtUtc;
    UtcTime UpdatedAtUtc;
};
ZENTARA_RECORD(ZentaraBugReport, Id, ReferenceNumber, PlayerId, PlayerName, SenderEmail, Category, Subject, Description,
               ReproductionSteps, ExpectedResult, ActualResult, GameVersion, Platform, DeviceModel, Status,
               CreatedAtUtc, UpdatedAtUtc)

namespace BugReportRules {

inline constexpr std::array<std::string_view, 4> Categories = {"Gameplay", "Graphics", "Network", "Other"};

inline constexpr int MaxPlayerNameLength = 40;
inline constexpr int MaxEmailLength = 160;
inline constexpr int MaxSubjectLength = 120;
inline constexpr int MaxDescriptionLength = 4000;
inline constexpr int MaxStepsLength = 3000;
/// Of the expected and of the actual result.
inline constexpr int MaxResultLength = 1500;
/// Of the game's version, the platform's name and the device's model, which the game fills in itself.
inline constexpr int MaxDeviceDetailLength = 200;

/// For a trimmed address: exactly one "@", something before it and a dotted domain after it, and nothing that a
/// player text may not hold, such as a line break, so that the address cannot start a line of its own.
bool IsValidEmail(std::string_view address);

/// Whether a required field shows something: an invisible character alone is as good as nothing.
bool IsFilledIn(std::string_view text);

/// The text without the characters that a player text may not hold, for the form's editors and the details that the
/// game reads from the system.
std::string WithoutForbiddenCharacters(std::string_view text, PlayerTextRules::Lines lines);

} // namespace BugReportRules

/// Values of RemoteCallError::Code when the server will not store a report; the form says them in its own words.
namespace BugReportErrors {
/// The sender's reports that are not yet resolved are at their limit.
inline constexpr int32_t TooManyOpen = 12001;
/// The server holds as many reports as it keeps.
inline constexpr int32_t StoreFull = 12002;
} // namespace BugReportErrors

} // namespace zentara::protocol
