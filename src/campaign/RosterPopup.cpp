/*
 * Shows the commanders of one side at a time as a row of cards, with the page deciding which side.
 * Draw takes texts, colours and veil from that side's RosterSide, and names and portraits by side
 * and card index. The centre button leads from the Alliance to the Didurizi and then closes the
 * popup, while a press on a card goes to the owner's handler.
 */
#include "campaign/RosterPopup.h"

#include "assets/Pictures.h"
#include "campaign/Cast.h"
#include "campaign/StoryWindow.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::campaign {
namespace {

using missions::BuiltInCharacterCount;

constexpr Rect StoryPopupPanelRect{65, 62, 1150, 596};
constexpr Rect TitleRect{69, 66, 1142, 68};
constexpr Rect SubtitleRect{110, 139, 1060, 38};
constexpr Rect MaleRect{95, 167, 528, 28};
constexpr Rect FemaleRect{641, 167, 528, 28};

// Cards 0 to 2 span x 95 to 623 and cards 3 to 5 span 641 to 1169, exactly the widths of MaleRect
// and FemaleRect, so the index also decides under which heading a character stands.
constexpr Rect CardRect(int index) {
    return {95 + 182 * static_cast<float>(index), 192, 164, 350};
}

// What differs between the two pages; the layout is the same for both.
struct RosterSide {
    Bilingual title;
    Bilingual subtitle;
    StoryLook look;
    float veil;
    Color plainCard;
    ui::Style nameStyle;
};

constexpr RosterSide Alliance{
    {"DIE KOMMANDEURE DER ALLIANZ", "THE ALLIANCE COMMANDERS"},
    {"Lerne die Kommandeure der Allianz kennen.", "Meet the commanders of the Alliance."},
    AllianceLook,
    LightVeil,
    Rgb(3, 18, 29),
    ui::PopupChoiceStyle.WithSize(16).WithColor(ui::MenuText),
};

constexpr RosterSide Didurizi{
    {"DEINE FEINDE", "YOUR ENEMIES"},
    {"Lerne die Kommandeure des Didurizi kennen.", "Meet the commanders of the Didurizi."},
    DiduriziLook,
    MediumVeil,
    Rgb(17, 6, 10),
    ui::PopupChoiceStyle.WithSize(12).WithColor(Rgb(255, 220, 198)),
};

} // namespace

void RosterPopup::UpdateInput(ui::Input& input) {
    if (input.Pressed(CentreButtonRect))
        page_ = ShowsEnemies() ? Page::Closed : Page::Didurizi;
    for (int index = 0; index < BuiltInCharacterCount; ++index) {
        // The page stays as it is, so the roster is still open after the handler returns unless
        // the handler closes it.
        if (input.Pressed(CardRect(index)))
            onCard_(ShowsEnemies(), index);
    }
}

void RosterPopup::Draw(ui::Gui& gui) {
    const RosterSide& side = ShowsEnemies() ? Didurizi : Alliance;
    gui.DrawVeil(side.veil);
    gui.DrawSignalWindowFrame(StoryPopupPanelRect, side.look.window,
                              pictures_.Get(assets::Picture::SignalFrameRosterChrome));
    DrawTitleBar(gui, TitleRect, side.title.Text(), side.look);
    gui.Label(SubtitleRect, side.subtitle.Text(), ui::SubtitleStyle);
    gui.Label(MaleRect, T("MÄNNLICH", "MALE"), ui::PopupLabelStyle);
    gui.Label(FemaleRect, T("WEIBLICH", "FEMALE"), ui::PopupLabelStyle);
    for (int index = 0; index < BuiltInCharacterCount; ++index)
        DrawCard(gui, index);
    gui.DrawImageActionButton(CentreButtonRect, T("WEITER", "CONTINUE"));
}

// A card keeps the shipped portrait even when the character has been given another.
void RosterPopup::DrawCard(ui::Gui& gui, int index) const {
    const RosterSide& side = ShowsEnemies() ? Didurizi : Alliance;
    const Rect card = CardRect(index);
    // Without the frame picture a plain fill in the side's colour takes its place, so the card
    // still has a background.
    if (const platform::Texture frame = pictures_.Get(assets::Picture::SignalOfficerFrameChrome))
        gui.DrawTexture(card, frame);
    else
        gui.DrawSolidRect(card, side.plainCard);
    assets::DrawSpriteFitted(gui, {card.x + 20, 230, 124, 218}, pictures_.StoryPortrait(ShowsEnemies(), index));
    // The result is dereferenced at once: the cast must have a character for every index below
    // BuiltInCharacterCount on both sides.
    gui.Label({card.x + 12, 467, 140, 42}, cast_.CharacterAt(ShowsEnemies(), index)->Name, side.nameStyle);
}

} // namespace zentara::campaign
