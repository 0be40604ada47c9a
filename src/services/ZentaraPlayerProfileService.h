#pragma once

#include "services/IPlayerProfileService.h"
#include "services/SingleFlight.h"

namespace zentara::core {
class Clock;
class JsonObject;
} // namespace zentara::core

namespace zentara::net {
class Authentication;
class RemoteFunctions;
} // namespace zentara::net

namespace zentara::services {

class ZentaraNimboServices;

class ZentaraPlayerProfileService final : public IPlayerProfileService {
public:
    ZentaraPlayerProfileService(ZentaraNimboServices& nimbo, net::Authentication& authentication,
                                net::RemoteFunctions& remote, const core::Clock& clock);

    /// Makes this client as new, for whoever is signed in now.
    void Reset();

    const std::string& PlayerId() const override { return playerId_; }
    const std::string& DisplayName() const override { return displayName_; }
    bool NeedsProfileSetup() const override;
    bool NeedsAgeSetup() const override;
    bool IsChatAgeEligible() const override;
    const PlayerProfileData& Profile() const override { return profile_; }

    Task<> InitializeAsync() override;

    Task<> SaveDisplayNameAsync(std::string displayName) override;
    Task<> SaveBirthMonthYearAsync(int birthMonth, int birthYear) override;
    Task<PlayerProfileData> SaveArmyColorsAsync(const protocol::ArmyColorSchemeData& scheme) override;
    Task<PlayerProfileData> SaveProfileAsync(std::string commanderProfileId, std::string bio,
                                             std::vector<std::string> tags,
                                             std::vector<std::string> selectedPrestigeTitleIds,
                                             bool showFounderBadge) override;
    Task<protocol::AccountDeletionResultData> DeleteOwnAccountAsync() override;
    Task<PlayerProfileData> GetProfileAsync(std::string playerId) override;

    Task<std::optional<PlayerProfileData>> FindAdminPlayerAsync(std::string query) override;
    Task<AccountStatus> GetAdminAccountStatusAsync(std::string playerId) override;
    Task<AccountStatus> SetModeratorAsync(std::string playerId, bool enabled) override;
    Task<AccountStatus> SetBanAsync(std::string playerId, int banDays) override;
    Task<AccountStatus> SetRewardAsync(std::string playerId, std::string rewardId, bool enabled) override;
    Task<protocol::AdminPlayerAccountPageData> GetAdminPlayerAccountsAsync(std::string query, int pageIndex,
                                                                           int pageSize) override;
    Task<> DeleteAdminAccountAsync(std::string playerId) override;

    Task<protocol::KickstarterCreditsData> GetKickstarterCreditsAsync() override;
    Task<protocol::KickstarterCreditsData> SaveKickstarterCreditsAsync(std::vector<std::string> names) override;

private:
    Task<> InitializeInternalAsync();
    Task<PlayerProfileData> GetProfileInternalAsync(std::string playerId);
    Task<> ClaimLoadedDisplayNameAsync();
    Task<> SynchronizePlayerNameAsync(std::string name);
    Task<PlayerProfileData> SaveAsync(std::string function, core::JsonObject arguments);
    void HoldDisplayName(const std::string& name);

    template <class Result>
    Task<Result> Call(std::string function, core::JsonObject arguments);

    ZentaraNimboServices& nimbo_;
    net::Authentication& authentication_;
    net::RemoteFunctions& remote_;
    const core::Clock& clock_;
    std::string playerId_;
    std::string displayName_;
    PlayerProfileData profile_;
    SingleFlight<> initializationTask_;
};

} // namespace zentara::services
