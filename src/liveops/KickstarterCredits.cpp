/*
 * Loads and saves a list of names through the profile service and draws it as an endlessly
 * scrolling band. Both requests put the server's reply into names_, which Draw reads. Draw hands
 * over to DrawNames only when there is a name to show; otherwise a placeholder text fills the
 * area.
 */
#include "liveops/KickstarterCredits.h"

#include "core/Localization.h"
#include "core/Log.h"
#include "services/IPlayerProfileService.h"
#include "ui/Gui.h"

#include <cmath>

namespace zentara::liveops {
namespace {

constexpr std::size_t Columns = 3;
constexpr float RowHeight = 16;
constexpr double PixelsPerSecond = 19;

} // namespace

Task<> KickstarterCredits::RefreshKickstarterCredits() {
    // A failed load leaves names_ as it was, so names from an earlier load stay on screen.
    try {
        protocol::KickstarterCreditsData stored = co_await profile_.GetKickstarterCreditsAsync();
        names_ = std::move(stored.Names);
    } catch (const std::exception& error) {
        Log::Warning("[CREDITS] Loading failed: {}", error.what());
    }
}

// Unlike the refresh, this catches nothing: a failure reaches whoever awaits the task, and names_
// keeps its old content. The list is taken by value, so it lives in the coroutine while the
// request is under way.
Task<> KickstarterCredits::SaveKickstarterCredits(Names names) {
    protocol::KickstarterCreditsData stored = co_await profile_.SaveKickstarterCreditsAsync(names);
    names_ = std::move(stored.Names);
}

void KickstarterCredits::Draw(ui::Gui& gui, Rect panel, bool arenaOn) const {
    gui.DrawSignalWindowFrame(panel, Rgb(2, 12, 23, 225));
    const ui::Style heading = ui::RankingHeaderStyle.WithSize(12).Aligned(ui::Align::MiddleCenter);
    gui.Label({panel.x + 16, panel.y + 3, panel.width - 32, 15}, "CREDITS",
              heading.WithColor(arenaOn ? ui::MenuYellow : ui::MenuRed));

    const Rect area{panel.x + 18, panel.y + 20, panel.width - 36, panel.height - 38};
    if (names_ && !names_->empty())
        DrawNames(gui, area);
    else
        gui.Label(area, T("Founder werden hier verewigt.", "Founders will be honored here."),
                  ui::RankingMutedStyle.Aligned(ui::Align::MiddleCenter));
}

/// An endless band in which an empty row separates the repetitions.
void KickstarterCredits::DrawNames(ui::Gui& gui, Rect area) const {
    constexpr ui::Style NameStyle = ui::RankingRowStyle.WithSize(11).Aligned(ui::Align::MiddleCenter);
    // Rounds up to full rows and adds the empty one: 7 names give (7 + 2) / 3 + 1 = 4 rows, the
    // third with a single name.
    const std::size_t rowsInCycle = (names_->size() + Columns - 1) / Columns + 1;
    const double travelled = gui.Time() * PixelsPerSecond;
    const float cellWidth = area.width / Columns;

    const auto clip = gui.Clipped(area);
    // After 10 seconds the band has moved 190 pixels: 11 whole rows are gone, and row 11 starts 14
    // pixels above the area. Row and offset come from the same distance, so nothing jumps when a
    // row leaves.
    auto row = static_cast<std::size_t>(travelled / RowHeight);
    for (float top = area.y - static_cast<float>(std::fmod(travelled, RowHeight)); top < area.Bottom();
         top += RowHeight, ++row) {
        for (std::size_t column = 0; column < Columns; ++column) {
            const Rect cell{area.x + static_cast<float>(column) * cellWidth, top, cellWidth, RowHeight};
            // With 7 names, row 11 is row 3 of its cycle; its indices 9 to 11 lie past the end, so
            // it stays empty. The same test leaves the gaps in a partly filled last row.
            if (const std::size_t index = row % rowsInCycle * Columns + column; index < names_->size())
                gui.Label(cell, (*names_)[index], NameStyle);
        }
    }
}

} // namespace zentara::liveops
