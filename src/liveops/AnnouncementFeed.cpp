/*
 * Polls the server for announcements, queues the unseen ones and puts one at a time on show, while
 * tracking whether maintenance blocks play. Each fetched feed goes through ApplyAnnouncementFeed,
 * which updates the state first and then calls the hooks. Poll and confirmation share one busy
 * flag, and isPlayerIdle must be set before an announcement is queued or the login can continue.
 */
#include "liveops/AnnouncementFeed.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "core/Text.h"
#include "services/ZentaraAnnouncementService.h"

#include <algorithm>

namespace zentara::liveops {
namespace {

bool Lists(const auto& announcements, const std::string& id) {
    return std::any_of(announcements.begin(), announcements.end(), [&](const auto& other) { return other.Id == id; });
}

} // namespace

void AnnouncementFeed::Start() {
    // Set before the fetch, because a feed that arrives at once finishes the login only if this is
    // already true.
    profileInitializationComplete_ = true;
    tasks_.Spawn(RefreshAnnouncementsAsync());
}

void AnnouncementFeed::Update() {
    if (profileInitializationComplete_ && !announcementBusy_ && IsPollDue())
        tasks_.Spawn(RefreshAnnouncementsAsync());
    ShowNextAnnouncement();
}

bool AnnouncementFeed::BlockGameplayIfMaintenance() {
    // Read before a refresh is spawned: the answer is the state known at the call, and a fetched
    // feed counts for later calls.
    const bool blocked = gameplayBlocked_;
    if (!announcementsInitialized_ || IsPollDue())
        tasks_.Spawn(RefreshAnnouncementsAsync());
    if (blocked)
        ShowBlockingMaintenance();
    return blocked;
}

void AnnouncementFeed::ConfirmAndCloseAnnouncement() {
    if (currentAnnouncement_ && !announcementBusy_)
        tasks_.Spawn(ConfirmAsync(currentAnnouncement_->Id, showCount_));
}

bool AnnouncementFeed::IsPollDue() const {
    return clock_.UnscaledTime() >= nextAnnouncementPollAt_;
}

Task<> AnnouncementFeed::RefreshAnnouncementsAsync() {
    if (announcementBusy_)
        co_return;
    // Busy before the fetch begins: the sign-in it may begin can at once finish the start-up, which asks again.
    announcementBusy_ = true;
    try {
        const protocol::ZentaraAnnouncementFeed feed = co_await WhileBusy(service_.RefreshAsync());
        refreshFailures_.Succeeded();
        ApplyAnnouncementFeed(feed);
    } catch (const std::exception& error) {
        refreshFailures_.Failed(error);
    }
    // Set after a failure too, so a failed fetch also waits: one that ends at 100 s is repeated
    // from 130 s on.
    nextAnnouncementPollAt_ = clock_.UnscaledTime() + PollSeconds;
}

Task<> AnnouncementFeed::ConfirmAsync(std::string id, int confirmedShow) {
    try {
        co_await WhileBusy(service_.ConfirmAsync(id));
    } catch (const std::exception& error) {
        Log::Warning("[ANNOUNCEMENTS] Confirmation failed: {}", error.what());
    }
    // Whatever was put on show meanwhile, even the same notice again, stays.
    if (currentAnnouncement_ && showCount_ == confirmedShow)
        currentAnnouncement_.reset();
    ShowNextAnnouncement();
}

void AnnouncementFeed::ApplyAnnouncementFeed(const protocol::ZentaraAnnouncementFeed& feed) {
    const bool blockStarts = feed.GameplayBlocked && !gameplayBlocked_;
    const bool blockEnds = !feed.GameplayBlocked && gameplayBlocked_;
    gameplayBlocked_ = feed.GameplayBlocked;
    blockingMaintenance_ = feed.BlockingMaintenance;
    announcementsInitialized_ = true;
    // Set before the hooks run, so a hook that asks about maintenance does not find the poll still
    // due.
    nextAnnouncementPollAt_ = clock_.UnscaledTime() + PollSeconds;

    if (currentAnnouncement_ && !Lists(feed.Announcements, currentAnnouncement_->Id))
        currentAnnouncement_.reset();
    QueueUnseen(feed.Announcements);
    if (blockStarts) {
        if (hooks.onBlockStarted)
            hooks.onBlockStarted();
        ShowBlockingMaintenance();
    }
    if (blockEnds && hooks.onBlockEnded)
        hooks.onBlockEnded();
    ShowNextAnnouncement();
    ContinueLoginAfterAnnouncementCheck();
}

void AnnouncementFeed::QueueUnseen(const std::vector<Announcement>& announcements) {
    // Rebuilt from each feed, so withdrawn announcements leave the queue. With A already shown, a
    // feed of A, B, B queues just one B.
    pendingAnnouncements_.clear();
    for (const Announcement& announcement : announcements) {
        const std::string& id = announcement.Id;
        if (!core::IsBlank(id) && !shownAnnouncementIds_.contains(id) && !Lists(pendingAnnouncements_, id))
            pendingAnnouncements_.push_back(announcement);
    }
}

void AnnouncementFeed::ShowNextAnnouncement() {
    if (!currentAnnouncement_ && !pendingAnnouncements_.empty() && hooks.isPlayerIdle())
        Show(pendingAnnouncements_.front());
}

void AnnouncementFeed::ShowBlockingMaintenance() {
    if (blockingMaintenance_)
        Show(*blockingMaintenance_);
}

// Takes a copy, since the caller passes the front of the very queue that erase_if shortens here.
void AnnouncementFeed::Show(Announcement announcement) {
    std::erase_if(pendingAnnouncements_, [&](const Announcement& queued) { return queued.Id == announcement.Id; });
    shownAnnouncementIds_.insert(announcement.Id);
    currentAnnouncement_ = std::move(announcement);
    ++showCount_;
}

void AnnouncementFeed::ContinueLoginAfterAnnouncementCheck() {
    if (loginContinuationCompleted_ || gameplayBlocked_ || !profileInitializationComplete_)
        return;
    // Spent even if the player is not idle now; the login is then not continued later.
    loginContinuationCompleted_ = true;
    if (hooks.isPlayerIdle())
        hooks.continueLogin();
}

} // namespace zentara::liveops
