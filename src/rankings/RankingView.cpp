/*
 * Runs the requests behind the player rankings as coroutines and keeps their latest rows, error
 * and notice for drawing. Changes of league, page or search end in RefreshRankingView, which
 * starts a Load or, while a request runs, only marks that another is due. Each request takes a
 * number from generation_, and one whose number is outdated leaves the state alone when it
 * finishes. Saving the name uses the same BeginRequest and EndRequest, so refreshes wait for it as
 * well. EndRequest then starts the marked load with whatever is selected by that time.
 */
#include "rankings/RankingView.h"

#include "core/DateText.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "core/Text.h"
#include "protocol/PlayerRules.h"
#include "rankings/PanelParts.h"
#include "rankings/PeriodSelector.h"
#include "services/IPlayerProfileService.h"
#include "services/IRankingService.h"
#include "social/OwnPlayer.h"

namespace zentara::rankings {

using protocol::PlayerLeague;
using protocol::RankingPeriod;

/// What was asked for when a load began.
struct RankingView::Query {
    // Held by value, because the selection can change while the load is suspended; a failure is
    // also judged by the period that was asked for.
    RankingPeriod period;
    protocol::YearMonth month;
    PlayerLeague league;
    int pageIndex;
    std::string search;
};

void RankingView::Open() {
    open_ = true;
    // The reset comes first, since a load started by ShowLeague reads the period at once.
    period_.Reset();
    ShowLeague(PlayerLeague::Gold);
}

void RankingView::Reopen() {
    open_ = true;
    // Loads only if there is neither a result nor an error, as after a close during the first
    // load. An error stays until the player asks again.
    if (shown_.kind == Kind::Nothing && error_.empty())
        RefreshRankingView();
}

void RankingView::Close() {
    open_ = false;
    ForgetRequests();
}

// The coroutines are not stopped; the raised number makes their answers outdated. The flags are
// cleared here because EndRequest returns early for an outdated request and would leave loading_
// set.
void RankingView::ForgetRequests() {
    loading_ = false;
    refreshPending_ = false;
    ++generation_;
}

void RankingView::RefreshRankingView() {
    if (!open_)
        return;
    // The mark also makes IsWanted false, so the running load's answer is dropped. Three page
    // changes during one load thus lead to a single further load, for the last page.
    if (loading_)
        refreshPending_ = true;
    else
        tasks_.Spawn(Load({period_.Period(), period_.Month(), league_, pageIndex_, core::Trim(search_)}));
}

void RankingView::ShowLeague(PlayerLeague league) {
    league_ = league;
    Search({});
}

void RankingView::ShowPage(int pageIndex) {
    pageIndex_ = pageIndex;
    RefreshRankingView();
}

void RankingView::Search(std::string text) {
    search_ = std::move(text);
    ShowPage(0);
}

std::optional<int> RankingView::FocusCurrentPlayerRank() {
    const Entry* own = OwnPlace();
    if (!own)
        return std::nullopt;
    period_.ShowCurrent();
    search_.clear();
    // Search results go at once, as their search text is gone; a league page stays until the new
    // one arrives.
    if (ShowsSearchResults())
        shown_ = {};
    league_ = own->League();
    // Place, page and row all count from zero. With a first rank of 1001, rank 1234 has place 233,
    // which is page 2, row 33.
    const int placeInLeague = own->GlobalRank - protocol::PlayerLeagueRules::GetRankRange(league_).firstRank;
    ShowPage(placeInLeague / RankingPageSize);
    return placeInLeague % RankingPageSize;
}

// Does nothing while a request runs. A first name is saved at once, an invalid or unchanged one
// only leaves a message, and a real change is handed back for the caller to confirm.
std::optional<std::string> RankingView::SaveRankingPlayerName() {
    if (loading_)
        return std::nullopt;
    std::string name;
    std::string error;
    if (!protocol::PlayerDisplayNameRules::TryValidate(own_.rankingPlayerName, name, error))
        error_ = error;
    else if (name == profile_.DisplayName())
        SetNotice(T("Der In-Game-Name ist unverändert.", "The in-game name is unchanged."));
    else if (core::IsBlank(profile_.DisplayName()))
        SaveRankingPlayerNameConfirmed(name);
    else
        return name;
    return std::nullopt;
}

void RankingView::SaveRankingPlayerNameConfirmed(std::string name) {
    tasks_.Spawn(SaveName(std::move(name)));
}

// The pointer leads into own_.currentPlayerRanking, so it must not be kept across a load, which
// replaces that value.
const RankingView::Entry* RankingView::OwnPlace() const {
    const std::optional<Entry>& own = own_.currentPlayerRanking;
    return own && own->IsPlaced() ? &*own : nullptr;
}

bool RankingView::IsDirectChallengeCandidate(const Entry& entry) const {
    const Entry* own = OwnPlace();
    if (!own || core::IsBlank(entry.PlayerId) || entry.PlayerId == profile_.PlayerId())
        return false;
    // Widened to 64 bits so that the subtraction cannot overflow. The distance matters for bots
    // alone: from rank 100, those at 95 to 99 and 101 to 105 qualify, while other players do at
    // any distance.
    const std::int64_t distance = std::abs(std::int64_t{entry.GlobalRank} - own->GlobalRank);
    return !entry.IsBot || (distance >= 1 && distance <= DirectChallengeRankRange);
}

// Patches the rows on display, so that the badge changes without a new load.
void RankingView::UpdateCachedFounderVisibility(std::string_view playerId, bool visible) {
    for (Entry& entry : shown_.page.Entries) {
        if (entry.PlayerId == playerId)
            entry.ShowFounderBadge = visible;
    }
}

void RankingView::SetNotice(std::string notice) {
    notice_ = std::move(notice);
    error_.clear();
}

std::uint64_t RankingView::BeginRequest() {
    loading_ = true;
    error_.clear();
    notice_.clear();
    return ++generation_;
}

void RankingView::EndRequest(std::uint64_t generation) {
    if (generation != generation_)
        return;
    // Has to be cleared before the refresh, which would otherwise only mark itself again. The
    // exchange clears the mark, so that it leads to one load and not to an endless chain.
    loading_ = false;
    if (std::exchange(refreshPending_, false))
        RefreshRankingView();
}

Task<> RankingView::Load(Query query) {
    const std::uint64_t generation = BeginRequest();
    try {
        co_await rankings_.InitializeAsync();
        // Fills the name field as soon as the service is ready, before the slower rows arrive;
        // Show sets it again.
        if (IsWanted(generation))
            own_.rankingPlayerName = profile_.DisplayName();
        std::optional<Entry> ownEntry = co_await rankings_.GetMyRankingAsync();
        Rows rows = co_await Fetch(query);
        if (IsWanted(generation))
            Show(std::move(rows), std::move(ownEntry));
    } catch (const std::exception& failure) {
        // An outdated load, or one with a refresh waiting, keeps its failure to itself, as the
        // next answer decides what is shown.
        if (IsWanted(generation))
            ShowLoadFailure(query, failure);
    }
    EndRequest(generation);
}

Task<RankingView::Rows> RankingView::Fetch(Query query) {
    Rows rows{.kind = Kind::Page};
    // The period is tested first, so a search text has no effect on a past month or year.
    if (query.period == RankingPeriod::Month) {
        rows.page = co_await rankings_.GetMonthlyRankingHistoryAsync(query.month.year, query.month.month);
    } else if (query.period == RankingPeriod::Year) {
        rows.page = co_await rankings_.GetYearlyRankingAsync(query.month.year);
    } else if (query.search.empty()) {
        rows.page = co_await rankings_.GetRankingPageAsync(query.league, query.pageIndex, RankingPageSize);
    } else {
        rows.kind = Kind::SearchResults;
        rows.page.Entries = co_await rankings_.SearchPlayerAsync(query.search, RankingSearchLimit);
    }
    co_return rows;
}

void RankingView::Show(Rows rows, std::optional<Entry> ownEntry) {
    shown_ = std::move(rows);
    own_.currentPlayerRanking = std::move(ownEntry);
    own_.rankingPlayerName = profile_.DisplayName();
    // The page index is taken from the answer, which may differ from the one asked for.
    if (ShowsPage())
        pageIndex_ = shown_.page.PageIndex;
    else if (!rankings_.SupportsGlobalNameSearch())
        notice_ = T("Globale Namenssuche benötigt noch einen serverseitigen Namensindex.",
                    "Global name search still requires a server-side name index.");
}

void RankingView::ShowLoadFailure(const Query& query, const std::exception& failure) {
    shown_ = {};
    own_.currentPlayerRanking.reset();
    // A past period that is not finalized is an expected answer, known only by words in the
    // failure's text. It becomes an empty page with a notice, and having a page also keeps Reopen
    // from loading again.
    if (query.period == RankingPeriod::Current ||
        !core::ContainsIgnoreCase(failure.what(), protocol::NotFinalizedWords)) {
        error_ = T("Ranking derzeit nicht verfügbar.", "Ranking is currently unavailable.");
        return Log::Warning("[RANKING] Load failed: {}", failure.what());
    }
    shown_.kind = Kind::Page;
    notice_ = query.period == RankingPeriod::Month ? T("Für diesen Monat liegt noch kein finalisiertes Ranking vor.",
                                                       "No finalized ranking is available for this month yet.")
                                                   : T("Für dieses Jahr liegt noch kein finalisiertes Ranking vor.",
                                                       "No finalized ranking is available for this year yet.");
}

Task<> RankingView::SaveName(std::string name) {
    const std::uint64_t generation = BeginRequest();
    try {
        co_await profile_.SaveDisplayNameAsync(name);
    } catch (const std::exception& failure) {
        if (generation != generation_)
            co_return;
        // A refresh that was waiting starts first, or it would wipe the reason.
        EndRequest(generation);
        ShowSaveFailure(failure);
        co_return;
    }
    if (generation != generation_)
        co_return;
    own_.rankingPlayerName = profile_.DisplayName();
    // Setting the mark makes EndRequest start one load, whether or not a refresh was waiting, so
    // that the rows are fetched again after the name change.
    refreshPending_ = true;
    EndRequest(generation);
}

void RankingView::ShowSaveFailure(const std::exception& failure) {
    if (const auto* cooldown = dynamic_cast<const services::DisplayNameCooldownException*>(&failure)) {
        const auto allowedAt = cooldown->NextChangeAllowedAtUtc();
        const std::string date = allowedAt ? core::FormatLocalDateTime(*allowedAt) : std::string(NoValue);
        notice_ = T("Der In-Game-Name kann erst am {} wieder geändert werden.",
                    "The in-game name can be changed again on {}.", date);
        // Only the cooldown puts the saved name back into the field; after the other failures the
        // typed name stays, ready to be corrected or sent again.
        own_.rankingPlayerName = profile_.DisplayName();
    } else if (dynamic_cast<const services::DisplayNameUnavailableException*>(&failure)) {
        error_ = T("Dieser In-Game-Name ist bereits vergeben.", "This in-game name is already taken.");
    } else {
        error_ = T("In-Game-Name konnte nicht gespeichert werden.", "Could not save the in-game name.");
        Log::Warning("[PROFILE] Save failed: {}", failure.what());
    }
}

} // namespace zentara::rankings
