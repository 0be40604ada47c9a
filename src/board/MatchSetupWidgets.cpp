/*
 * Supplies the geometry and the look of the setup buttons. The rectangle functions are pure, so
 * hit testing and drawing get equal results for the same index. The choice and officer buttons add
 * a mark to their label and then share one button routine, which picks the font size from the
 * rectangle.
 */
#include "board/MatchSetupWidgets.h"

#include "core/Localization.h"
#include "rules/OfficerCatalog.h"
#include "ui/Gui.h"

namespace zentara::board {

using rules::MapBiome;

namespace {

constexpr std::string_view Tick = "✓ ";

float FontSizeFor(Rect button) {
    // Width is tested first: a size button of 84 x 40 gets 14, while an officer button of 245 x 44
    // gets 15 for its low height.
    if (button.width < 120)
        return 14;
    return button.height < 48 ? 15 : 18;
}

} // namespace

Rect MatchSetupSizeRect(int index) {
    return {130 + 96 * static_cast<float>(index), 176, 84, 40};
}

Rect MatchSetupBiomeRect(int index) {
    return {130 + 158 * static_cast<float>(index), 230, 145, 40};
}

Rect MatchSetupOfficerRect(bool enemy, int index) {
    const float left = enemy ? 650 : 110;
    const int row = index / 2;
    // Fills two columns row by row. Enemy index 3 is row 1, column 1, and so lies at x = 650 + 260
    // = 910 and y = 342 + 58 = 400.
    return {left + 260 * static_cast<float>(index % 2), 342 + 58 * static_cast<float>(row), 245, 44};
}

std::string MapBiomeName(MapBiome biome) {
    switch (biome) {
    case MapBiome::Mixed: return T("GEMISCHT", "MIXED");
    case MapBiome::Industrial: return T("INDUSTRIE", "INDUSTRIAL");
    case MapBiome::Winter: return "WINTER";
    case MapBiome::Rocky: return T("FELSIG", "ROCKY");
    case MapBiome::Forest: return T("WALD", "FOREST");
    case MapBiome::Swamp: return T("SUMPF", "SWAMP");
    }
    // A value outside the cases above is shown as its number.
    return std::to_string(static_cast<int>(biome));
}

void DrawMatchSetupImageButton(ui::Gui& gui, Rect rect, std::string_view label, Color accent, bool enabled,
                               bool selected) {
    const ui::Style style = ui::PvpPopupButtonStyle.WithSize(FontSizeFor(rect));
    gui.Button(rect, label, selected ? style.WithColor(accent) : style, enabled);
    if (selected)
        gui.DrawSolidRect({rect.x + 18, rect.Bottom() - 5, rect.width - 36, 2}, accent);
}

void DrawOnlineSetupChoice(ui::Gui& gui, Rect rect, std::string_view label, Color accent, bool interactive,
                           bool selected) {
    const std::string text = std::string(selected ? Tick : "").append(label);
    // A selected choice is drawn enabled even when it is not interactive.
    DrawMatchSetupImageButton(gui, rect, text, accent, selected || interactive, selected);
}

void DrawMatchSetupOfficerChoice(ui::Gui& gui, bool enemy, int index, bool selected) {
    const std::string text = std::string(selected ? Tick : "+ ") + rules::OfficerCatalog::Name(enemy, index);
    // An officer that cannot be selected is drawn disabled, whether or not it is marked.
    DrawMatchSetupImageButton(gui, MatchSetupOfficerRect(enemy, index), text, enemy ? ui::Orange : ui::Cyan,
                              rules::OfficerCatalog::IsSelectable(index), selected);
}

} // namespace zentara::board
