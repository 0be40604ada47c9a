#include "services/ZentaraPlayerProfileService.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "core/Text.h"
#include "net/Authentication.h"
#include "net/RemoteFunctions.h"
#include "protocol/PlayerRules.h"
#include "services/ZentaraNimboServices.h"

#include <algorithm>

namespace zentara::services {
namespace {

using namespace protocol;
using net::Arguments;
using AccountStatus = IPlayerProfileService::AccountStatus;

/// Repairs a received profile, so that screens can trust it.
PlayerProfileData Normalize(PlayerProfileData profile, const std::string& playerId) {
    if (core::IsBlank(profile.PlayerId))
        profile.PlayerId = playerId;
    profile.DisplayName = core::Trim(profile.DisplayName);
    profile.Bio = core::Trim(profile.Bio);
    if (!PlayerProfileRules::IsValidCommanderProfileId(profile.CommanderProfileId))
        profile.CommanderProfileId.clear();
    std::erase_if(profile.Tags, [](const std::string& tag) { return !PlayerProfileRules::IsAllowedTag(tag); });
    return profile;
}

Arguments Target(const std::string& playerId) {
    return Arguments().With("targetPlayerId", playerId);
}

[[noreturn]] void ThrowRefusal(const ChangeDisplayNameResponse& response) {
    if (response.ErrorCode == DisplayNameErrors::CooldownActive)
        throw DisplayNameCooldownException(response.NextChangeAllowedAt);
    if (response.ErrorCode == DisplayNameErrors::NameTaken)
        throw DisplayNameUnavailableException();
    throw std::runtime_error("The display name was rejected by the server.");
}

} // namespace

template <class Result>
Task<Result> ZentaraPlayerProfileService::Call(std::string function, Arguments arguments) {
    co_await InitializeAsync();
    co_return co_await remote_.Call<Result>(function, arguments);
}

ZentaraPlayerProfileService::ZentaraPlayerProfileService(ZentaraNimboServices& nimbo,
                                                         net::Authentication& authentication,
                                                         net::RemoteFunctions& remote, const core::Clock& clock)
    : nimbo_(nimbo), authentication_(authentication), remote_(remote), clock_(clock) {}

void ZentaraPlayerProfileService::Reset() {
    initializationTask_.Reset();
    playerId_.clear();
    displayName_.clear();
    profile_ = {};
}

bool ZentaraPlayerProfileService::NeedsProfileSetup() const {
    return core::IsBlank(displayName_);
}

bool ZentaraPlayerProfileService::NeedsAgeSetup() const {
    return profile_.BirthMonth <= 0 || profile_.BirthYear <= 0;
}

bool ZentaraPlayerProfileService::IsChatAgeEligible() const {
    return PlayerAgeRules::IsAtLeast16(profile_.BirthMonth, profile_.BirthYear, clock_.UtcNow());
}

Task<> ZentaraPlayerProfileService::InitializeAsync() {
    return initializationTask_.Run([this] { return InitializeInternalAsync(); });
}

Task<> ZentaraPlayerProfileService::InitializeInternalAsync() {
    co_await nimbo_.EnsureInitializedAsync();
    playerId_ = authentication_.Player().PlayerId;

    const std::optional<std::string> publicName =
        co_await authentication_.LoadPublicKeyAsync(std::string(DisplayNameKey));
    if (publicName)
        displayName_ = core::Trim(*publicName);

    profile_ = co_await GetProfileInternalAsync(playerId_);
    if (profile_.DisplayName.empty())
        profile_.DisplayName = displayName_;

    if (!NeedsProfileSetup())
        co_await ClaimLoadedDisplayNameAsync();
}

Task<PlayerProfileData> ZentaraPlayerProfileService::GetProfileInternalAsync(std::string playerId) {
    const auto profile = co_await remote_.Call<PlayerProfileData>("GetPlayerProfile", Target(playerId));
    co_return Normalize(profile, playerId);
}

Task<> ZentaraPlayerProfileService::ClaimLoadedDisplayNameAsync() {
    const auto response = co_await remote_.Call<ChangeDisplayNameResponse>(
        "ChangeDisplayName", Arguments().With("displayName", displayName_));
    if (response.Success)
        HoldDisplayName(response.DisplayName.value_or(displayName_));
    else if (response.ErrorCode == DisplayNameErrors::NameTaken)
        HoldDisplayName("");
}

void ZentaraPlayerProfileService::HoldDisplayName(const std::string& name) {
    displayName_ = core::Trim(name);
    profile_.DisplayName = displayName_;
}

Task<> ZentaraPlayerProfileService::SaveDisplayNameAsync(std::string displayName) {
    std::string name;
    std::string error;
    if (!PlayerDisplayNameRules::TryValidate(displayName, name, error))
        throw std::invalid_argument(error);

    const auto response =
        co_await Call<ChangeDisplayNameResponse>("ChangeDisplayName", Arguments().With("displayName", name));
    if (!response.Success)
        ThrowRefusal(response);
    HoldDisplayName(response.DisplayName.value_or(name));
    co_await SynchronizePlayerNameAsync(name);
}

Task<> ZentaraPlayerProfileService::SynchronizePlayerNameAsync(std::string name) {
    try {
        co_await authentication_.SetPlayerNameAsync(name);
    } catch (const RemoteCallError& error) {
        Log::Warning("[PROFILE] NIMBO player-name synchronization failed: {}", error.what());
    }
}

Task<PlayerProfileData> ZentaraPlayerProfileService::SaveAsync(std::string function, Arguments arguments) {
    const auto answer = co_await Call<PlayerProfileData>(function, arguments);
    PlayerProfileData saved = Normalize(answer, playerId_);
    if (saved.PlayerId == playerId_) // else the account was switched meanwhile
        profile_ = saved;
    co_return saved;
}

Task<> ZentaraPlayerProfileService::SaveBirthMonthYearAsync(int birthMonth, int birthYear) {
    std::string error;
    if (!PlayerAgeRules::TryValidate(birthMonth, birthYear, clock_.UtcNow(), error))
        throw std::invalid_argument(error);
    co_await SaveAsync("SavePlayerAgeGate", Arguments().With("birthMonth", birthMonth).With("birthYear", birthYear));
}

Task<PlayerProfileData> ZentaraPlayerProfileService::SaveArmyColorsAsync(const ArmyColorSchemeData& scheme) {
    return SaveAsync("SaveArmyColors", Arguments().With("armyColorsJson", scheme.ToJson()));
}

Task<PlayerProfileData> ZentaraPlayerProfileService::SaveProfileAsync(std::string commanderProfileId, std::string bio,
                                                                      std::vector<std::string> tags,
                                                                      std::vector<std::string> selectedPrestigeTitleIds,
                                                                      bool showFounderBadge) {
    commanderProfileId = core::ToLower(core::Trim(commanderProfileId));
    bio = core::Trim(bio);
    PlayerProfileRules::Validate(commanderProfileId, bio, tags);

    const Arguments arguments = Arguments()
                                    .With("commanderProfileId", commanderProfileId)
                                    .With("bio", bio)
                                    .With("tags", tags)
                                    .With("selectedPrestigeTitleIds", selectedPrestigeTitleIds)
                                    .With("showFounderBadge", showFounderBadge);
    const PlayerProfileData saved = co_await SaveAsync("SavePlayerProfile", arguments);
    displayName_ = profile_.DisplayName;
    co_return saved;
}

Task<AccountDeletionResultData> ZentaraPlayerProfileService::DeleteOwnAccountAsync() {
    const auto result = co_await Call<AccountDeletionResultData>("DeleteOwnPlayerAccount", Arguments());
    if (!result.SharedDataVerifiedDeleted || !result.AuthenticationDeleted)
        throw std::runtime_error("Account deletion was not verified by the server.");
    co_return result;
}

Task<PlayerProfileData> ZentaraPlayerProfileService::GetProfileAsync(std::string playerId) {
    co_await InitializeAsync();
    if (core::IsBlank(playerId))
        throw std::invalid_argument("Player ID is required.");
    co_return co_await GetProfileInternalAsync(playerId);
}

Task<std::optional<PlayerProfileData>> ZentaraPlayerProfileService::FindAdminPlayerAsync(std::string query) {
    const auto found = co_await Call<std::optional<PlayerProfileData>>("FindAdminPlayer",
                                                                       Arguments().With("query", core::Trim(query)));
    if (!found)
        co_return std::nullopt;
    co_return Normalize(*found, found->PlayerId);
}

Task<AccountStatus> ZentaraPlayerProfileService::GetAdminAccountStatusAsync(std::string playerId) {
    return Call<AccountStatus>("GetAdminPlayerAccountStatus", Target(playerId));
}

Task<AccountStatus> ZentaraPlayerProfileService::SetModeratorAsync(std::string playerId, bool enabled) {
    return Call<AccountStatus>("SetAdminPlayerModerator", Target(playerId).With("enabled", enabled));
}

Task<AccountStatus> ZentaraPlayerProfileService::SetBanAsync(std::string playerId, int banDays) {
    return Call<AccountStatus>("SetAdminPlayerBan", Target(playerId).With("banDays", banDays));
}

Task<AccountStatus> ZentaraPlayerProfileService::SetRewardAsync(std::string playerId, std::string rewardId,
                                                                bool enabled) {
    return Call<AccountStatus>("SetAdminPlayerReward",
                               Target(playerId).With("rewardId", rewardId).With("enabled", enabled));
}

Task<AdminPlayerAccountPageData> ZentaraPlayerProfileService::GetAdminPlayerAccountsAsync(std::string query,
                                                                                          int pageIndex, int pageSize) {
    const Arguments arguments = Arguments()
                                    .With("query", core::Trim(query))
                                    .With("pageIndex", std::max(0, pageIndex))
                                    .With("pageSize", std::max(1, pageSize));
    return Call<AdminPlayerAccountPageData>("GetAdminPlayerAccounts", arguments);
}

Task<> ZentaraPlayerProfileService::DeleteAdminAccountAsync(std::string playerId) {
    return Call<void>("DeleteAdminPlayerAccount", Target(playerId));
}

Task<KickstarterCreditsData> ZentaraPlayerProfileService::GetKickstarterCreditsAsync() {
    return Call<KickstarterCreditsData>("GetKickstarterCredits", Arguments());
}

Task<KickstarterCreditsData> ZentaraPlayerProfileService::SaveKickstarterCreditsAsync(std::vector<std::string> names) {
    return Call<KickstarterCreditsData>("SetKickstarterCredits", Arguments().With("names", names));
}

} // namespace zentara::services
