/*
 * Shows a player's awards in a scrolling grid grouped by category and lets the profile's owner
 * choose prestige titles from them. LayOut computes the grid afresh for both input and drawing, so
 * what is pressed matches what is seen. UpdateInput scrolls first; a touch that begins on the grid
 * takes the whole frame, and otherwise a press goes to one of the three buttons or to an award. In
 * selection mode, presses on awards change titles_, a draft that is sent for saving only when the
 * titles button is pressed again.
 */
#include "social/HallOfHonors.h"

#include "protocol/PlayerRules.h"
#include "social/AwardDetail.h"
#include "social/IdList.h"
#include "social/ProfileWidgets.h"
#include "social/ViewedPlayer.h"
#include "ui/Gui.h"
#include "ui/Input.h"

#include <cmath>

namespace zentara::social {
namespace {

constexpr Rect PlayerHonorsViewportRect{250, 140, 760, 380};
constexpr Rect PlayerHonorsTooltipRect{250, 528, 770, 50};
/// Beside the tooltip's short first line, since a refusal comes while the pointer is on an award.
constexpr Rect StatusRect{520, 529, 492, 21};
constexpr Rect PlayerPrestigeTitlesRect{250, 585, 280, 48};
constexpr Rect PlayerFounderVisibilityRect{540, 585, 250, 48};
constexpr Rect PlayerHonorsBackRect{800, 585, 220, 48};

// Six columns end at 4 + 5 * 116 + 106 = 690 in the content, which is x = 940 on screen. The
// scroll strip starts at 988, so a press on it does not hit an icon.
constexpr int PlayerHonorsColumns = 6;
constexpr float PlayerHonorsCellWidth = 116;
constexpr float PlayerHonorsCellHeight = 110;
constexpr Rect FirstIconRect{4, 28, 106, 102}; ///< From the top of its category's header.
constexpr float TopMargin = 4;
constexpr float BottomMargin = 36;
/// The view may scroll this far past the end of the content.
constexpr float EndSlack = 5;

constexpr float WheelStep = 62;
constexpr float SmallestWheelTurn = 0.01f;
/// The rightmost part of the viewport, in which a mouse press scrolls; its ends step, the rest drags.
constexpr float BarStripWidth = 22;
constexpr float BarStripEnd = 24;
constexpr float TouchSlop = 10; ///< A touch that moves less than this is a tap.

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
        // Relies on HallAwards giving the awards of a category one after another; a category that
        // came back later would get a second header.
        if (layout.headers.empty() || layout.headers.back().category != award.definition->Category) {
            layout.headers.push_back({award.definition->Category, bottom});
            indexInCategory = 0;
        }
        const int column = indexInCategory % PlayerHonorsColumns;
        const int row = indexInCategory / PlayerHonorsColumns;
        // The icon rectangle already includes the 28 units left for the header. For the seventh
        // award of the first category, column 0 and row 1 give x = 4 and y = 28 + 4 + 110 = 142.
        const Rect rect =
            FirstIconRect.Moved(static_cast<float>(column) * PlayerHonorsCellWidth,
                                layout.headers.back().top + static_cast<float>(row) * PlayerHonorsCellHeight);
        layout.cells.push_back({std::move(award), rect});
        // Overwritten by each award, so the last row decides where the next header goes. With one
        // to six awards in the first category that is 32 + 110 = 142.
        bottom = rect.y + PlayerHonorsCellHeight;
        ++indexInCategory;
    }
    layout.height = bottom + BottomMargin;
    return layout;
}

} // namespace

HallOfHonors::HallOfHonors(ViewedPlayer& viewed, AwardDetail& detail, const assets::Pictures& pictures)
    : viewed_(viewed), detail_(detail), pictures_(pictures), list_(PlayerHonorsViewportRect) {}

// Starts from the profile's own titles, which drops a draft left over from an earlier visit.
// Clearing the scroll flags keeps an old drag from going on in the reopened page.
void HallOfHonors::Open() {
    open_ = true;
    selectsTitles_ = false;
    titles_ = viewed_.Profile().SelectedPrestigeTitleIds;
    list_.ScrollTo(0);
    scrollDragging_ = false;
    touchScrolling_ = false;
}

void HallOfHonors::UpdateInput(ui::Input& input) {
    const HallLayout layout = LayOut(viewed_.Profile());
    const auto pressAwardAt = [&](Vec2 point) {
        if (!PlayerHonorsViewportRect.Contains(point))
            return;
        // From screen to content: the viewport's corner is taken off and the scroll offset added
        // back. With an offset of 100, a press at (260, 180) lands at (10, 140).
        const Vec2 onContent = point - Vec2{PlayerHonorsViewportRect.x, PlayerHonorsViewportRect.y - list_.Offset()};
        for (const HallLayout::Cell& cell : layout.cells) {
            if (cell.rect.Contains(onContent))
                return PressAward(cell.award);
        }
    };

    list_.SetContentHeight(layout.height + EndSlack);
    if (UpdatePlayerHonorsScrolling(input, layout.height, pressAwardAt))
        return;
    const auto press = input.PointerPress();
    if (!press)
        return;
    // The conditions match those in DrawButtons. A press where a button is hidden falls through to
    // the award test, which ignores points outside the viewport.
    if (PlayerPrestigeTitlesRect.Contains(*press) && viewed_.CanEdit()) {
        PressTitlesButton();
    } else if (PlayerFounderVisibilityRect.Contains(*press) && OffersFounderVisibility()) {
        viewed_.SaveFounderVisibility(!viewed_.Profile().ShowFounderBadge);
    } else if (PlayerHonorsBackRect.Contains(*press)) {
        Close();
    } else {
        pressAwardAt(*press);
    }
}

