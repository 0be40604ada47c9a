#pragma once

#include "liveops/ProfileHost.h"
#include "protocol/AccountAdministration.h"
#include "ui/RequestSlot.h"

namespace zentara::core {
class Clock;
}
namespace zentara::services {
class IPlayerProfileService;
}

namespace zentara::liveops {

// The cells of a row.
std::string ShortAccountId(std::string_view playerId);
std::string FormatAccountLastSeen(UtcTime lastSeen, UtcTime now);
std::string FormatAccountStatus(const protocol::AdminPlayerAccountListEntryData& account, UtcTime now);

/// Pages through the players' accounts. What can be done to one is in its profile popup.
class AccountManagement final : public ProfileHost {
public:
    AccountManagement(ui::Navigation& navigation, services::IPlayerProfileService& profiles,
                      social::PlayerProfilePopup& profile, const core::Clock& clock);

    void Open();
    /// The account may have changed, so the page is loaded again if this screen is on show.
    void OnProfileClosed();

private:
    void UpdateTool(const ui::Input& input) override;
    void DrawTool(ui::Gui& gui) override;

    void UpdateLoadButtons(const ui::Input& input);
    void RefreshAccountManagement(int pageIndex);
    std::size_t RowCount() const;
    bool HasPreviousPage() const { return page_.PageIndex > 0; }
    bool HasNextPage() const;
    void DrawRows(ui::Gui& gui) const;
    void DrawPageControls(ui::Gui& gui) const;

    services::IPlayerProfileService& profiles_;
    const core::Clock& clock_;
    protocol::AdminPlayerAccountPageData page_;
    ui::RequestSlot request_;
};

} // namespace zentara::liveops
