#pragma once

#include "core/RepeatedFailureLog.h"
#include "core/ScopeExit.h"
#include "core/Task.h"
#include "protocol/Announcement.h"

#include <deque>
#include <functional>
#include <set>

namespace zentara::core {
class Clock;
}
namespace zentara::services {
class ZentaraAnnouncementService;
}

namespace zentara::liveops {

/// What the server has to tell the player: polls it, shows each announcement once a run, and keeps the maintenance
/// block. The first feed that does not block also finishes the login.
class AnnouncementFeed {
public:
    using Announcement = protocol::ZentaraAnnouncement;

    static constexpr double PollSeconds = 30;

    struct Hooks {
        /// On the main menu, with no chat, match setup or online play going on.
        std::function<bool()> isPlayerIdle;
        std::function<void()> onBlockStarted;
        std::function<void()> onBlockEnded;
        /// Called at most once, and only for an idle player.
        std::function<void()> continueLogin;
    };

    AnnouncementFeed(services::ZentaraAnnouncementService& service, const core::Clock& clock)
        : service_(service), clock_(clock) {}

    /// For the end of the profile's start-up: fetches the first feed and begins to poll.
    void Start();
    bool IsStarted() const { return profileInitializationComplete_; }
    /// Each frame.
    void Update();

    /// True when a match must not start; the notice is then on show.
    bool BlockGameplayIfMaintenance();
    bool GameplayBlockedByMaintenance() const { return gameplayBlocked_; }

    const std::optional<Announcement>& CurrentAnnouncement() const { return currentAnnouncement_; }
    /// Goes up whenever an announcement is put on show, even the same again.
    int ShowCount() const { return showCount_; }
    void ConfirmAndCloseAnnouncement();

    /// One flag for the poll, the confirmation and the administrators' requests.
    bool IsBusy() const { return announcementBusy_; }
    /// Holds that flag for as long as the request runs.
    template <class Value>
    Task<Value> WhileBusy(Task<Value> request) {
        announcementBusy_ = true;
        const core::ScopeExit release([this] { announcementBusy_ = false; });
        co_return co_await request;
    }

    Hooks hooks;

private:
    bool IsPollDue() const;
    Task<> RefreshAnnouncementsAsync();
    Task<> ConfirmAsync(std::string id, int confirmedShow);
    void ApplyAnnouncementFeed(const protocol::ZentaraAnnouncementFeed& feed);
    void QueueUnseen(const std::vector<Announcement>& announcements);
    void ShowNextAnnouncement();
    void ShowBlockingMaintenance();
    void Show(Announcement announcement);
    void ContinueLoginAfterAnnouncementCheck();

    services::ZentaraAnnouncementService& service_;
    const core::Clock& clock_;

    std::deque<Announcement> pendingAnnouncements_;
    std::set<std::string> shownAnnouncementIds_;
    std::optional<Announcement> currentAnnouncement_;
    std::optional<Announcement> blockingMaintenance_;
    int showCount_ = 0;
    bool announcementBusy_ = false;
    bool announcementsInitialized_ = false;
    bool profileInitializationComplete_ = false;
    bool loginContinuationCompleted_ = false;
    bool gameplayBlocked_ = false;
    double nextAnnouncementPollAt_ = 0;
    core::RepeatedFailureLog refreshFailures_{"[ANNOUNCEMENTS] Refresh failed"};
    core::TaskScope tasks_;
};

} // namespace zentara::liveops
