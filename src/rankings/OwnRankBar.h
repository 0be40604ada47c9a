#pragma once

#include "ui/Question.h"
#include "ui/TextEditor.h"

namespace zentara::social {
struct OwnPlayer;
}

namespace zentara::rankings {

class RankingView;

/// The bar above the player rankings: the own rank, league and points, and the field for changing the in-game name.
class OwnRankBar {
public:
    struct Links {
        std::function<void()> openOwnProfile;
        std::function<void()> showOwnRank;
    };

    /// A change of name is confirmed in `question`, which the owner shows.
    OwnRankBar(RankingView& view, social::OwnPlayer& own, ui::Question& question, Links links);

    void Blur() { name_.Blur(); }

    void UpdateInput(const ui::Input& input);
    void Type(char32_t character) { name_.Type(character); }
    void Draw(ui::Gui& gui);

private:
    void SaveName();
    void DrawRank(ui::Gui& gui) const;
    void DrawLeagueAndPoints(ui::Gui& gui) const;

    RankingView& view_;
    social::OwnPlayer& own_;
    ui::Question& question_;
    Links links_;
    ui::TextEditor name_;
};

} // namespace zentara::rankings
