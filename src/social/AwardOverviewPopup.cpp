/*
 * Shows the whole award catalogue in a scrolling list, with a mark for what is implemented. Open
 * fetches the sorted awards and rewinds the list, and Draw takes both the totals in the header and
 * the cards from that same vector, so they agree. Closing only clears a flag; the awards stay
 * until the next Open replaces them.
 */
#include "social/AwardOverviewPopup.h"

#include "assets/Pictures.h"
#include "social/AwardCatalog.h"
#include "ui/Gui.h"
#include "ui/Input.h"

#include <algorithm>

namespace zentara::social {
namespace {

constexpr Rect AwardOverviewPanelRect{45, 25, 1190, 670};
constexpr Rect AwardOverviewListRect{70, 125, 1140, 515};
constexpr Rect AwardOverviewCloseRect{1095, 55, 100, 42};
// A card starts 3 below the top of its row and is 121 high, so it ends at 124 and leaves 7 to the
// next card.
constexpr float RowHeight = 128;
constexpr float ListEndGap = 4;

constexpr Color ImplementedColor = Rgb(57, 219, 142);
constexpr Color NotImplementedColor = Rgb(255, 151, 55);
constexpr ui::Style StatusStyle = ui::RankingHeaderStyle.WithSize(15).Aligned(ui::Align::MiddleCenter).Wrapped();

// For the monthly winner this gives "RANKING AWARD · Gold" in English, and for the tournament
// winner, which has no tier, just "RANKING AWARD".
std::string AwardOverviewSummary(const AwardDefinition& award) {
    const std::string kind = T("{}-AUSZEICHNUNG", "{} AWARD", AwardCategoryName(award.Category));
    const std::string tier = award.Tier.Text();
    return tier.empty() ? kind : kind + " · " + tier;
}

} // namespace

AwardOverviewPopup::AwardOverviewPopup(const assets::Pictures& pictures)
    : pictures_(pictures),
      list_(AwardOverviewListRect,
            {.wheelStep = 84, .keys = ui::ScrollKeys::Always, .arrowSpeed = 360, .gapAfterRows = ListEndGap}) {}

void AwardOverviewPopup::Open() {
    open_ = true;
    // Fetched at each opening because the order depends on the current language.
    awards_ = AwardCatalog::All();
    list_.ScrollTo(0);
}

void AwardOverviewPopup::UpdateInput(ui::Input& input) {
    list_.Update(input);
    if (input.Pressed(AwardOverviewCloseRect))
        Close();
}

void AwardOverviewPopup::Draw(ui::Gui& gui) {
    // The signed size matches the signed result of count_if, so the subtraction below mixes no
    // signed and unsigned numbers.
    const auto total = std::ssize(awards_);
    const auto active = std::count_if(awards_.begin(), awards_.end(), std::mem_fn(&AwardDefinition::IsImplemented));

    gui.DrawVeil(0.84f);
    gui.DrawSignalWindowFrame(AwardOverviewPanelRect, Rgb(3, 15, 26, 253));
    gui.Label({75, 48, 760, 48}, T("AUSZEICHNUNGEN · ADMIN-ÜBERSICHT", "AWARDS · ADMIN OVERVIEW"),
              ui::RankingTitleStyle);
    gui.Label({75, 92, 840, 24},
              T("{} Auszeichnungen · {} aktiv · {} noch nicht implementiert",
                "{} awards · {} active · {} not implemented", total, active, total - active),
              ui::RankingHeaderStyle);
    gui.Button(AwardOverviewCloseRect, T("SCHLIESSEN", "CLOSE"), ui::DifficultyButtonStyle);
    list_.DrawRows(gui, static_cast<int>(total), RowHeight, [&](int row, float top) {
        // Shifts the origin to the row for as long as inRow lives, so DrawRow can use the same
        // coordinates for every card.
        const auto inRow = gui.Translated({0, top});
        DrawRow(gui, *awards_[static_cast<std::size_t>(row)]);
    });
}

void AwardOverviewPopup::DrawRow(ui::Gui& gui, const AwardDefinition& award) const {
    const Color color = award.IsImplemented ? ImplementedColor : NotImplementedColor;
    // The description serves as the condition only for implemented awards. The undefeated award
    // has a description too, but its card says that no condition is defined.
    const std::string condition = award.IsImplemented
                                      ? award.Description.Text()
                                      : T("Keine Vergabebedingung definiert.", "No award condition defined.");
    const std::string status = award.IsImplemented ? T("AKTIV / LOGISCH EINGEBUNDEN", "ACTIVE / LOGIC CONNECTED")
                                                   : T("NUR ALS ASSET VORHANDEN / NOCH NICHT IMPLEMENTIERT",
                                                       "ASSET ONLY / NOT IMPLEMENTED YET");

    constexpr Color RowFill = Rgb(7, 27, 42);
    // The card ends at 1114 of the 1140 that the list is wide, which leaves 26 free at the right.
    gui.DrawChamferedFrame({2, 3, AwardOverviewListRect.width - 28, 121}, RowFill, color, 1.5f, 7);
    assets::DrawSpriteFitted(gui, {18, 13, 82, 101}, award.Sprite(pictures_));
    gui.Label({120, 9, 700, 27}, award.Name.Text(), ui::PopupLabelStyle);
    gui.Label({120, 37, 720, 25}, T("BESCHREIBUNG: ", "DESCRIPTION: ") + AwardOverviewSummary(award),
              ui::RankingHeaderStyle);
    gui.Label({120, 67, 720, 47}, T("VERGABEBEDINGUNG: ", "AWARD CONDITION: ") + condition, ui::SmallStyle);
    // The box is filled with the row colour moved 12% towards the status colour, a faint tint that
    // keeps the text in the full colour readable.
    gui.DrawChamferedFrame({860, 24, 225, 70}, core::Lerp(RowFill, color, 0.12f), color, 1.5f, 6);
    gui.Label({872, 30, 201, 58}, status, StatusStyle.WithColor(color));
    gui.Label({860, 98, 225, 18}, award.Id, ui::RankingMutedStyle.WithSize(14));
}

} // namespace zentara::social
