/*
 * Shows administrators a searchable, paged list of player accounts and opens a chosen one in the
 * profile popup. Opening the screen, searching, paging, refreshing and closing the popup all lead
 * to RefreshAccountManagement, which asks the profile service for one page and stores the answer
 * in page_. Drawing, hit-testing and the paging checks read that stored page, so the page number
 * on show is the one that was answered, not the one asked for. The request slot admits one load at
 * a time. The cell formatters take the current time as an argument and touch no screen state.
 */
#include "liveops/AccountManagement.h"

#include "core/Text.h"
#include "liveops/AdminLook.h"
#include "social/PlayerProfilePopup.h"
#include "ui/Gui.h"
#include "ui/Input.h"

#include <algorithm>

namespace zentara::liveops {
namespace {

constexpr Rect AccountManagementSearchRect{150, 180, 700, 48};
constexpr Rect AccountManagementSearchButtonRect{870, 180, 120, 48};
constexpr Rect AccountManagementRefreshButtonRect{1010, 180, 120, 48};
constexpr Rect AccountManagementPreviousRect{445, 570, 55, 44};
constexpr Rect AccountManagementNextRect{780, 570, 55, 44};
constexpr Rect AccountManagementBackRect{490, 625, 300, 48};

constexpr int AccountManagementPageSize = 6;
constexpr float ArrowSize = 30; ///< "‹" and "›" are tiny at the size of a caption.
constexpr double SecondsPerHour = 3600;
constexpr double SecondsPerDay = 24 * SecondsPerHour;

// Both the hit test in UpdateTool and the drawing in DrawRows take a row's position from here, so
// they cannot drift apart. Row 2 starts at 286 + 88 = 374; the 44 pitch leaves 8 between buttons
// 36 high.
constexpr Rect AccountManagementOpenRect(std::size_t row) {
    return {1010, 286 + 44 * static_cast<float>(row), 120, 36};
}

} // namespace

// Lengths are UTF-16 units while substr needs bytes, hence ByteOffset. An id of 36 units keeps its
// first 8 and those from unit 28 on, 17 with the ellipsis; one of 20 is returned whole.
std::string ShortAccountId(std::string_view playerId) {
    constexpr int LongestWhole = 20;
    constexpr int EndLength = 8;
    const int length = core::Utf16Length(playerId);
    if (length <= LongestWhole)
        return std::string(playerId);
    return fmt::format("{}…{}", core::Truncate(playerId, EndLength),
                       playerId.substr(core::ByteOffset(playerId, length - EndLength)));
}

// Rounds down to whole days, else whole hours: 90000 seconds give 1 day, 7200 give 2 hours. A time
// slightly in the future yields negative seconds and lands in the last case.
std::string FormatAccountLastSeen(UtcTime lastSeen, UtcTime now) {
    if (!lastSeen.IsSet())
        return T("Unbekannt", "Unknown");
    const double seconds = now.SecondsSince(lastSeen);
    if (seconds >= SecondsPerDay)
        return T("vor {} T.", "{} d ago", core::FloorToInt(seconds / SecondsPerDay));
    if (seconds >= SecondsPerHour)
        return T("vor {} Std.", "{} h ago", core::FloorToInt(seconds / SecondsPerHour));
    return T("vor < 1 Std.", "< 1 h ago");
}

// The first match wins: protection hides a pending deletion, and a pending deletion hides a ban.
std::string FormatAccountStatus(const protocol::AdminPlayerAccountListEntryData& account, UtcTime now) {
    if (account.IsSuperAdministrator || account.ExemptFromAutomaticCleanup)
        return T("GESCHÜTZT", "PROTECTED");
    if (account.DeletionDueAtUtc) {
        // Rounded up, so 36 hours left read as 2 days and a single hour as 1. Zero or less means
        // the moment has come.
        const int days = core::CeilToInt(account.DeletionDueAtUtc->SecondsSince(now) / SecondsPerDay);
        return days <= 0 ? T("LÖSCHUNG FÄLLIG", "DELETION DUE") : T("LÖSCHUNG IN {} T.", "DELETE IN {} D", days);
    }
    return account.IsPermanentlyBanned || account.BanExpiresAtUtc > now ? T("GESPERRT", "BANNED")
                                                                        : T("AKTIV", "ACTIVE");
}

// navigation_, profile_ and search_ belong to the base class, which is given the place of the
// search field here.
AccountManagement::AccountManagement(ui::Navigation& navigation, services::IPlayerProfileService& profiles,
                                     social::PlayerProfilePopup& profile, const core::Clock& clock)
    : ProfileHost(navigation, profile, AccountManagementSearchRect), profiles_(profiles), clock_(clock) {}

void AccountManagement::Open() {
    navigation_.Show(ui::ScreenMode::AccountManagement);
    // Old rows go before the new load, so a failed load leaves an empty list. The search text must
    // be cleared before the refresh, which reads it.
    page_ = {};
    request_.SetStatus({});
    search_.SetText({});
    search_.Focus();
    RefreshAccountManagement(0);
}

void AccountManagement::OnProfileClosed() {
    if (navigation_.IsShowing(ui::ScreenMode::AccountManagement))
        RefreshAccountManagement(page_.PageIndex);
}

void AccountManagement::UpdateTool(const ui::Input& input) {
    UpdateLoadButtons(input);
    for (std::size_t row = 0; row < RowCount(); ++row)
        if (input.Pressed(AccountManagementOpenRect(row)))
            profile_.Open(page_.Accounts[row].PlayerId);
    if (input.Pressed(AccountManagementBackRect))
        Leave();
}

void AccountManagement::UpdateLoadButtons(const ui::Input& input) {
    // A search starts at page 0, because the current index may lie beyond the end of the new
    // result.
    if (input.EnterPressed() || input.Pressed(AccountManagementSearchButtonRect))
        RefreshAccountManagement(0);
    else if (input.Pressed(AccountManagementRefreshButtonRect))
        RefreshAccountManagement(page_.PageIndex);
    else if (input.Pressed(AccountManagementPreviousRect) && HasPreviousPage())
        RefreshAccountManagement(page_.PageIndex - 1);
    else if (input.Pressed(AccountManagementNextRect) && HasNextPage())
        RefreshAccountManagement(page_.PageIndex + 1);
}

// A call during a running load is dropped, not queued. The search text is read at the time of the
// call. page_ changes only on success, so a failed refresh keeps the rows already there.
void AccountManagement::RefreshAccountManagement(int pageIndex) {
    if (request_.IsBusy())
        return;
    request_.Run(
        profiles_.GetAdminPlayerAccountsAsync(core::Trim(search_.Text()), pageIndex, AccountManagementPageSize),
        {.working = core::TextPair("Konten werden geladen …", "Loading accounts …"),
         .failure = core::TextPair("Konten konnten nicht geladen werden.", "Could not load accounts."),
         .logPrefix = "[ACCOUNT MANAGEMENT] Load failed: "},
        [this](protocol::AdminPlayerAccountPageData page) {
            page_ = std::move(page);
            // Tests the total rather than the rows, so an empty page past the end is not reported
            // as a search without matches.
            if (page_.TotalCount == 0)
                request_.SetStatus(core::TextPair("Keine passenden Konten gefunden.", "No matching accounts found."));
        });
}

// Caps the rows at what the layout holds, even if more arrive: a seventh would start at 550, on
// top of the status line.
std::size_t AccountManagement::RowCount() const {
    return std::min<std::size_t>(page_.Accounts.size(), AccountManagementPageSize);
}

// PageIndex counts from 0: of 3 pages, index 2 is the last, since 3 < 3 fails. The saturating sum
// keeps an extreme index from overflowing.
bool AccountManagement::HasNextPage() const {
    return core::SaturatingAdd(page_.PageIndex, 1) < page_.TotalPages;
}

void AccountManagement::DrawTool(ui::Gui& gui) {
    DrawBrandedWindow(gui, T("KONTOVERWALTUNG", "ACCOUNT MANAGEMENT"));
    DrawSearch(gui, AccountManagementSearchButtonRect, request_.IsBusy());
    gui.Button(AccountManagementRefreshButtonRect, T("NEU LADEN", "REFRESH"), ui::DifficultyButtonStyle,
               !request_.IsBusy());
    DrawRows(gui);
    DrawStatus(gui, {150, 540, 980, 28}, request_, ui::RankingMutedStyle);
    DrawPageControls(gui);
    gui.Button(AccountManagementBackRect, BackCaption.Text());
}

void AccountManagement::DrawRows(ui::Gui& gui) const {
    gui.Label({160, 247, 170, 28}, T("SPIELER", "PLAYER"), ui::RankingHeaderStyle);
    gui.Label({335, 247, 245, 28}, "NIMBO UID", ui::RankingHeaderStyle);
    gui.Label({585, 247, 180, 28}, T("ZULETZT ONLINE", "LAST ONLINE"), ui::RankingHeaderStyle);
    gui.Label({770, 247, 230, 28}, "STATUS", ui::RankingHeaderStyle);

    // Read once, so the whole table is measured against the same moment.
    const UtcTime now = clock_.UtcNow();
    for (std::size_t row = 0; row < RowCount(); ++row) {
        const protocol::AdminPlayerAccountListEntryData& account = page_.Accounts[row];
        const std::string name =
            core::IsBlank(account.DisplayName) ? T("(ohne Namen)", "(unnamed)") : account.DisplayName;
        const float y = AccountManagementOpenRect(row).y;
        gui.DrawSolidRect({150, y - 2, 980, 40}, row % 2 == 0 ? Rgb(9, 31, 47, 235) : Rgb(6, 24, 38, 235));
        gui.Label({160, y + 3, 165, 28}, name, ui::RankingRowStyle);
        gui.Label({335, y + 3, 240, 28}, ShortAccountId(account.PlayerId), ui::RankingMutedStyle);
        gui.Label({585, y + 1, 180, 32}, FormatAccountLastSeen(account.LastSeenAtUtc, now), ui::RankingMutedStyle);
        gui.Label({770, y + 1, 230, 32}, FormatAccountStatus(account, now), ui::RankingMutedStyle);
        gui.Button(AccountManagementOpenRect(row), T("ÖFFNEN", "OPEN"), ui::DifficultySelectedStyle);
    }
}

void AccountManagement::DrawPageControls(ui::Gui& gui) const {
    gui.Label({510, 575, 260, 35},
              T("SEITE {} / {} · {} KONTEN", "PAGE {} / {} · {} ACCOUNTS", core::SaturatingAdd(page_.PageIndex, 1),
                std::max(1, page_.TotalPages), page_.TotalCount),
              ui::PopupChoiceStyle.Wrapped(false));
    // Held to the end of the function, so it covers both arrows while a load runs.
    const auto enabled = gui.EnabledIf(!request_.IsBusy());
    const ui::Style arrowStyle = ui::DifficultyButtonStyle.WithSize(ArrowSize);
    gui.Button(AccountManagementPreviousRect, "‹", arrowStyle, HasPreviousPage());
    gui.Button(AccountManagementNextRect, "›", arrowStyle, HasNextPage());
}

} // namespace zentara::liveops
