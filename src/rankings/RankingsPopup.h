#pragma once

#include "online/OnlinePlay.h"
#include "ui/Screen.h"

#include <memory>

namespace zentara::assets {
class Pictures;
}
namespace zentara::core {
class Clock;
}
namespace zentara::services {
class AllianceDataSource;
class IPlayerProfileService;
class IRankingService;
} // namespace zentara::services
namespace zentara::social {
struct OwnPlayer;
class PlayerProfilePopup;
} // namespace zentara::social

namespace zentara::rankings {

class RankingsTab;

/// The window with the player rankings and the alliances. It hosts the profile popup.
class RankingsPopup final : public ui::Popup, public online::ChallengeSource {
public:
    struct Needs {
        services::IRankingService& rankings;
        services::AllianceDataSource& alliances;
        services::IPlayerProfileService& profile;
        social::OwnPlayer& own;
        social::PlayerProfilePopup& profilePopup;
        const assets::Pictures& pictures;
        const core::Clock& clock;
    };

    explicit RankingsPopup(const Needs& needs);
    ~RankingsPopup() override;

    /// On the first page of the live gold league.
    void OpenRankingsPopup();
    /// On the player rankings as they were left.
    void Reopen();
    /// A profile on show stays, for the way back from the army designer.
    void Close();

    /// For when the standings or the signed-in player may have changed. Loads only while the popup is open.
    void RefreshRankingView();
    void UpdateCachedFounderVisibility(std::string_view playerId, bool visible);

    bool IsOpen() const override;
    void UpdateInput(ui::Input& input) override;
    void OnTextInput(char32_t character) override;
    void OnEscape() override;
    void Draw(ui::Gui& gui) override;

    void CloseForChallenge() override;
    void ShowChallengeRefusal(const std::string& message) override;

    // The game sets these.
    std::function<void(const services::PlayerRankingEntry&)> startDirectChallenge;
    std::function<void()> openDiscordInvite;

private:
    struct Content;

    /// The profile or a dialog of the tab, whichever lies on top; null when neither is open.
    ui::Popup* TopWindow() const;
    bool ShowsAlliances() const;
    bool FollowsDiscordLink() const;
    void ShowTab(RankingsTab& tab);
    void OpenRankingAllianceProfile(const services::PlayerRankingEntry& entry);
    void ForgetPreviousPlayer();
    void DrawHeading(ui::Gui& gui) const;
    void DrawRankingsAllianceTabs(ui::Gui& gui) const;
    void DrawDiscordLink(ui::Gui& gui) const;

    Needs needs_;
    std::unique_ptr<Content> content_;
    RankingsTab* tab_;
    /// Whose alliance the content knows.
    std::string playerId_;
};

} // namespace zentara::rankings
