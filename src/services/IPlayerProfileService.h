/*
 * Lets callers work with profiles and accounts through an interface, without depending on the
 * class behind it. The plain getters answer at once from held state, while the operations return a
 * `Task` to be awaited, and that is where their failures surface. Two exception types keep the
 * refusals of a display name apart, so a screen can react to each differently.
 */
#pragma once

#include "core/Task.h"
#include "protocol/AccountAdministration.h"
#include "protocol/ArmyColorScheme.h"
#include "protocol/PlayerProfile.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zentara::services {

// Carries the time next to the fixed message, so a caller can say when the next change is possible
// without parsing text.
class DisplayNameCooldownException : public std::runtime_error {
public:
    explicit DisplayNameCooldownException(std::optional<UtcTime> nextChangeAllowedAtUtc)
        : std::runtime_error("The display name can only be changed once every 30 days."),
          nextChangeAllowedAtUtc_(nextChangeAllowedAtUtc) {}

    // Without a value when the thrower did not know the time, so test it before reading.
    std::optional<UtcTime> NextChangeAllowedAtUtc() const { return nextChangeAllowedAtUtc_; }

private:
    std::optional<UtcTime> nextChangeAllowedAtUtc_;
};

// Has no common base with the cooldown other than `std::runtime_error`. A handler for that base
// placed first would swallow both.
class DisplayNameUnavailableException : public std::runtime_error {
public:
    DisplayNameUnavailableException() : std::runtime_error("The display name is already in use.") {}
};

/// The signed-in player's own profile, other players' profiles, and the administration of accounts.
/// Every operation initialises first. Input against a rule fails with std::invalid_argument and sends nothing;
/// rights are the server's business, and its refusal is a protocol::RemoteCallError.
class IPlayerProfileService {
public:
    using PlayerProfileData = protocol::PlayerProfileData;
    using AccountStatus = std::optional<protocol::AdminPlayerAccountStatusData>;

    // Virtual so that deleting through the interface runs the destructor of the implementing
    // class.
    virtual ~IPlayerProfileService() = default;

    /// Empty until initialised.
    virtual const std::string& PlayerId() const = 0;
    // Returned by reference, so copy it if the old name is still needed after a save.
    virtual const std::string& DisplayName() const = 0;
    virtual bool NeedsProfileSetup() const = 0;
    virtual bool NeedsAgeSetup() const = 0;
    virtual bool IsChatAgeEligible() const = 0;
    virtual const PlayerProfileData& Profile() const = 0;

    // Calling this up front is optional for the operations below, but the getters cannot wait and
    // rely on it having finished.
    virtual Task<> InitializeAsync() = 0;

    virtual Task<> SaveDisplayNameAsync(std::string displayName) = 0;
    virtual Task<> SaveBirthMonthYearAsync(int birthMonth, int birthYear) = 0;
    // The scheme comes by reference, unlike the strings of the neighbouring operations, which a
    // coroutine would keep in its own frame. An implementation that suspends must copy it first or
    // rely on the caller's object living on.
    virtual Task<PlayerProfileData> SaveArmyColorsAsync(const protocol::ArmyColorSchemeData& scheme) = 0;
    // Takes all five values together, so a caller that changes one passes the present values of
    // the others along.
    virtual Task<PlayerProfileData> SaveProfileAsync(std::string commanderProfileId, std::string bio,
                                                     std::vector<std::string> tags,
                                                     std::vector<std::string> selectedPrestigeTitleIds,
                                                     bool showFounderBadge) = 0;
    virtual Task<protocol::AccountDeletionResultData> DeleteOwnAccountAsync() = 0;

    /// Leaves the held profile alone, also for the own id.
    virtual Task<PlayerProfileData> GetProfileAsync(std::string playerId) = 0;

    /// By exact name or id.
    virtual Task<std::optional<PlayerProfileData>> FindAdminPlayerAsync(std::string query) = 0;
    // An `AccountStatus` is optional, so test it before use, here and after the changes below.
    virtual Task<AccountStatus> GetAdminAccountStatusAsync(std::string playerId) = 0;
    virtual Task<AccountStatus> SetModeratorAsync(std::string playerId, bool enabled) = 0;
    /// A number of days, protocol::PermanentBanDays or protocol::LiftBanDays.
    virtual Task<AccountStatus> SetBanAsync(std::string playerId, int banDays) = 0;
    virtual Task<AccountStatus> SetRewardAsync(std::string playerId, std::string rewardId, bool enabled) = 0;
    virtual Task<protocol::AdminPlayerAccountPageData> GetAdminPlayerAccountsAsync(std::string query, int pageIndex,
                                                                                   int pageSize) = 0;
    // Unlike the other account changes this answers no status, so a list on display has to be
    // fetched again.
    virtual Task<> DeleteAdminAccountAsync(std::string playerId) = 0;

    virtual Task<protocol::KickstarterCreditsData> GetKickstarterCreditsAsync() = 0;
    virtual Task<protocol::KickstarterCreditsData> SaveKickstarterCreditsAsync(std::vector<std::string> names) = 0;
};

} // namespace zentara::services
