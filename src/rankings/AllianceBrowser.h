#pragma once

#include "rankings/AllianceControls.h"
#include "ui/TextEditor.h"

namespace zentara::rankings {

enum class AllianceFilter : int32_t { All = 0, Vudedu = 1, Didurizi = 2, Create = 3 };

/// The filter cards, the list of all alliances with its search, and the selected alliance with its JOIN button.
class AllianceBrowser {
public:
    struct Links {
        std::function<void(const protocol::AllianceData&)> openDetails;
        std::function<void()> beginFounding;
    };

    AllianceBrowser(AllianceState& state, const assets::Pictures& pictures, Links links);

    /// Every faction, from the top; the search text stays.
    void ShowAll();
    /// Everything, scrolled to the end, where a new alliance is.
    void ShowNewest();
    void ScrollToTop() { list_.ScrollTo(0); }
    void BeginSearch();
    void Blur() { search_.Blur(); }

    void UpdateInput(const ui::Input& input);
    void Type(char32_t character) { search_.Type(character); }
    void Draw(ui::Gui& gui);

private:
    /// The places in the whole list of the alliances that pass filter and search.
    std::vector<std::size_t> Matches() const;
    void Choose(AllianceFilter filter);
    void PressList(const ui::Input& input);
    bool MayJoin() const { return !state_.IsLoading() && !state_.IsBusy(); }

    void DrawAllianceFilters(ui::Gui& gui) const;
    void DrawList(ui::Gui& gui);
    void DrawRow(ui::Gui& gui, int row, std::size_t place) const;
    void DrawAllianceSelectionDetails(ui::Gui& gui) const;

    AllianceState& state_;
    const assets::Pictures& pictures_;
    Links links_;
    AllianceFilter filter_ = AllianceFilter::All;
    ui::ScrollArea list_;
    ui::TextEditor search_;
};

} // namespace zentara::rankings
