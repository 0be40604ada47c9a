#pragma once

#include "core/Task.h"
#include "services/RankingDataPage.h"

namespace zentara::services {
class IPlayerProfileService;
class IRankingService;
} // namespace zentara::services
namespace zentara::social {
struct OwnPlayer;
}

namespace zentara::rankings {

class PeriodSelector;

inline constexpr int RankingPageSize = 100;
inline constexpr int RankingSearchLimit = 50;
/// How many ranks away a computer player may be and still be challenged.
inline constexpr int DirectChallengeRankRange = 5;

/// The player rankings on display, and the requests that change them: the loads and the saving of the in-game name.
/// One request runs at a time. Any number of refreshes asked for meanwhile become one further load, and only the last
/// load is ever shown.
class RankingView {
public:
    using Entry = services::PlayerRankingEntry;

    RankingView(services::IRankingService& rankings, services::IPlayerProfileService& profile, social::OwnPlayer& own,
                PeriodSelector& period)
        : rankings_(rankings), profile_(profile), own_(own), period_(period) {}

    bool IsOpen() const { return open_; }
    /// On the first page of the live gold league.
    void Open();
    /// As it was left.
    void Reopen();
    /// The rows stay for the next opening; the answers on their way are dropped.
    void Close();
    /// After a switch of account: drops the answers on their way, which were for the previous player.
    void ForgetRequests();

    // Each of these loads what it asks for.
    void RefreshRankingView();
    void ShowLeague(protocol::PlayerLeague league);
    void ShowPage(int pageIndex);
    /// Blanks alone show the league's first page.
    void Search(std::string text);
    /// Answers the player's row on that page; none, and no load, for a player who is not placed.
    std::optional<int> FocusCurrentPlayerRank();

    /// Checks the name field. Answers the new name if the player has to confirm the change first.
    std::optional<std::string> SaveRankingPlayerName();
    void SaveRankingPlayerNameConfirmed(std::string name);

    protocol::PlayerLeague League() const { return league_; }
    int PageIndex() const { return pageIndex_; }
    const std::string& SearchText() const { return search_; }
    const std::vector<Entry>& CurrentRankingEntries() const { return shown_.page.Entries; }
    bool ShowsSearchResults() const { return shown_.kind == Kind::SearchResults; }
    bool ShowsPage() const { return shown_.kind == Kind::Page; }
    int TotalPages() const { return shown_.page.TotalPages(); }

    /// Null for a player who is not placed.
    const Entry* OwnPlace() const;
    bool IsDirectChallengeCandidate(const Entry& entry) const;
    void UpdateCachedFounderVisibility(std::string_view playerId, bool visible);

    bool IsLoading() const { return loading_; }
    const std::string& Error() const { return error_; }
    const std::string& Notice() const { return notice_; }
    /// Takes the place of an error, which would hide it.
    void SetNotice(std::string notice);

private:
    enum class Kind { Nothing, Page, SearchResults };

    struct Rows {
        Kind kind = Kind::Nothing;
        services::RankingDataPage page;
    };

    struct Query;

    std::uint64_t BeginRequest();
    bool IsWanted(std::uint64_t generation) const { return generation == generation_ && !refreshPending_; }
    void EndRequest(std::uint64_t generation);

    Task<> Load(Query query);
    Task<Rows> Fetch(Query query);
    void Show(Rows rows, std::optional<Entry> ownEntry);
    void ShowLoadFailure(const Query& query, const std::exception& failure);
    Task<> SaveName(std::string name);
    void ShowSaveFailure(const std::exception& failure);

    services::IRankingService& rankings_;
    services::IPlayerProfileService& profile_;
    social::OwnPlayer& own_;
    PeriodSelector& period_;

    bool open_ = false;
    protocol::PlayerLeague league_ = protocol::PlayerLeague::Gold;
    int pageIndex_ = 0;
    std::string search_;
    Rows shown_;
    std::string error_;
    std::string notice_;

    bool loading_ = false;
    bool refreshPending_ = false;
    std::uint64_t generation_ = 0;
    core::TaskScope tasks_;
};

} // namespace zentara::rankings
