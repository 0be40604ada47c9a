#pragma once

namespace zentara::platform {
class Texture;
}

namespace zentara::ui {
class Gui;
}

namespace zentara::game {

/// Brings the two beams painted into the landscape backdrop to life. It needs nothing but the time.
void DrawMenuBeamParticles(ui::Gui& gui, const platform::Texture& particle);

} // namespace zentara::game
