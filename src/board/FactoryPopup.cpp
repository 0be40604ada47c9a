/*
 * Shows a window over the board in which a unit is ordered at a factory, or a running order is
 * watched and cancelled. The popup keeps no progress of its own: the pending choice names the
 * factory cell, and the model says whether it has an order. UpdateInput and Draw both branch on
 * HasOrder and share the same rectangles, so a press meets what is on screen. Drawing only reads
 * the match; orders and cancellations go through choices_.
 */
#include "board/FactoryPopup.h"

#include "assets/TileSignals.h"
#include "assets/UnitArt.h"
#include "board/CellBadges.h"
#include "core/Localization.h"
#include "core/Text.h"
#include "match/ChoiceCommands.h"
#include "match/MatchState.h"
#include "rules/Factories.h"
#include "ui/Gui.h"
#include "ui/Input.h"

#include <array>

namespace zentara::board {

using rules::Player;
using rules::UnitType;

namespace {

// The position in this list decides the card's place, for drawing and for presses alike. Six
// entries fill two rows of three; a third row would reach down to 587, past the top of the cancel
// button at 535.
constexpr std::array FactoryProductionUnits{UnitType::Soldier, UnitType::Scout,     UnitType::Tank,
                                            UnitType::Mech,    UnitType::Artillery, UnitType::Aircraft};

constexpr Rect PanelRect{210, 82, 860, 570};
constexpr Rect TitleRect{250, 104, 780, 45};
constexpr Rect HintRect{250, 148, 780, 32};
constexpr Rect RuleRect{250, 184, 780, 2};
constexpr Rect CancelRect{765, 535, 265, 45};

constexpr Rect OrderRect{315, 205, 650, 154};
constexpr Rect OrderPortraitRect{332, 221, 122, 122};
constexpr Rect OrderNameRect{478, 220, 458, 48};
constexpr Rect OrderTimeRect{478, 282, 430, 38};
constexpr Rect CancelProductionRect{315, 405, 300, 50};
constexpr Rect CloseRect{665, 405, 300, 50};

constexpr ui::Style ChipStyle = ui::PopupLabelStyle.WithSize(16).Aligned(ui::Align::MiddleCenter).Padded(6, 6, 0, 0);

// Cards run left to right, then down: index 4 is row 1, column 1, at x = 250 + 260 = 510 and y =
// 205 + 135 = 340.
Rect UnitCardRect(std::size_t index) {
    constexpr std::size_t Columns = 3;
    const std::size_t row = index / Columns;
    return {250 + 260 * static_cast<float>(index % Columns), 205 + 135 * static_cast<float>(row), 240, 112};
}

// Draws the button and marks its area, but does not react to it: UpdateInput tests the same
// rectangle for the press.
void DrawFactoryActionButton(ui::Gui& gui, Rect rect, std::string_view text, Color accent) {
    gui.DrawChamferedFrame(rect, Rgb(5, 29, 45), accent.WithAlpha(0.65f), 3, 7);
    gui.DrawChamferedFrame(rect.Inset(3), Rgb(6, 36, 53), accent, 2, 5);
    gui.Label(rect, text, ui::PopupActionStyle.Wrapped(false).Padded(10, 10, 0, 0));
    gui.Hotspot(rect);
}

} // namespace

// The other methods read choice.cell as a factory, which holds only while this is true.
bool FactoryPopup::IsOpen() const {
    return state_.interaction.choice.kind == match::ChoiceKind::Factory;
}

void FactoryPopup::UpdateInput(ui::Input& input) {
    // The button that leaves the popup lies elsewhere in each view, so its rectangle depends on
    // the order. It is tested first, and a press on it ends the input for this call.
    if (input.Pressed(HasOrder() ? CloseRect : CancelRect)) {
        choices_.Close();
    } else if (HasOrder()) {
        if (input.Pressed(CancelProductionRect))
            choices_.CancelProduction();
    } else {
        for (std::size_t index = 0; index < FactoryProductionUnits.size(); ++index) {
            // The cards do not overlap, so one press matches at most one of them even though the
            // loop runs on.
            if (input.Pressed(UnitCardRect(index)))
                choices_.OrderUnit(FactoryProductionUnits[index]);
        }
    }
}

void FactoryPopup::OnEscape() {
    // Asks only to close, not to cancel the production.
    choices_.Close();
}

void FactoryPopup::Draw(ui::Gui& gui) {
    const Color accent = FactoryAccent(state_.model, state_.interaction.choice.cell);
    // Later shapes cover earlier ones, so the veil and the frames have to come before the texts
    // and cards.
    gui.DrawVeil(0.78f);
    gui.DrawSignalWindowFrame(PanelRect, Rgb(3, 17, 29));
    gui.DrawChamferedFrame(PanelRect.Inset(8), Rgb(4, 21, 34), accent, 2, 10);
    gui.DrawSolidRect(RuleRect, accent.WithAlpha(0.7f));
    gui.Label(TitleRect, T("FABRIK · PRODUKTION", "FACTORY · PRODUCTION"), ui::PopupTitleStyle.WithColor(accent));
    gui.Label(HintRect,
              T("Wähle die nächste Einheit. Die Zeit zählt nur bei deinen eigenen beginnenden Zügen.",
                "Choose the next unit. Time advances only when your own turns begin."),
              ui::ControlHintStyle);
    if (HasOrder())
        DrawOrder(gui, accent);
    else
        DrawCatalogue(gui, accent);
}

bool FactoryPopup::HasOrder() const {
    return state_.model.FactoryHasOrder[state_.interaction.choice.cell];
}

// The catalogue needs a side for its portraits before an order exists: the one that alone has
// access, or, at a factory open to both, the one whose turn it is.
Player FactoryPopup::FactoryOwner() const {
    switch (assets::AccessOf(state_.model, state_.interaction.choice.cell)) {
    case rules::SpecialFactionAccess::Player1: return Player::P1;
    case rules::SpecialFactionAccess::Player2: return Player::P2;
    default: return state_.model.Turn();
    }
}

void FactoryPopup::DrawOrder(ui::Gui& gui, Color accent) const {
    const rules::GridPos factory = state_.interaction.choice.cell;
    const UnitType type = state_.model.FactoryOrderUnit[factory];
    const int turns = state_.model.FactoryTurnsRemaining[factory];

    gui.DrawChamferedFrame(OrderRect, Rgb(5, 28, 43), accent, 3, 9);
    // Uses the owner stored with the order, not FactoryOwner(), whose answer can change with the
    // turn.
    DrawFactoryUnitPortrait(gui, OrderPortraitRect, type, state_.model.FactoryOrderOwner[factory], accent);
    gui.Label(OrderNameRect, T("IN PRODUKTION · ", "IN PRODUCTION · ") + core::ToUpper(UnitName(type)),
              ui::BoardUnitNameStyle.WithColor(accent));
    gui.DrawChamferedFrame(OrderTimeRect, Rgb(8, 42, 59), accent, 2, 5);
    gui.Label(OrderTimeRect,
              turns > 0 ? T("NOCH {0} EIGENE ZÜGE", "{0} OWN TURNS REMAINING", turns)
                        : T("BEREIT · FABRIKFELD FREIMACHEN", "READY · CLEAR THE FACTORY TILE"),
              ChipStyle);
    DrawFactoryActionButton(gui, CancelProductionRect, T("PRODUKTION ABBRECHEN", "CANCEL PRODUCTION"), accent);
    DrawFactoryActionButton(gui, CloseRect, T("SCHLIESSEN", "CLOSE"), accent);
}

void FactoryPopup::DrawCatalogue(ui::Gui& gui, Color accent) const {
    for (std::size_t index = 0; index < FactoryProductionUnits.size(); ++index) {
        const UnitType type = FactoryProductionUnits[index];
        const Rect card = UnitCardRect(index);
        const Rect chip{card.x + 112, card.y + 62, 116, 30};
        gui.DrawChamferedFrame(card, Rgb(5, 27, 42), accent, 2, 7);
        DrawFactoryUnitPortrait(gui, {card.x + 10, card.y + 10, 92, 92}, type, FactoryOwner(), accent);
        gui.Label({chip.x, card.y + 10, 118, 42}, core::ToUpper(UnitName(type)), ui::PopupLabelStyle.WithColor(accent));
        gui.DrawChamferedFrame(chip, Rgb(8, 43, 60), accent, 2, 4);
        // The time comes from the rules, so a changed production time shows up here without an
        // edit.
        gui.Label(chip, T("{0} ZÜGE", "{0} TURNS", FactoryProductionTurns(type)), ChipStyle);
        gui.Hotspot(card);
    }
    DrawFactoryActionButton(gui, CancelRect, T("ABBRECHEN", "CANCEL"), accent);
}

void FactoryPopup::DrawFactoryUnitPortrait(ui::Gui& gui, Rect rect, UnitType type, Player owner, Color accent) const {
    gui.DrawChamferedFrame(rect, Rgb(3, 19, 31), accent, 2, 6);
    // The unit is a temporary made only for the picture; it never enters the board.
    art_.DrawUnit(gui, rect.Inset(6), rules::UnitState(owner, type), ui::PopupChoiceStyle);
}

} // namespace zentara::board
