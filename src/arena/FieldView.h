#pragma once

namespace zentara::assets {
class ArenaArt;
}

namespace zentara::platform {
class Texture;
}

namespace zentara::ui {
class Gui;
}

namespace zentara::arena {

struct ArenaField;
struct DuelState;

/// Over the whole canvas; without a picture, a plain field.
void DrawBackdrop(ui::Gui& gui, const platform::Texture& backdrop);

// In field coordinates, like all that is drawn on the field.
void DrawObstacles(ui::Gui& gui, const assets::ArenaArt& art, const ArenaField& field);
void DrawArenaCriticalZone(ui::Gui& gui, const DuelState& duel);

} // namespace zentara::arena
