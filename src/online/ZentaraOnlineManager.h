#pragma once

#include "match/MatchLinks.h"
#include "online/OnlinePlay.h"

#include <memory>
#include <string>
#include <vector>

namespace zentara::arena {
class ArenaPeerLink;
class ArenaPeerReceiver;
} // namespace zentara::arena

namespace zentara::assets {
class ArmyColors;
}

namespace zentara::board {
class MatchSetupPopup;
}

namespace zentara::core {
class Clock;
class SeededRandom;
class Scheduler;
} // namespace zentara::core

namespace zentara::match {
struct Match;
}

namespace zentara::services {
struct Services;
}

namespace zentara::ui {
class Navigation;
class Popup;
} // namespace zentara::ui

namespace zentara::online {

struct OnlineJobs;
class OnlineOverlays;

/// What online play is built on.
struct OnlineNeeds {
    match::Match& match;
    arena::ArenaPeerReceiver& arena;
    board::MatchSetupPopup& localMatchSetup;
    assets::ArmyColors& armyColors;
    services::Services& services;
    ui::Navigation& navigation;
    core::Scheduler& scheduler;
    const core::Clock& clock;
    core::SeededRandom& random; ///< Online play branches a source of its own off it.
};

/// Online play as the rest of the game sees it. It only hands things on to its jobs (see OnlineJobs).
/// The host plays P1 and is the sole authority over the match; the guest plays P2.
class ZentaraOnlineManager final : public OnlinePlay, public match::OnlineLink {
public:
    /// "-onlineFlow" among the arguments makes the first frame go online.
    ZentaraOnlineManager(const OnlineNeeds& needs, const std::vector<std::string>& arguments);
    ~ZentaraOnlineManager() override;

    OnlineHooks hooks;

    /// Once a frame, whatever is shown.
    void Update();

    void OpenOnlinePopup();
    ui::Popup& Popup();
    ui::Popup& IncomingChallenge();
    OnlineOverlays& Overlays();
    arena::ArenaPeerLink& ArenaLink();

    /// For tests and tools.
    OnlineJobs& Jobs() { return *jobs_; }

    bool IsIdle() const override;
    bool IsOnlinePopupOpen() const override;
    void StartDirectChallenge(const services::PlayerRankingEntry& target) override;
    void StartAdminQuickMatchTest(std::optional<missions::CustomMapDefinition> map) override;
    void ApplyMaintenanceBlock() override;
    void LiftMaintenanceBlock() override;

    bool IsHost() const override;
    bool IsClientOnly() const override;
    bool HasMatchStarted() const override;
    rules::MatchActionResult SubmitAction(const rules::MatchAction& action) override;
    void PublishAuthoritativeResult(rules::MatchActionResult& result) override;
    void LeaveOnlineSession() override;
    void ReportOnlineMatchResult(int winnerPlayerNumber) override;
    void ReportFallbackMatchResult(bool playerWon) override;

private:
    void RunCommandLineFlow();

    OnlineNeeds needs_;
    std::string commandLineOnlineFlow_;
    std::string commandLineJoinCode_;
    std::unique_ptr<OnlineJobs> jobs_;
};

} // namespace zentara::online
