/*
 * Declares the call that paints the edited board; references are all it takes, so forward
 * declarations are enough here.
 */
#pragma once

namespace zentara::assets {
struct Assets;
}
namespace zentara::rules {
class ZentarisModel;
}
namespace zentara::ui {
class Gui;
}

namespace zentara::creator {

class GridViewport;

void DrawMapCreatorGrid(ui::Gui& gui, const assets::Assets& assets, const rules::ZentarisModel& model,
                        const GridViewport& viewport);

} // namespace zentara::creator
