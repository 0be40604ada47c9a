/*
 * Finds a unit's sprite and draws it in its army's colours. Ordinary units build a resource path
 * from side and type, while officers bring their own path. If no texture comes out of this,
 * DrawUnit writes a short code instead.
 */
#include "assets/UnitArt.h"

#include "core/Text.h"
#include "platform/Resources.h"
#include "rules/UnitState.h"
#include "ui/Gui.h"

namespace zentara::assets {
namespace {

using platform::Texture;
using rules::UnitType;

// These words are part of resource paths, so their spelling, "artillary" included, must match the
// files. Types not listed use the headquarters sprite.
std::string_view SpriteName(UnitType type) {
    switch (type) {
    case UnitType::Mech: return "mech";
    case UnitType::Tank: return "tank";
    case UnitType::Scout: return "scout";
    case UnitType::Artillery: return "artillary";
    case UnitType::Aircraft: return "aircraft";
    case UnitType::Soldier: return "soldier";
    default: return "hq";
    }
}

} // namespace

Texture UnitArt::TextureFor(rules::Player owner, UnitType type) const {
    // A mech of P1 gives "Units/white-mech"; any other owner gets the black set.
    std::string path = owner == rules::Player::P1 ? "Units/white-" : "Units/black-";
    return resources_.LoadTexture(path.append(SpriteName(type)));
}

Texture UnitArt::TextureFor(const rules::UnitState& unit) const {
    if (!unit.IsOfficer()) {
        return TextureFor(unit.Owner, unit.Type);
    }
    const std::string& path = unit.Officer->SpriteResourcePath;
    // An officer with a blank path gets an empty texture, not the sprite of the unit's type.
    return core::IsBlank(path) ? Texture() : resources_.LoadTexture(path);
}

Texture UnitArt::ColoredTextureFor(const rules::UnitState& unit) const {
    return colors_.ArmyColorTextureFor(unit, TextureFor(unit));
}

void UnitArt::DrawUnit(ui::Gui& gui, Rect box, const rules::UnitState& unit, const ui::Style& codeStyle) const {
    if (const Texture sprite = ColoredTextureFor(unit)) {
        gui.DrawTextureFitted(box, sprite);
    } else {
        gui.Label(box, unit.IsOfficer() ? "OFF" : rules::UnitRules::Code(unit.Type), codeStyle);
    }
}

} // namespace zentara::assets
