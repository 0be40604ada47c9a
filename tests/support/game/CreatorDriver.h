#pragma once

#include "support/game/BoardDriver.h"

namespace zentara::creator {
class CreatorDocument;
class CreatorScreen;
} // namespace zentara::creator

namespace zentara::support {

/// A driver that starts in the creator, on the standard map, and knows its way around there.
class CreatorDriver : public BoardDriver {
public:
    explicit CreatorDriver(GameDriverOptions options = {});

    creator::CreatorScreen& Creator();
    creator::CreatorDocument& Document();
    rules::ZentarisModel& Board();
    const std::string& Message();

    void EnterCreator();
    /// An empty board of the standard size, with the map tab on show.
    void NewMission();
    /// 24x24, with every kind of ground, tile and unit spread over it.
    void LoadCrowdedMap();
    /// "Extra 1" and so on: the odd ones allies, the even ones enemies.
    void AddCharacters(int count);

    Vec2 GridPoint(rules::GridPos cell);
    void ClickGrid(rules::GridPos cell) { Click(GridPoint(cell)); }
    /// Takes up the tool with that label and clicks the cell.
    void Paint(std::string_view tool, rules::GridPos cell);
    /// Presses the "+" in the row of the label so often; the "−" for a negative count.
    void Step(std::string_view label, int count);
    void DoubleClick(Vec2 point);
    /// Replaces the text of the box at that point.
    void Fill(Vec2 box, std::string_view text);

    static constexpr Vec2 NameBox{1000, 136};
    static constexpr Vec2 GermanChapterCard{930, 250};
    static constexpr Vec2 GermanMissionCard{930, 420};
};

} // namespace zentara::support
