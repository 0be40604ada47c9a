#pragma once

#include "rankings/OwnRankBar.h"
#include "rankings/RankingList.h"
#include "rankings/RankingsTab.h"

namespace zentara::rankings {

/// The player rankings: the own place, the leagues or a past period, the search, and the list with its pages.
class PlayersTab final : public RankingsTab {
public:
    PlayersTab(RankingView& view, PeriodSelector& period, AllianceState& alliances, social::OwnPlayer& own,
               const assets::Pictures& pictures, RowLinks rowLinks, std::function<void()> openOwnProfile);

    void ScrollToTop() { list_.ScrollToTop(); }

    std::string Title() const override;
    std::string Subtitle() const override;
    ui::Popup* OpenDialog() override { return nameChange_.IsOpen() ? &nameChange_ : nullptr; }
    void Leave() override;

    void UpdateInput(ui::Input& input) override;
    void OnTextInput(char32_t character) override;
    void Draw(ui::Gui& gui) override;

private:
    // Search and leagues take presses even while a past period hides them.
    void UpdateSearch(const ui::Input& input);
    void PressLeagues(const ui::Input& input);

    void Search(std::string text);
    void TurnPage(int step);
    void ShowOwnRank();
    bool CanTurnPage(int step) const;

    void DrawLeagueTabs(ui::Gui& gui) const;
    void DrawListTitle(ui::Gui& gui) const;
    void DrawSearch(ui::Gui& gui);
    void DrawPageRow(ui::Gui& gui) const;

    RankingView& view_;
    PeriodSelector& period_;
    ui::Question nameChange_;
    OwnRankBar bar_;
    RankingList list_;
    ui::TextEditor search_;
};

} // namespace zentara::rankings
