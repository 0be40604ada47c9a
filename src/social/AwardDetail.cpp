/*
 * Draws one award over the profile popup and closes it again by a button. The pointer set by Open
 * is both the content and the open state, so Draw may run only while IsOpen holds. Count and dates
 * are looked up in the profile at each draw instead of being kept here.
 */
#include "social/AwardDetail.h"

#include "social/ProfileWidgets.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::social {
namespace {

constexpr Rect PlayerAwardDetailCloseRect{884, 178, 42, 38};

} // namespace

void AwardDetail::UpdateInput(ui::Input& input) {
    if (input.Pressed(PlayerAwardDetailCloseRect))
        Close();
}

void AwardDetail::Draw(ui::Gui& gui) {
    const ProfileAward award = FindProfileAward(profile_, *award_);
    // Dims the profile panel alone, not the whole screen, before the smaller window goes on top.
    gui.DrawSolidRect(PlayerProfilePanelRect, ui::Black.WithAlpha(OverlayVeil));
    gui.DrawSignalWindowFrame({335, 155, 610, 405}, ui::PopupFill.WithAlpha(1));
    gui.Button(PlayerAwardDetailCloseRect, "×");

    DrawAwardIcon(gui, pictures_, {370, 205, 125, 150}, award, false);
    gui.Label({520, 205, 360, 40}, award_->Name.Text(),
              ui::PopupTitleStyle.Aligned(ui::Align::MiddleLeft).Wrapped(false));
    gui.Label({520, 250, 370, 70}, award_->Description.Text(), ParagraphStyle);
    gui.Label({520, 330, 370, 24}, T("ANZAHL: {}", "COUNT: {}", award.record.Count), ui::RankingHeaderStyle);
    gui.Label({370, 375, 520, 24}, T("ERSTMALS: {}", "FIRST EARNED: {}", FormatAwardDate(award.record.FirstEarnedAt)),
              ui::RankingMutedStyle);
    gui.Label({370, 403, 520, 24}, T("ZULETZT: {}", "LAST EARNED: {}", FormatAwardDate(award.record.LastEarnedAt)),
              ui::RankingMutedStyle);
    // Without periods the line is dropped altogether, heading included.
    if (const std::string periods = AwardPeriodsLabel(profile_, award.record); !periods.empty()) {
        gui.Label({370, 438, 520, 72}, T("ZEITRÄUME: {}", "PERIODS: {}", periods),
                  ParagraphStyle.WithColor(ui::RankingMutedStyle.color));
    }
}

} // namespace zentara::social