bool HallOfHonors::UpdatePlayerHonorsScrolling(const ui::Input& input, float contentHeight,
                                               const std::function<void(Vec2)>& tap) {
    UpdateMouseScrolling(input, contentHeight);
    return UpdateTouchScrolling(input, tap);
}

void HallOfHonors::UpdateMouseScrolling(const ui::Input& input, float contentHeight) {
    const platform::ButtonState& button = input.Raw().mouse.left;
    const Rect viewport = PlayerHonorsViewportRect;
    if (input.Hovers(viewport) && std::abs(input.Wheel()) > SmallestWheelTurn)
        list_.ScrollBy(input.Wheel() > 0 ? -WheelStep : WheelStep);

    const Rect strip{viewport.Right() - BarStripWidth, viewport.y, BarStripWidth, viewport.height};
    if (const auto press = input.PointerPress(); button.pressed && press && strip.Contains(*press)) {
        // On screen the strip runs from y = 140 to 520: a press above 164 steps up, one from 496
        // on steps down, and one in between starts a drag.
        if (press->y < strip.y + BarStripEnd)
            list_.ScrollBy(-WheelStep);
        else if (press->y >= strip.Bottom() - BarStripEnd)
            list_.ScrollBy(WheelStep);
        else
            scrollDragging_ = true;
        scrollLastPointerY_ = press->y;
    } else if (const auto held = input.HeldPointer(); scrollDragging_ && button.held && held) {
        // Scales the pointer's travel to the content: with content 760 high in the 380 high view,
        // moving by 10 scrolls by 20. The last position is renewed each time, so only new travel
        // counts.
        list_.ScrollBy(contentHeight * (held->y - scrollLastPointerY_) / viewport.height);
        scrollLastPointerY_ = held->y;
    } else if (!button.held) {
        scrollDragging_ = false;
    }
}

bool HallOfHonors::UpdateTouchScrolling(const ui::Input& input, const std::function<void(Vec2)>& tap) {
    const platform::ButtonState& finger = input.Raw().PrimaryTouch().press;
    // Leaves the frame to the mouse, including the one in which its button is released.
    if (input.Raw().mouse.left.held || input.Raw().mouse.left.released)
        return false;
    if (const auto press = input.PointerPress(); finger.pressed && press && PlayerHonorsViewportRect.Contains(*press)) {
        touchScrolling_ = true;
        touchMoved_ = false;
        touchStart_ = *press;
        touchLastPointerY_ = press->y;
        return true;
    }
    if (!touchScrolling_)
        return false;
    if (const auto held = input.HeldPointer(); finger.held && held) {
        // Last minus current, the reverse of the bar: pulling the finger up by 30 scrolls 30
        // further down, so the content follows the finger.
        list_.ScrollBy(touchLastPointerY_ - held->y);
        touchLastPointerY_ = held->y;
        // Once set, it stays set for this touch, so dragging away and back to the start does not
        // count as a tap.
        touchMoved_ = touchMoved_ || Distance(*held, touchStart_) >= TouchSlop;
        return true;
    }
    // Reached when the finger is no longer held. After a real drag, or without a release point,
    // the touch just ends. The result is still true, so UpdateInput does not go on to the buttons
    // in this frame.
    touchScrolling_ = false;
    if (const auto release = input.PointerRelease(); finger.released && release && !touchMoved_)
        tap(*release);
    return true;
}

bool HallOfHonors::OffersFounderVisibility() const {
    return viewed_.CanEdit() &&
           Holds(viewed_.Profile().UnlockedRewardIds, protocol::PlayerProfileRules::FounderRewardId);
}

void HallOfHonors::PressTitlesButton() {
    // Selection mode ends in the callback, not at the press, so the page stays in it until the
    // save calls back.
    if (selectsTitles_)
        return viewed_.SavePrestigeTitles(titles_, [this] { selectsTitles_ = false; });
    selectsTitles_ = true;
    titles_ = viewed_.Profile().SelectedPrestigeTitleIds;
}

void HallOfHonors::PressAward(const ProfileAward& award) {
    if (!selectsTitles_)
        return detail_.Open(*award.definition);
    // Keeps the draft from changing while a save is under way.
    if (viewed_.IsSaving())
        return;

    const std::string_view id = award.definition->Id;
    if (!award.IsEarned()) {
        viewed_.SetMessage(
            core::TextPair("Dieser Titel ist noch nicht freigeschaltet.", "This title is not unlocked yet."));
    } else if (!Holds(titles_, id) && std::ssize(titles_) >= protocol::PlayerProfileRules::MaxPrestigeTitles) {
        // Only adding is limited: with a full draft, pressing a title already chosen still reaches
        // Toggle and removes it.
        viewed_.SetMessage(core::TextPair("Maximal fünf Prestige-Titel.", "At most five prestige titles."));
    } else {
        // A missing id is appended, so the draft follows the order of choosing: from {a, b},
        // pressing a twice gives {b, a}.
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
    list_.Draw(gui, layout.height + EndSlack, [&] {
        for (const HallLayout::Header& header : layout.headers)
            gui.Label({0, header.top, 700, 25}, AwardCategoryName(header.category), ui::RankingHeaderStyle);
        for (const HallLayout::Cell& cell : layout.cells) {
            DrawAwardIcon(gui, pictures_, cell.rect, cell.award, true);
            // Marks the draft while choosing and, before that, the titles copied in Open.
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
