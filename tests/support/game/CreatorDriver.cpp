/*
 * Steers the map creator the way a player would, by clicking drawn texts and grid cells, and also
 * reaches into the game's parts to read or load its document. The accessors go through Creator(),
 * which looks the screen up afresh on each call, so the driver keeps no reference that a restart
 * would leave dangling.
 */
#include "support/game/CreatorDriver.h"

#include "game/GameParts.h"

#include <cmath>
#include <stdexcept>

namespace zentara::support {

CreatorDriver::CreatorDriver(GameDriverOptions options) : BoardDriver(std::move(options)) {
    EnterCreator();
}

creator::CreatorScreen& CreatorDriver::Creator() {
    return Game().Parts().creator;
}

creator::CreatorDocument& CreatorDriver::Document() {
    return Creator().Document();
}

rules::ZentarisModel& CreatorDriver::Board() {
    return Document().board;
}

const std::string& CreatorDriver::Message() {
    return Creator().Message();
}

void CreatorDriver::EnterCreator() {
    Creator().LoadStandardIntoCreator();
    Frame();
}

void CreatorDriver::NewMission() {
    ClickText(T("BIBLIOTHEK", "LIBRARY"));
    ClickText(T("NEUE MISSION", "NEW MISSION"));
    ClickText("MAP");
}

void CreatorDriver::LoadCrowdedMap() {
    StartCrowdedBoard();
    EnterCreator();
    // This comes after EnterCreator, which would otherwise lay the standard map over the crowded
    // one.
    Document().Load({.Map = missions::CustomMapDefinition::Capture(Model(), "Crowded")});
    Frame();
}

void CreatorDriver::AddCharacters(int count) {
    for (int number = 1; number <= count; ++number) {
        campaign::Cast::Character character;
        character.Id = character.Name = "Extra " + std::to_string(number);
        character.IsEnemy = number % 2 == 0;
        if (std::string error; !Game().Parts().cast.Save(character, error))
            throw std::runtime_error(error);
    }
}

Vec2 CreatorDriver::GridPoint(rules::GridPos cell) {
    return Creator().Viewport().GetMapCreatorLayout().CellRect(cell).Centre();
}

void CreatorDriver::Paint(std::string_view tool, rules::GridPos cell) {
    ClickText(tool);
    ClickGrid(cell);
}

void CreatorDriver::Step(std::string_view label, int count) {
    const Vec2 row = FindText(label).extent.Centre();
    std::optional<Vec2> nearest;
    for (const platform::DrawnText& text : Texts()) {
        const Vec2 centre = text.extent.Centre();
        const bool follows = std::abs(centre.y - row.y) < 8 && centre.x > row.x;
        // Of the signs level with the label and to its right, the nearest wins: with the label at
        // x 500 and plus signs at 700 and 900, the one at 700 is pressed.
        if (text.text == (count < 0 ? "−" : "+") && follows && (!nearest || centre.x < nearest->x))
            nearest = centre;
    }
    if (!nearest)
        throw std::runtime_error("No stepper beside " + std::string(label));
    // The point found once serves for every press, so the sign has to stay in place while the
    // value changes.
    for (int press = 0; press < std::abs(count); ++press)
        Click(*nearest);
}

void CreatorDriver::DoubleClick(Vec2 point) {
    Click(point);
    Click(point);
}

void CreatorDriver::Fill(Vec2 box, std::string_view text) {
    Click(box);
    // Ctrl+A selects the old text, so that typing replaces it.
    Press(platform::Key::A, {platform::Key::LeftCtrl});
    Type(text);
    ClickText(T("SCHLIESSEN", "CLOSE"));
}

} // namespace zentara::support
