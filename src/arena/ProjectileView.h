#pragma once

#include "core/Color.h"

namespace zentara::ui {
class Gui;
}

namespace zentara::arena {

struct Bullet;
struct ImpactEffect;

/// In the look of its officer, else in that of its unit type. Nothing before its launch.
void DrawArenaProjectile(ui::Gui& gui, const Bullet& bullet, Color ownerColor);

void DrawImpactEffect(ui::Gui& gui, const ImpactEffect& impact);

} // namespace zentara::arena
