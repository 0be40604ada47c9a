/*
 * Walks through the tabs and dialogs of the map creator and takes pictures of them. Each scene
 * works on its own CreatorDriver, and those that need a filled map call LoadFirstMission first.
 * Some steps click a label and others a fixed point, so the scenes depend on both the wording and
 * the layout of the screen. The order of steps matters, as a dialog is closed before the next one
 * is opened.
 */
#include "Gallery.h"
#include "core/Text.h"
#include "creator/CreatorScreen.h"
#include "support/game/CreatorDriver.h"

namespace zentara::gallery {
namespace {

using support::CreatorDriver;

support::GameDriverOptions OptionsFor(const Camera& camera) {
    return {.size = camera.Size(), .language = camera.Language()};
}

void LoadFirstMission(CreatorDriver& driver) {
    driver.ClickText(T("BIBLIOTHEK", "LIBRARY"));
    // The entry has the same title in both languages. The separator after the number keeps a title
    // such as "Mission 10" from matching.
    driver.ClickText("Chapter 1 · Mission 1 ·");
    driver.ClickText(T("LADEN", "LOAD"));
}

void ShowMapTab(const Camera& camera) {
    CreatorDriver driver(OptionsFor(camera));
    camera.Shoot(driver);
    LoadFirstMission(driver);
    for (const std::string_view group : {"CITY", "ELEMENTS", "GENERAL"}) {
        // The arrow belongs to the label that is clicked, while the bare word in small letters
        // names the picture: "CITY" gives "creator-map-city.en.png".
        driver.ClickText(std::string(group) + " ▼");
        camera.Shoot(driver, core::ToLower(group));
    }
    driver.ClickText("FOREST");
    driver.LoadCrowdedMap();
    camera.Shoot(driver, "largest");
    for (int step = 0; step < 6; ++step)
        driver.Press(platform::Key::PageUp);
    driver.Paint(T("SETUP", "CONFIG"), {12, 12});
    camera.Shoot(driver, "zoomed");
    // Called on the creator itself and not through a click, so one frame is run before the picture
    // is taken.
    driver.Creator().OpenAdminQuickMatchTestCreator();
    driver.Frame();
    camera.Shoot(driver, "3x3");
    driver.Click(CreatorDriver::NameBox);
    camera.Shoot(driver, "name");
}

void ShowSpecialSettings(const Camera& camera) {
    constexpr Bilingual Specials[] = {{"LANDING", "LANDING"}, {"ZIEL", "GOAL"},       {"JUMPGATE", "JUMPGATE"},
                                      {"NACHSCH.", "SUPPLY"}, {"FACTORY", "FACTORY"}, {"LAZARETT", "HOSPITAL"},
                                      {"ULVANE", "ULVANE"},   {"REKRUT", "RECRUIT"},  {"INDUSTRY", "INDUSTRY"}};
    CreatorDriver driver(OptionsFor(camera));
    // The label clicked follows the current language, but the English one names the file, so both
    // languages' pictures pair up: "NACHSCH." is shot as "creator-special-supply.de.png".
    for (const Bilingual& special : Specials) {
        driver.Paint(special.Text(), {3, 3});
        // The second tool must hit the cell just painted, because it opens the settings of what
        // stands there.
        driver.Paint(T("SETUP", "CONFIG"), {3, 3});
        camera.Shoot(driver, core::ToLower(special.english));
        driver.ClickText(T("ÜBERNEHMEN", "APPLY"));
    }
}

void ShowOfficers(const Camera& camera) {
    CreatorDriver driver(OptionsFor(camera));
    for (const std::string_view name : {"Kael Draven", "Marcus Rhen", "Elara Voss", "Talia Rourke"}) {
        // Opened anew in each pass, since the configuration tool was the last one chosen.
        driver.ClickText("OFF");
        driver.Paint(name, {3, 3});
        driver.Paint(T("SETUP", "CONFIG"), {3, 3});
        driver.Click(400, 590);
        // Only the first name goes into the file name: in "Kael Draven" the space is at index 4,
        // which leaves "kael".
        camera.Shoot(driver, core::ToLower(name.substr(0, name.find(' '))));
        driver.ClickText(T("ÜBERNEHMEN", "APPLY"));
    }
    driver.ClickText("OFF");
    camera.Shoot(driver, "library");
}

void ShowMissionTab(const Camera& camera) {
    CreatorDriver driver(OptionsFor(camera));
    driver.ClickText("MISSION");
    driver.ClickText(T("ZIELE DEFIN.", "DEFINE GOALS"));
    // Has to come before the mission is loaded, as that brings objectives with it.
    camera.Shoot(driver, "no-objectives");
    driver.ClickText(T("ÜBERNEHMEN", "APPLY"));
    LoadFirstMission(driver);
    camera.Shoot(driver);
    driver.Click(930, 310);
    camera.Shoot(driver, "text");
    driver.ClickText(T("SCHLIESSEN", "CLOSE"));
    driver.ClickText(T("ZIELE DEFIN.", "DEFINE GOALS"));
    camera.Shoot(driver, "objectives");
}

void ShowStoryTab(const Camera& camera) {
    CreatorDriver driver(OptionsFor(camera));
    LoadFirstMission(driver);
    driver.ClickText("STORY");
    // The German card is opened in both languages.
    driver.DoubleClick(CreatorDriver::GermanChapterCard);
    camera.Shoot(driver, "editor");
    driver.ClickText(T("SCHLIESSEN", "CLOSE"));
    camera.Shoot(driver);
    driver.ClickText(T("CHARAKTER EINFÜGEN", "INSERT CHARACTER"));
    driver.ClickText("Kael");
    camera.Shoot(driver, "characters");
    driver.AddCharacters(17);
    // Lets the game run once with the longer list before the wheel scrolls it.
    driver.Frame();
    driver.Wheel({600, 300}, -2);
    camera.Shoot(driver, "many-characters");
}

void ShowLibrary(const Camera& camera) {
    CreatorDriver driver(OptionsFor(camera));
    // Neither question in this scene is confirmed: saving is cancelled here, and the deletion
    // below is left with Escape.
    driver.ClickText(T("SPEICHERN", "SAVE"));
    camera.Shoot(driver, "overwrite");
    driver.ClickText(T("ABBRECHEN", "CANCEL"));
    driver.ClickText(T("BIBLIOTHEK", "LIBRARY"));
    camera.Shoot(driver);
    driver.ClickText("Chapter 1 · Mission 1 ·");
    driver.Click(540, 550);
    camera.Shoot(driver, "delete");
    driver.Press(platform::Key::Escape);
    camera.Shoot(driver, "leave");
}

void ShowReturnFromTest(const Camera& camera) {
    CreatorDriver driver(OptionsFor(camera));
    driver.ClickText(T("TESTEN", "TEST"));
    driver.ClickText(T("HAUPTMENÜ", "MAIN MENU"));
    driver.ClickText(T("JA", "YES"));
    // The test was left for the main menu, so the creator has to be entered again to show what it
    // kept.
    driver.EnterCreator();
    camera.Shoot(driver);
}

const Area Creator("creator", {{"map", ShowMapTab},
                               {"tested", ShowReturnFromTest},
                               {"special", ShowSpecialSettings},
                               {"officer", ShowOfficers},
                               {"mission", ShowMissionTab},
                               {"story", ShowStoryTab},
                               {"library", ShowLibrary}});

} // namespace
} // namespace zentara::gallery
