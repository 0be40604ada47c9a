/*
 * Lets a player pick a commander portrait by faction tab, arrow or swipe, and keeps the choice as
 * an id made of the faction's prefix and a number from 1. Begin sets the faction and page from the
 * current id and must come before Update and Draw. Both of those get their cells from the same
 * helpers, so what is drawn is also what reacts. Turning a page or changing the tab leaves the
 * chosen id alone; a tap on a cell replaces it.
 */
#include "social/PortraitPicker.h"

#include "assets/Pictures.h"
#include "core/Numbers.h"
#include "social/ProfileWidgets.h"
#include "ui/Gui.h"
#include "ui/Input.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zentara::social {
namespace {

struct Faction {
    std::string_view label;
    std::string_view idPrefix;
    int portraitCount;
};

/// The last is for backers only.
constexpr Faction Factions[] = {{"VUDEDU", "vudedu-", 20}, {"DIDURIZI", "didurizi-", 20}, {"VANGUARD", "vanguard-", 8}};
constexpr int FactionCount = std::size(Factions);

constexpr int PortraitsPerPage = 5;
constexpr float ShortestSwipe = 40;

constexpr Rect TabRowRect{500, 130, 520, 36};
constexpr float TabGap = 20;
constexpr Rect PlayerProfileCommanderPreviousRect{500, 190, 36, 48};
constexpr Rect PlayerProfileCommanderNextRect{984, 190, 36, 48};
constexpr Rect PlayerProfileCommanderStripRect{544, 172, 432, 80};

// Cells lie 86 apart and are 72 wide, which leaves gaps of 14. The fifth starts at 548 + 4 * 86 =
// 892 and ends at 964, still inside the strip, where a press has to begin to count.
constexpr Rect PlayerProfileCommanderChoiceRect(int cell) {
    return {548 + 86 * static_cast<float>(cell), 176, 72, 72};
}

} // namespace

void PortraitPicker::Begin(std::string commanderId, bool ownsVanguard) {
    chosen_ = std::move(commanderId);
    offersVanguard_ = ownsVanguard && pictures_.CommanderPortrait("vanguard-1").texture;
    faction_ = 0;
    page_ = 0;
    swipeStart_.reset();
    for (int faction = 0; faction < FactionCount; ++faction) {
        const std::string_view prefix = Factions[faction].idPrefix;
        if (chosen_.starts_with(prefix)) {
            // "vanguard-7" gives 7 and so page (7 - 1) / 5 = 1. A suffix that is no number counts
            // as 1, and a number past the last portrait ends on the last page because TurnPage
            // clamps. TurnPage is relative, so page_ must be 0 by now.
            const int number = std::max(1, core::ParseInt(chosen_.substr(prefix.size())).value_or(1));
            faction_ = faction;
            TurnPage((number - 1) / PortraitsPerPage);
        }
    }
}

void PortraitPicker::Update(const ui::Input& input) {
    for (int faction = 0; faction < TabCount(); ++faction) {
        if (input.Pressed(TabRect(faction))) {
            faction_ = faction;
            page_ = 0;
        }
    }
    if (input.Pressed(PlayerProfileCommanderPreviousRect))
        TurnPage(-1);
    else if (input.Pressed(PlayerProfileCommanderNextRect))
        TurnPage(1);
    else if (input.Pressed(PlayerProfileCommanderStripRect))
        swipeStart_ = input.PointerPress();

    // The exchange empties swipeStart_, so one press yields at most one swipe or tap. A release
    // whose press began outside the strip finds no start and does nothing.
    if (const auto release = input.PointerRelease(); release && swipeStart_)
        EndSwipe(*std::exchange(swipeStart_, std::nullopt), *release);
}

void PortraitPicker::EndSwipe(Vec2 start, Vec2 end) {
    // Sideways travel of 40 or more turns the page, leftwards to the next one. Anything shorter is
    // a tap, judged by where the pointer was released.
    if (std::abs(end.x - start.x) >= ShortestSwipe)
        return TurnPage(end.x < start.x ? 1 : -1);
    for (int cell = 0; cell < CellCount(); ++cell) {
        if (PlayerProfileCommanderChoiceRect(cell).Contains(end))
            chosen_ = IdOfCell(cell);
    }
}

void PortraitPicker::Draw(ui::Gui& gui) const {
    pictures_.DrawCommanderProfileImage(gui, PlayerProfilePortraitRect, chosen_);
    for (int faction = 0; faction < TabCount(); ++faction)
        gui.Button(TabRect(faction), Factions[faction].label, ui::OptionStyle(faction == faction_));
    gui.Button(PlayerProfileCommanderPreviousRect, "‹", ui::OptionStyle(page_ > 0).WithSize(ArrowSize));
    gui.Button(PlayerProfileCommanderNextRect, "›", ui::OptionStyle(page_ < LastPage()).WithSize(ArrowSize));

    for (int cell = 0; cell < CellCount(); ++cell) {
        const Rect rect = PlayerProfileCommanderChoiceRect(cell);
        pictures_.DrawCommanderProfileImage(gui, rect, IdOfCell(cell));
        if (IdOfCell(cell) == chosen_)
            gui.DrawCellOutline(rect, ui::MenuYellow, 3);
        gui.Hotspot(rect);
    }
}

int PortraitPicker::TabCount() const {
    return offersVanguard_ ? FactionCount : FactionCount - 1;
}

Rect PortraitPicker::TabRect(int faction) const {
    // The extra gap in the sum stands for the one after the last tab, so the row is filled
    // exactly: three tabs give a pitch of 540 / 3 = 180 and a width of 160, two give 270 and 250.
    const float pitch = (TabRowRect.width + TabGap) / static_cast<float>(TabCount());
    return {TabRowRect.x + pitch * static_cast<float>(faction), TabRowRect.y, pitch - TabGap, TabRowRect.height};
}

int PortraitPicker::LastPage() const {
    return (Factions[faction_].portraitCount - 1) / PortraitsPerPage;
}

int PortraitPicker::CellCount() const {
    // The last page may be partly filled: 8 portraits leave min(5, 8 - 5) = 3 cells on page 1.
    return std::min(PortraitsPerPage, Factions[faction_].portraitCount - page_ * PortraitsPerPage);
}

std::string PortraitPicker::IdOfCell(int cell) const {
    return fmt::format("{}{}", Factions[faction_].idPrefix, page_ * PortraitsPerPage + cell + 1);
}

void PortraitPicker::TurnPage(int pages) {
    page_ = std::clamp(page_ + pages, 0, LastPage());
}

} // namespace zentara::social
