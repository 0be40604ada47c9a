#pragma once

#include "core/Record.h"
#include "core/UtcTime.h"

#include <array>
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

/// For a trimmed address: exactly one "@", something before it and a dotted domain after it.
bool IsValidEmail(std::string_view address);

} // namespace BugReportRules

} // namespace zentara::protocol
