/*
 * Places touch buttons against the safe area's bottom edge, tests them for a press and draws them.
 * IsPressed and DrawButton share the transform from Placement, so a button is pressed where it is
 * drawn. Refresh sets the flags by which UpdateInput and Draw pass over a hidden button.
 */
#include "ui/MobileActionOverlay.h"

#include "core/Localization.h"
#include "ui/Gui.h"
#include "ui/Input.h"

#include <cmath>

namespace zentara::ui {

namespace {

/// A button whose rectangle is measured from a point on the safe area's bottom edge.
struct AnchoredButton {
    float anchor; ///< 0 is the left end of the edge, 1 the right.
    Rect rect;
};

// y is 0 on the edge and negative above it: -82 with a height of 56 leaves 26 free below the
// button.
constexpr AnchoredButton LanguageButton{0.5f, {-180, -82, 85, 56}};
constexpr AnchoredButton RetreatButton{1, {-225, -82, 195, 56}};

constexpr Plate OverlayPlate{.fill = {0.08f, 0.28f, 0.4f, 0.92f}};
constexpr Style OverlayStyle = ButtonStyle.WithColor(White).WithPlates(OverlayPlate, OverlayPlate, OverlayPlate);

/// From the button's coordinates to screen pixels. Width and height weigh equally in the scale.
platform::Transform Placement(const AnchoredButton& button, const Input& input) {
    const Rect area = input.SafeArea();
    // A safe area twice as wide as the design and equally high gives sqrt(2 * 1), about 1.41.
    const float scale = std::sqrt(area.width / DesignWidth * area.height / DesignHeight);
    return {{scale, 0}, {0, scale}, {area.x + area.width * button.anchor, area.Bottom()}};
}

bool IsPressed(const AnchoredButton& button, const Input& input) {
    // The product below leads from the button's coordinates to screen pixels, then to the design
    // canvas.
    const platform::Transform screenToDesign = input.GetDesignCanvas().DesignToScreen().Inverse();
    return input.Transformed(screenToDesign * Placement(button, input)).Pressed(button.rect);
}

void DrawButton(Gui& gui, const AnchoredButton& button, std::string_view text) {
    const auto placed = gui.Transformed(Placement(button, gui.GetInput()));
    gui.Button(button.rect, text, OverlayStyle);
}

} // namespace

MobileActionOverlay::MobileActionOverlay(std::function<void()> toggleLanguage, std::function<void()> retreat)
    : toggleLanguage_(std::move(toggleLanguage)), retreat_(std::move(retreat)) {}

// Nothing here sets showsLanguage_ to true again, so the first call hides that button for good.
void MobileActionOverlay::Refresh(bool arena, bool humanControlsAttacker) {
    showsLanguage_ = false;
    showsRetreat_ = arena && humanControlsAttacker;
}

bool MobileActionOverlay::UpdateInput(const Input& input) {
    if (showsLanguage_ && IsPressed(LanguageButton, input)) {
        toggleLanguage_();
        return true;
    }
    if (showsRetreat_ && IsPressed(RetreatButton, input)) {
        retreat_();
        return true;
    }
    return false;
}

void MobileActionOverlay::Draw(Gui& gui) const {
    if (showsLanguage_)
        DrawButton(gui, LanguageButton, T("EN", "DE"));
    if (showsRetreat_)
        DrawButton(gui, RetreatButton, T("RÜCKZUG", "RETREAT"));
}

} // namespace zentara::ui
