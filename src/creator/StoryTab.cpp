/*
 * Shows the four stories as cards and passes the user's choice on to objects it shares with the
 * rest of the creator. A single click makes a story the focused text, and a double-click opens it
 * in the story editor. The card of the focused text gets an orange frame. The tab itself changes
 * no text.
 */
#include "creator/StoryTab.h"

#include "core/Localization.h"
#include "creator/CharacterLibraryPopup.h"
#include "creator/TextEditorPopups.h"
#include "creator/TextFocus.h"
#include "creator/Texts.h"

namespace zentara::creator {

void StoryTab::ListControls(Form& form) {
    form.Label({828, 150, 422, 26}, T("KAPITELSTORY · DOPPELKLICK ZUM ÖFFNEN", "CHAPTER STORY · DOUBLE-CLICK TO OPEN"));
    ListStoryCard(form, {828, 180, 205, 135}, {.ofChapter = true, .german = true});
    ListStoryCard(form, {1045, 180, 205, 135}, {.ofChapter = true, .german = false});

    form.Label({828, 325, 422, 26},
               T("MISSIONSSTORY · DOPPELKLICK ZUM ÖFFNEN", "MISSION STORY · DOUBLE-CLICK TO OPEN"));
    ListStoryCard(form, {828, 355, 205, 135}, {.ofChapter = false, .german = true});
    ListStoryCard(form, {1045, 355, 205, 135}, {.ofChapter = false, .german = false});

    if (form.Button({828, 524, 422, 38}, T("CHARAKTER EINFÜGEN", "INSERT CHARACTER")))
        characters_.Open();
    form.Label({828, 564, 422, 22},
               T("Charaktere werden in den aktuell gewählten Text eingefügt",
                 "Characters are inserted into the selected text"),
               HintStyle);
}

void StoryTab::ListStoryCard(Form& form, Rect rect, StoryText story) {
    const CreatorTextField field = story.Field();
    form.Frame(rect, focus_.Field() == field ? ui::Orange : SteelBlue, 5);
    form.Label({rect.x + 8, rect.y + 5, rect.width - 16, 22}, story.german ? "DEUTSCH" : "ENGLISH", SettingStyle);
    // The preview starts 32 below the card's top and is 40 shorter than the card: at a height of
    // 135 it is 95 high and ends 8 above the lower edge.
    form.Label({rect.x + 8, rect.y + 32, rect.width - 16, rect.height - 40},
               StoryPreview(document_.GetCreatorText(field)), HintStyle.Aligned(ui::Align::UpperLeft));
    if (!form.Area(rect))
        return;
    // The field's number tells the cards apart in the one detector they share. A click that
    // completes no double-click just moves the focus, which also settles where an inserted
    // character goes.
    if (doubleClick_.Completes(static_cast<int>(field), form.Time()))
        storyEditor_.Open(story);
    else
        focus_.Focus(field);
}

} // namespace zentara::creator
