/*
 * Draws a unit in its board cell in separate layers: a glow, the figure, and its condition with
 * veil, captions, cargo count and hit point bar. All layers place themselves by fractions of the
 * same cell, so they line up at any size. Captions grow upwards from the bar, and the cargo badge
 * is placed after them because it has to know how high they reach.
 */
#include "board/UnitToken.h"

#include "assets/UnitArt.h"
#include "core/Localization.h"
#include "core/Text.h"
#include "match/MatchState.h"
#include "rules/UnitEffects.h"
#include "ui/Gui.h"

#include <algorithm>
#include <cmath>

namespace zentara::board {

using rules::UnitPtr;
using rules::UnitState;

namespace {

constexpr Color GhostVeil{0.48f, 0.22f, 0.72f, 0.48f};
constexpr Color FrozenVeil{0.32f, 0.72f, 1, 0.42f};
constexpr Color HiddenVeil{0.03f, 0.22f, 0.21f, 0.48f};
constexpr Color TrappedOutline = Rgb(190, 110, 255);
constexpr float VeilRadius = 7;

// Ends at 0.83 of the cell's height, just above the hit point track, which starts at 0.87.
Rect FigureBox(Rect cell) {
    return {cell.x + 0.05f * cell.width, cell.y + 0.04f * cell.height, 0.9f * cell.width, 0.79f * cell.height};
}

Rect HitPointTrack(Rect cell) {
    return {cell.x + 0.1f * cell.width, cell.y + 0.87f * cell.height, 0.8f * cell.width,
            std::max(3.0f, 0.075f * cell.height)};
}

/// Lines of text on dark strips, stacked upwards from the hit point bar so that none covers another.
class CaptionStack {
public:
    CaptionStack(ui::Gui& gui, Rect cell)
        : gui_(gui), style_(ui::BoostBadgeStyle.WithSize(core::Clamp(std::round(0.16f * cell.width), 9.0f, 13.0f))) {
        const float height = style_.size + 2;
        line_ = {cell.x + 1, HitPointTrack(cell).y - height - 1, cell.width - 2, height};
    }

    bool Fits(std::string_view text) const { return gui_.TextWidth(text, style_) <= line_.width; }
    /// The upper edge of the lines added so far; just above the hit point bar while there are none.
    float Top() const { return line_.Bottom(); }

