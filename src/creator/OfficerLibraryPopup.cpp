/*
 * Shows the officers of both sides as cards in two blocks and loads the chosen one into the map
 * brush. ListControls lists the window and calls ListSide once for each side; ListSide draws a
 * card if there is something to draw on, then checks it for a click. A choice changes the brush,
 * writes the message and closes the popup.
 */
#include "creator/OfficerLibraryPopup.h"

#include "assets/Pictures.h"
#include "core/Localization.h"
#include "creator/MapBrush.h"
#include "creator/Texts.h"
#include "rules/OfficerCatalog.h"
#include "ui/Gui.h"

namespace zentara::creator {

namespace OfficerCatalog = rules::OfficerCatalog;

namespace {

constexpr Color SideColor(bool enemy) {
    return enemy ? ui::Orange : ui::Cyan;
}

} // namespace

void OfficerLibraryPopup::ListControls(Form& form) {
    form.Window({90, 36, 1100, 648}, 0.84f);
    form.Label({130, 52, 1020, 42}, T("OFFIZIER AUSWÄHLEN", "SELECT OFFICER"), ui::PopupTitleStyle);
    ListSide(form, false);
    ListSide(form, true);
    form.Label({130, 584, 760, 28},
               T("Für Cassian, Darius, Marcus, Jarek, Elara, Lyra, Talia und Kael sind Spielfeld-Sprites verfügbar.",
                 "Board sprites are available for Cassian, Darius, Marcus, Jarek, Elara, Lyra, Talia, and Kael."),
               HintStyle.Aligned(ui::Align::MiddleLeft));
    if (form.Button({925, 620, 225, 40}, T("SCHLIESSEN", "CLOSE")))
        Close();
}

void OfficerLibraryPopup::ListSide(Form& form, bool enemy) {
    const float left = enemy ? 675 : 130;
    form.Label({left, 92, 475, 28}, SideName(enemy), SettingStyle.WithColor(SideColor(enemy)));
    for (int index = 0; index < OfficerCatalog::OfficersPerFaction; ++index) {
        const Rect card = GridSlot({left, 126, 240, 100}, index, 2, {255, 112});
        // Drawing may give no Gui; the click area below is listed either way.
        if (ui::Gui* gui = form.Drawing())
            DrawCreatorOfficerChoice(*gui, card, enemy, index);
        // A placeholder card has an area too, but a click on it changes nothing and leaves the
        // popup open.
        if (form.Area(card) && OfficerCatalog::IsSelectable(index)) {
            brush_.ChooseOfficer(enemy, index);
            message_ = T("{} ausgewählt", "{} selected", OfficerCatalog::Name(enemy, index));
            // The loop carries on after this, so the remaining cards are still listed in this
            // pass.
            Close();
        }
    }
}

void OfficerLibraryPopup::DrawCreatorOfficerChoice(ui::Gui& gui, Rect card, bool enemy, int index) const {
    const bool selectable = OfficerCatalog::IsSelectable(index);
    // Compares with the officer that the brush holds now, so reopening the popup marks the last
    // choice with a thicker frame in the colour of its side.
    const bool chosen = brush_.officerId == OfficerCatalog::Id(enemy, index);
    const Color textColor = selectable ? ui::White : ui::RankingMutedStyle.color;
    gui.DrawChamferedFrame(card, Rgb(5, 24, 38), chosen ? SideColor(enemy) : SteelBlue, chosen ? 4 : 2, 6);

    const Rect portrait{card.x + 8, card.y + 8, 78, 84};
    gui.DrawPixelFrame(portrait, BoxFill, SteelBlue, 1);
    // The portrait is requested only for selectable officers; the others show a fixed text in its
    // place.
    if (selectable)
        assets::DrawSpriteFitted(gui, portrait.Inset(2), pictures_.StoryPortrait(enemy, index));
    else
        gui.Label(portrait, "OFF", ValueStyle.WithColor(textColor));

    // The text column starts 10 units right of the portrait and ends at 232 of the card's 240,
    // which leaves the same margin of 8 as on the left.
    gui.Label({card.x + 96, card.y + 8, 136, 48}, OfficerCatalog::Name(enemy, index),
              CaptionStyle.WithSize(13).Wrapped().WithColor(textColor));
    gui.Label({card.x + 96, card.y + 61, 136, 28},
              selectable ? T("SPRITE BEREIT", "SPRITE READY") : T("PLATZHALTER", "PLACEHOLDER"),
              CaptionStyle.Bold(false).WithColor(selectable ? SideColor(enemy) : textColor));
    if (selectable)
        gui.Hotspot(card);
}

} // namespace zentara::creator
