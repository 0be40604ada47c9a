#pragma once

#include "services/IPlayerProfileService.h"
#include "ui/RequestSlot.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentara::core {
class Clock;
}

namespace zentara::social {

class OwnAccount;
struct ProfileHooks;

using protocol::PlayerProfileData;
using AccountStatus = services::IPlayerProfileService::AccountStatus;

/// The player whom the profile popup shows, and every request about them. One request runs at a time, and its answer
/// never lands on another player or a closed popup.
class ViewedPlayer {
public:
    using Callback = std::function<void()>;

    ViewedPlayer(services::IPlayerProfileService& profiles, OwnAccount& account, const ProfileHooks& hooks,
                 const core::Clock& clock)
        : profiles_(profiles), account_(account), hooks_(hooks), clock_(clock) {}

    void Load(std::string playerId, Callback onLoaded);
    void Show(PlayerProfileData profile, AccountStatus status);
    void Clear();

    bool IsShown() const { return shown_; }
    /// Until it is loaded, an empty profile with the player's id.
    const PlayerProfileData& Profile() const { return profile_; }
    /// The account as the server shows it to the signed-in player; none without the right to know.
    const AccountStatus& AdminStatus() const { return adminStatus_; }
    bool IsOwn() const;
    /// The own profile, really loaded: saving the empty stand-in would wipe the stored one.
    bool CanEdit() const { return loaded_ && IsOwn(); }
    bool IsBanned() const;

    bool IsLoading() const { return IsDoing(Activity::Loading); }
    bool IsSaving() const { return IsDoing(Activity::Saving); }
    bool IsAdminBusy() const { return IsDoing(Activity::Administering); }
    bool IsAccountBusy() const { return accountBusy_; }

    std::string Message() const { return request_.Status(); }
    void SetMessage(core::TextPair message) { request_.SetStatus(std::move(message)); }

    // The own profile.

    void SavePlayerProfile(std::string commanderId, std::string bio, std::vector<std::string> tags, Callback onSaved);
    void SavePrestigeTitles(std::vector<std::string> awardIds, Callback onSaved);
    void SaveFounderVisibility(bool visible);

    // The own account.

    void SignInExistingAccount();
    void LinkSuperadminAccess();
    void DeleteOwnPlayerAccount();

    // Another player's account.

    void SetViewedPlayerBan(int banDays);
    void SetViewedPlayerModerator(bool enabled);
    /// `rewardName` is what the status line calls it.
    void SetViewedPlayerReward(std::string rewardId, const std::string& rewardName, bool enabled);
    void DeleteViewedPlayerAccount(Callback onDeleted);

private:
    enum class Activity { Loading, Saving, Administering };

    /// What a request says while it runs and when it has ended.
    struct Texts {
        core::TextPair working{};
        core::TextPair done{};
        core::TextPair failure{};
        std::string logPrefix{};
    };

    bool IsDoing(Activity activity) const { return request_.IsBusy() && activity_ == activity; }
    bool Shows(std::string_view playerId) const { return shown_ && profile_.PlayerId == playerId; }
    void Run(Activity activity, const std::function<Task<>()>& start, Texts texts, Callback onDone = {});
    void Save(const PlayerProfileData& changed, Texts texts, Callback onSaved);
    void Apply(PlayerProfileData profile);

    Task<> LoadAsync(std::string playerId);
    Task<> SaveAsync(PlayerProfileData changed);
    Task<AccountStatus> TryGetStatusAsync(std::string playerId);
    Task<> ApplyStatusAsync(std::string playerId, Task<AccountStatus> answer);
    Task<> SetRewardAsync(std::string playerId, std::string rewardId, bool enabled);
    Task<> SignInAsync();
    Task<> RunInBrowserAsync(Task<> action, Texts texts);

    services::IPlayerProfileService& profiles_;
    OwnAccount& account_;
    const ProfileHooks& hooks_;
    const core::Clock& clock_;

    bool shown_ = false;
    bool loaded_ = false;
    PlayerProfileData profile_;
    AccountStatus adminStatus_;
    Activity activity_ = Activity::Loading;
    bool accountBusy_ = false;
    ui::RequestSlot request_;
    core::TaskScope tasks_;
};

} // namespace zentara::social
