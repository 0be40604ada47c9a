#pragma once

#include "core/Geometry.h"

#include <optional>
#include <string>

namespace zentara::assets {
class Pictures;
}
namespace zentara::ui {
class Gui;
class Input;
} // namespace zentara::ui

namespace zentara::social {

/// The profile editor's choice of a commander: a tab for each faction and a strip of portraits that turns by pages.
class PortraitPicker {
public:
    explicit PortraitPicker(const assets::Pictures& pictures) : pictures_(pictures) {}

    /// Turns to the page that holds the portrait.
    void Begin(std::string commanderId, bool ownsVanguard);
    const std::string& Chosen() const { return chosen_; }

    void Update(const ui::Input& input);
    void Draw(ui::Gui& gui) const;

private:
    int TabCount() const;
    Rect TabRect(int faction) const;
    int LastPage() const;
    int CellCount() const;
    std::string IdOfCell(int cell) const;
    void TurnPage(int pages);
    void EndSwipe(Vec2 start, Vec2 end);

    const assets::Pictures& pictures_;
    std::string chosen_;
    bool offersVanguard_ = false;
    int faction_ = 0;
    int page_ = 0;
    std::optional<Vec2> swipeStart_;
};

} // namespace zentara::social