    void Add(std::string_view text) {
        const float width = std::min(line_.width, gui_.TextWidth(text, style_) + 6);
        gui_.DrawRoundedRect(Rect::Around(line_.Centre(), width, line_.height), ui::Black.WithAlpha(0.68f), 3);
        gui_.Label(line_, text, style_);
        // line_ is the place of the next caption, so its lower edge is the upper edge of the one
        // just drawn; Top relies on this.
        line_.y -= line_.height;
    }

private:
    ui::Gui& gui_;
    ui::Style style_;
    Rect line_;
};

struct UnitStateLine {
    std::string text;
    Color veil = ui::Transparent;
};

// One state at most is shown, the first that applies: frozen before hidden before weakened
// defence. The last has no veil colour and leaves the figure untinted.
std::optional<UnitStateLine> StateLineOf(const rules::ZentarisModel& model, const UnitPtr& unit) {
    if (IsNyxFrozen(model, unit))
        return UnitStateLine{fmt::format("FREEZE · {0}R", NyxFrozenRoundsRemaining(model, unit)), FrozenVeil};
    if (IsTaliaHidden(model, unit))
        return UnitStateLine{T("TARN {0}", "HIDE {0}", TaliaHiddenRoundsRemaining(model, unit)), HiddenVeil};
    if (IsDroneDefenceDebuffed(model, unit))
        return UnitStateLine{fmt::format("DEF −1 · {0}R", DroneDebuffRoundsRemaining(model, unit))};
    return std::nullopt;
}

void AddModifiers(CaptionStack& captions, const std::vector<std::string>& modifiers) {
    // No modifiers must not pass as a line that fits, or an empty strip would be drawn.
    if (const std::string oneLine = core::Join(modifiers, " "); !modifiers.empty() && captions.Fits(oneLine)) {
        captions.Add(oneLine);
        return;
    }
    // Added in reverse because the stack grows upwards, so the first label ends up on top and they
    // read downwards in order.
    std::for_each(modifiers.rbegin(), modifiers.rend(), [&](const std::string& modifier) { captions.Add(modifier); });
}

/// In the figure's lower right corner, or above the captions where it would cover them, but inside the cell.
void DrawCargoBadge(ui::Gui& gui, Rect cell, const UnitState& unit, float captionsTop) {
    const Rect figure = FigureBox(cell);
    const float side = core::Clamp(0.25f * cell.width, 14.0f, 20.0f);
    // In a cell 80 high and wide the badge ends at 66.4, the figure's lower edge, without
    // captions, and at 53.6 above a single one. With four or more it stops at 20, its own side,
    // and so stays inside the cell.
    const float bottom = std::max(cell.y + side, std::min(figure.Bottom(), captionsTop));
    const Rect badge{figure.Right() - side, bottom - side, side, side};
    gui.DrawChamferedFrame(badge, Rgb(4, 22, 34).WithAlpha(0.98f), assets::SideColor(unit.Owner), 2, 4);
    gui.Label(badge, std::to_string(unit.CargoCount()), ui::BoostBadgeStyle);
}

void DrawHitPointBar(ui::Gui& gui, Rect cell, const UnitState& unit) {
    const auto full = static_cast<float>(rules::UnitRules::For(unit).Hp);
    // A ghost's bar is full whatever its hit points. It is drawn only where ShouldRevealNyxGhost
    // is false, since a revealed ghost gets no bar.
    const float fraction = unit.IsNyxGhost ? 1 : core::InverseLerp(0, full, unit.Hp);
    const Rect track = HitPointTrack(cell);
    gui.DrawRoundedRect(track, {0.1f, 0.1f, 0.1f, 1}, 2);
    gui.DrawRoundedRect({track.x, track.y, track.width * fraction, track.height}, assets::SideColor(unit.Owner), 2);
}

} // namespace

bool ShouldRevealNyxGhost(const match::MatchState& state, const UnitState& unit) {
    return unit.IsNyxGhost && state.LocalPlayer() == rules::Player::P2;
}

// Zero modifiers are left out. The sign is written separately from the absolute value, so -1 on
// defence becomes a single minus, 1 and DEF.
std::vector<std::string> TacticalModifierLabels(const rules::ZentarisModel& model, const UnitPtr& unit) {
    std::vector<std::string> labels;
    const auto add = [&](int modifier, std::string_view stat) {
        if (modifier != 0)
            labels.push_back(fmt::format("{0}{1} {2}", modifier > 0 ? "+" : "−", std::abs(modifier), stat));
    };
    add(TacticalAttackModifier(model, unit), "ATK");
    add(TacticalDefenceModifier(model, unit), "DEF");
    add(TacticalMoveModifier(model, unit), "MOV");
    return labels;
}

// Reaches 4 beyond the figure's box on each side and is half transparent, so it belongs under the
// figure; drawn later it would tint it.
void DrawUnitGlow(ui::Gui& gui, Rect cell, const UnitState& unit) {
    const Color glow = core::Lerp(ui::Black, assets::SideColor(unit.Owner), 0.36f).WithAlpha(0.45f);
    gui.DrawRoundedRect(FigureBox(cell).Inset(-4), glow, 12);
}

void DrawUnitFigure(ui::Gui& gui, Rect cell, const assets::UnitArt& art, const UnitState& unit) {
    art.DrawUnit(gui, FigureBox(cell), unit);
}

// The position must hold a unit, as it is dereferenced unchecked.
void DrawUnitCondition(ui::Gui& gui, Rect cell, const match::MatchState& state, rules::GridPos position) {
    const UnitPtr& unit = state.model.Board[position];
    CaptionStack captions(gui, cell);
    if (ShouldRevealNyxGhost(state, *unit)) {
        gui.DrawRoundedRect(FigureBox(cell), GhostVeil, VeilRadius);
        captions.Add("GHOST");
        // A revealed ghost shows its veil and this one caption, without modifiers, cargo or hit
        // points.
        return;
    }
    if (const auto line = StateLineOf(state.model, unit)) {
        gui.DrawRoundedRect(FigureBox(cell), line->veil, VeilRadius);
        captions.Add(line->text);
    }
    // Being locked adds to the state above rather than replacing it, so a frozen unit can carry
    // both captions.
    if (state.chapterOneMission.Active() && state.chapterOneMission.IsLocked(position)) {
        gui.DrawCellOutline(cell, TrappedOutline, 3);
        captions.Add(T("EINGESCHL.", "TRAPPED"));
    }
    AddModifiers(captions, TacticalModifierLabels(state.model, unit));
    if (unit->IsTransport() && unit->HasCargo())
        DrawCargoBadge(gui, cell, *unit, captions.Top());
    DrawHitPointBar(gui, cell, *unit);
}

} // namespace zentara::board
