#include "social/HallOfHonors.h"

#include "protocol/PlayerRules.h"
#include "social/AwardDetail.h"
#include "social/IdList.h"
#include "social/ProfileWidgets.h"
#include "social/ViewedPlayer.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::social {
namespace {

constexpr Rect PlayerHonorsViewportRect{250, 140, 760, 380};
constexpr Rect PlayerHonorsTooltipRect{250, 528, 770, 50};
/// Beside the tooltip's short first line, since a refusal comes while the pointer is on an award.
constexpr Rect StatusRect{520, 529, 492, 21};
constexpr Rect PlayerPrestigeTitlesRect{250, 585, 280, 48};
constexpr Rect PlayerFounderVisibilityRect{540, 585, 250, 48};
constexpr Rect PlayerHonorsBackRect{800, 585, 220, 48};

constexpr int PlayerHonorsColumns = 6;
constexpr float PlayerHonorsCellWidth = 116;
constexpr float PlayerHonorsCellHeight = 110;
constexpr Rect FirstIconRect{4, 28, 106, 102}; ///< From the top of its category's header.
constexpr float TopMargin = 4;
constexpr float BottomMargin = 36;

/// Where everything is, in the coordinates of the scrolled content.
struct HallLayout {
    struct Header {
        AwardCategory category;
        float top;
    };
    struct Cell {
        ProfileAward award;
        Rect rect;
    };

    std::vector<Header> headers;
    std::vector<Cell> cells;
    float height = 0;
};

HallLayout LayOut(const PlayerProfileData& profile) {
    HallLayout layout;
    float bottom = TopMargin;
    int indexInCategory = 0;
    for (ProfileAward& award : HallAwards(profile)) {
        if (layout.headers.empty() || layout.headers.back().category != award.definition->Category) {
            layout.headers.push_back({award.definition->Category, bottom});
            indexInCategory = 0;
        }
        const int column = indexInCategory % PlayerHonorsColumns;
        const int row = indexInCategory / PlayerHonorsColumns;
        const Rect rect =
            FirstIconRect.Moved(static_cast<float>(column) * PlayerHonorsCellWidth,
                                layout.headers.back().top + static_cast<float>(row) * PlayerHonorsCellHeight);
        layout.cells.push_back({std::move(award), rect});
        bottom = rect.y + PlayerHonorsCellHeight;
        ++indexInCategory;
    }
    layout.height = bottom + BottomMargin;
    return layout;
}

} // namespace

HallOfHonors::HallOfHonors(ViewedPlayer& viewed, AwardDetail& detail, const assets::Pictures& pictures)
    : viewed_(viewed), detail_(detail), pictures_(pictures), list_(PlayerHonorsViewportRect) {}

void HallOfHonors::Open() {
    open_ = true;
    selectsTitles_ = false;
    titles_ = viewed_.Profile().SelectedPrestigeTitleIds;
    list_.ScrollTo(0);
}

void HallOfHonors::UpdateInput(ui::Input& input) {
    list_.Update(input);
    if (input.Pressed(PlayerPrestigeTitlesRect) && viewed_.CanEdit()) {
        PressTitlesButton();
    } else if (input.Pressed(PlayerFounderVisibilityRect) && OffersFounderVisibility()) {
        viewed_.SaveFounderVisibility(!viewed_.Profile().ShowFounderBadge);
    } else if (input.Pressed(PlayerHonorsBackRect)) {
        Close();
    } else if (const auto tap = list_.TappedAt()) {
        for (const HallLayout::Cell& cell : LayOut(viewed_.Profile()).cells) {
            if (cell.rect.Contains(*tap))
                PressAward(cell.award);
        }
    }
}

bool HallOfHonors::OffersFounderVisibility() const {
    return viewed_.CanEdit() &&
           Holds(viewed_.Profile().UnlockedRewardIds, protocol::PlayerProfileRules::FounderRewardId);
}

void HallOfHonors::PressTitlesButton() {
    if (selectsTitles_)
        return viewed_.SavePrestigeTitles(titles_, [this] { selectsTitles_ = false; });
    selectsTitles_ = true;
    titles_ = viewed_.Profile().SelectedPrestigeTitleIds;
}

void HallOfHonors::PressAward(const ProfileAward& award) {
    if (!selectsTitles_)
        return detail_.Open(*award.definition);
    if (viewed_.IsSaving())
        return;

    const std::string_view id = award.definition->Id;
    if (!award.IsEarned()) {
        viewed_.SetMessage(T("Dieser Titel ist noch nicht freigeschaltet.", "This title is not unlocked yet."));
    } else if (!Holds(titles_, id) && std::ssize(titles_) >= protocol::PlayerProfileRules::MaxPrestigeTitles) {
        viewed_.SetMessage(T("Maximal fünf Prestige-Titel.", "At most five prestige titles."));
    } else {
        Toggle(titles_, id);
        viewed_.SetMessage({});
    }
}

void HallOfHonors::Draw(ui::Gui& gui) {
    DrawAwards(gui);
    DrawAwardTooltip(gui, PlayerHonorsTooltipRect);
    gui.Label(StatusRect, viewed_.Message(),
              ui::RankingMutedStyle.WithColor(ui::MenuYellow).Aligned(ui::Align::MiddleRight));
    DrawButtons(gui);
}

void HallOfHonors::DrawAwards(ui::Gui& gui) {
    const HallLayout layout = LayOut(viewed_.Profile());
    list_.Draw(gui, layout.height, [&] {
        for (const HallLayout::Header& header : layout.headers)
            gui.Label({0, header.top, 700, 25}, AwardCategoryName(header.category), ui::RankingHeaderStyle);
        for (const HallLayout::Cell& cell : layout.cells) {
            DrawAwardIcon(gui, pictures_, cell.rect, cell.award, true);
            if (Holds(titles_, cell.award.definition->Id))
                gui.DrawCellOutline(cell.rect, ui::MenuYellow, 2);
        }
    });
}

void HallOfHonors::DrawButtons(ui::Gui& gui) const {
    if (viewed_.CanEdit()) {
        gui.Button(PlayerPrestigeTitlesRect,
                   selectsTitles_ ? T("TITEL SPEICHERN", "SAVE TITLES")
                                  : T("PRESTIGE-TITEL WÄHLEN", "SELECT PRESTIGE TITLES"),
                   ui::DifficultySelectedStyle);
    }
    if (OffersFounderVisibility()) {
        const bool visible = viewed_.Profile().ShowFounderBadge;
        gui.Button(PlayerFounderVisibilityRect,
                   visible ? T("FOUNDER: SICHTBAR", "FOUNDER: VISIBLE") : T("FOUNDER: VERBORGEN", "FOUNDER: HIDDEN"),
                   ui::OptionStyle(visible));
    }
    gui.Button(PlayerHonorsBackRect, T("ZURÜCK", "BACK"), ui::DifficultyButtonStyle);
}

} // namespace zentara::social
