#pragma once

#include "assets/ArmyColors.h"
#include "platform/Texture.h"
#include "rules/Enums.h"
#include "ui/Styles.h"

namespace zentara::platform {
class Resources;
}
namespace zentara::ui {
class Gui;
}

namespace zentara::assets {

/// The sprites of units and officers, wherever they are shown.
class UnitArt {
public:
    explicit UnitArt(platform::Resources& resources) : resources_(resources) {}

    /// The sprite in its own colours.
    platform::Texture TextureFor(rules::Player owner, rules::UnitType type) const;
    /// The same; none for an officer who has no sprite.
    platform::Texture TextureFor(const rules::UnitState& unit) const;
    /// The sprite in its army's colours.
    platform::Texture ColoredTextureFor(const rules::UnitState& unit) const;

    /// The sprite in its army's colours, fitted into the box; without a sprite, the unit's code in `codeStyle`.
    void DrawUnit(ui::Gui& gui, Rect box, const rules::UnitState& unit,
                  const ui::Style& codeStyle = ui::SubtitleStyle) const;

    ArmyColors& Colors() { return colors_; }
    const ArmyColors& Colors() const { return colors_; }

private:
    platform::Resources& resources_;
    ArmyColors colors_;
};

constexpr Color SideColor(rules::Player side) {
    return side == rules::Player::P1 ? ui::Cyan : ui::Orange;
}

} // namespace zentara::assets
