/*
 * Draws the administrators' hub and passes a press on to the tool behind it. A constant table ties
 * each entry's rectangle and caption to a callback in links, and the same table serves drawing and
 * hit-testing. Input goes first to whatever Receiver finds, the month's confirmation or an open
 * editor, and reaches the menu only when there is neither. An open editor is drawn instead of the
 * menu, the confirmation on top of it.
 */
#include "liveops/AdminMenu.h"

#include "liveops/AdminLook.h"
#include "ui/Gui.h"
#include "ui/Input.h"

#include <algorithm>

namespace zentara::liveops {
namespace {

constexpr Rect AdminUnlockMissionsRect{150, 394, 470, 50};
constexpr Rect ArenaGraphicsToggleRect{150, 454, 470, 50};
constexpr Rect AdminBackRect{500, 630, 280, 44};

struct Entry {
    Rect rect;
    Bilingual caption;
    Color accent;
    // A pointer to member lets the table be constant while the callback is looked up in the menu's
    // links at the time of the press.
    std::function<void()> AdminMenuLinks::*open;
    bool emphasized = false;
};

using Links = AdminMenuLinks;

constexpr Entry Entries[] = {
    {{150, 210, 470, 54}, {"LEVEL / MAP CREATOR", "LEVEL / MAP CREATOR"}, ui::Orange, &Links::openCreator, true},
    {{150, 274, 225, 50}, {"3×3 ERSTELLEN", "CREATE 3×3"}, ui::Orange, &Links::createQuickMatchTest},
    {{395, 274, 225, 50}, {"3×3 BEITRETEN", "JOIN 3×3"}, ui::Orange, &Links::joinQuickMatchTest},
    {{150, 334, 225, 50}, {"CHARAKTERE", "CHARACTERS"}, ui::Cyan, &Links::openCharacterEditor},
    {{395, 334, 225, 50}, {"GESCHICHTE", "THE STORY"}, ui::Cyan, &Links::openStoryEditor},
    {{660, 210, 470, 54}, {"NACHRICHTEN", "MESSAGING"}, ui::Orange, &Links::openMessaging},
    {{660, 274, 225, 50}, {"BOTVERWALTUNG", "BOT ADMIN"}, ui::Cyan, &Links::openBotAdministration},
    {{905, 274, 225, 50}, {"AUSZEICHNUNGEN", "AWARDS"}, ui::Cyan, &Links::openAwardOverview},
    {{660, 334, 225, 50}, {"BELOHNUNGEN", "REWARDS"}, ui::Cyan, &Links::openRewards},
    {{905, 334, 225, 50}, {"CREDITS", "CREDITS"}, ui::Cyan, &Links::openCredits},
    {{660, 394, 470, 50}, {"KONTOVERWALTUNG", "ACCOUNT MANAGEMENT"}, ui::Orange, &Links::openAccountManagement},
};

void DrawArenaGraphicsToggle(ui::Gui& gui, bool on) {
    const std::string caption =
        on ? T("WINTERARENA: V3-TEST", "WINTER ARENA: V3 TEST") : T("ARENA-GRAFIK: ALT", "ARENA ART: CLASSIC");
    gui.Button(ArenaGraphicsToggleRect, caption, OptionStyle(on));
}

} // namespace

// The editors are not owned and are called without a null check, so each must be valid for as long
// as the menu is used.
AdminMenu::AdminMenu(ui::Navigation& navigation, core::Preferences& preferences, services::IRankingService& rankings,
                     const core::Clock& clock, std::vector<ui::Popup*> editors)
    : navigation_(navigation), progress_(preferences), editors_(std::move(editors)), month_(rankings, clock) {}

void AdminMenu::Open() {
    navigation_.Show(ui::ScreenMode::Admin);
    month_.Reset();
}

void AdminMenu::UpdateInput(ui::Input& input) {
    if (ui::Popup* receiver = Receiver())
        return receiver->UpdateInput(input);

    // An entry without a callback ignores the press. A taken press ends the update here, so
    // nothing below also reacts to it.
    for (const Entry& entry : Entries)
        if (const auto& open = links.*entry.open; open && input.Pressed(entry.rect))
            return open();
    month_.UpdateInput(input);
    if (input.Pressed(AdminUnlockMissionsRect))
        progress_.SetAdminMissionsUnlocked(!progress_.AdminMissionsUnlocked());
    else if (input.Pressed(ArenaGraphicsToggleRect) && links.usePrototypeArenaSoldiers)
        *links.usePrototypeArenaSoldiers = !*links.usePrototypeArenaSoldiers;
    else if (input.Pressed(AdminBackRect))
        OnEscape();
}

void AdminMenu::OnTextInput(char32_t character) {
    if (ui::Popup* receiver = Receiver())
        receiver->OnTextInput(character);
}

// The Back button ends up here too. A popup handles Escape itself, so the menu is not left while
// one has the input.
void AdminMenu::OnEscape() {
    if (ui::Popup* receiver = Receiver())
        receiver->OnEscape();
    else
        navigation_.Show(ui::ScreenMode::Menu);
}

void AdminMenu::Draw(ui::Gui& gui) {
    if (ui::Popup* editor = OpenEditor())
        return editor->Draw(gui);
    {
        // The inner block ends this guard before the confirmation is drawn; otherwise the
        // question's own buttons would be disabled along with the menu's.
        const auto enabled = gui.EnabledIf(!month_.Confirmation().IsOpen());
        DrawBrandedWindow(gui, "ADMIN MENU");
        DrawEntries(gui);
        month_.Draw(gui);
        gui.Button(AdminBackRect, BackCaption.Text());
    }
    month_.Confirmation().Draw(gui);
}

// If several are open, the first in the constructor's order wins.
ui::Popup* AdminMenu::OpenEditor() const {
    const auto found = std::find_if(editors_.begin(), editors_.end(), std::mem_fn(&ui::Popup::IsOpen));
    return found == editors_.end() ? nullptr : *found;
}

// Null means that the menu itself handles the input.
ui::Popup* AdminMenu::Receiver() {
    return month_.Confirmation().IsOpen() ? &month_.Confirmation() : OpenEditor();
}

void AdminMenu::DrawEntries(ui::Gui& gui) const {
    gui.Label({150, 164, 470, 32}, T("INHALTE & TESTS", "CONTENT & TESTS"), ui::RankingHeaderStyle);
    gui.Label({660, 164, 470, 32}, T("LIVE-BETRIEB", "LIVE OPERATIONS"), ui::RankingHeaderStyle);
    for (const Entry& entry : Entries)
        DrawMenuEntry(gui, entry.rect, entry.caption.Text(), entry.accent, entry.emphasized);

    if (progress_.AdminMissionsUnlocked())
        DrawMenuEntry(gui, AdminUnlockMissionsRect, T("MISSIONEN SPERREN", "LOCK MISSIONS"), ui::Orange, true);
    else
        DrawMenuEntry(gui, AdminUnlockMissionsRect, T("MISSIONEN FREIGEBEN", "UNLOCK MISSIONS"), ui::Cyan);
    // Without a linked switch the toggle shows as off, and UpdateInput ignores presses on it.
    DrawArenaGraphicsToggle(gui, links.usePrototypeArenaSoldiers && *links.usePrototypeArenaSoldiers);
}

} // namespace zentara::liveops
