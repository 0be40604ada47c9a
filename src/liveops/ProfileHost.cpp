/*
 * Routes input, text, Escape and drawing between a search screen and the profile popup that lies
 * over it. While the popup is open it gets the input, and the tool beneath is still drawn but
 * disabled. Derived tools supply UpdateTool and DrawTool and reuse the search field, its button
 * and Leave.
 */
#include "liveops/ProfileHost.h"

#include "core/Localization.h"
#include "social/PlayerProfilePopup.h"
#include "ui/Gui.h"

namespace zentara::liveops {
namespace {

constexpr int MaxSearchLength = 128;

} // namespace

ProfileHost::ProfileHost(ui::Navigation& navigation, social::PlayerProfilePopup& profile, Rect searchRect)
    : navigation_(navigation), profile_(profile),
      search_(searchRect, ui::RankingInputStyle, {.limit = MaxSearchLength, .enter = ui::EnterKey::Ignored}) {}

void ProfileHost::UpdateInput(ui::Input& input) {
    if (profile_.IsOpen())
        return profile_.UpdateInput(input);
    search_.Update(input);
    UpdateTool(input);
}

void ProfileHost::OnTextInput(char32_t character) {
    if (profile_.IsOpen())
        profile_.OnTextInput(character);
    else
        search_.Type(character);
}

void ProfileHost::OnEscape() {
    if (profile_.IsOpen())
        profile_.Close();
    else
        Leave();
}

void ProfileHost::Draw(ui::Gui& gui) {
    {
        // The guard has a block of its own so that it ends before the popup is drawn; otherwise
        // the popup's controls would be disabled too.
        const auto enabled = gui.EnabledIf(!profile_.IsOpen());
        DrawTool(gui);
    }
    profile_.Draw(gui);
}

void ProfileHost::DrawSearch(ui::Gui& gui, Rect button, bool busy) {
    search_.Draw(gui, T("Spielername oder Nimbo-UUID …", "Player name or Nimbo UUID …"));
    gui.Button(button, busy ? "…" : T("SUCHEN", "SEARCH"), ui::DifficultySelectedStyle, !busy);
}

void ProfileHost::Leave() {
    search_.Blur();
    navigation_.Show(ui::ScreenMode::Admin);
}

} // namespace zentara::liveops
