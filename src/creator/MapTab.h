/*
 * Declares a panel that works almost wholly on state owned elsewhere: the document, brush,
 * viewport, officer popup, tile list and message are references and must outlive it. Its own state
 * is the open dropdown group, which lasts from one call to the next.
 */
#pragma once

#include "assets/TerrainTileOption.h"
#include "creator/Form.h"

namespace zentara::creator {

class CreatorDocument;
class GridViewport;
struct MapBrush;
class OfficerLibraryPopup;

/// The map's size, the palettes that load the brush, and the zoom.
class MapTab final : public Panel {
public:
    MapTab(CreatorDocument& document, MapBrush& brush, GridViewport& viewport, OfficerLibraryPopup& officers,
           const std::vector<assets::TerrainTileOption>& tiles, std::string& message)
        : document_(document), brush_(brush), viewport_(viewport), officers_(officers), tiles_(tiles),
          message_(message) {}

    // Needs an order of its own, since what is drawn last lies on top, while ListControls puts
    // first what should get the press first.
    void Draw(ui::Gui& gui) override;
    void CloseDropdown() { dropdown_ = assets::TerrainDropdownGroup::None; }

private:
    void ListControls(Form& form) override;
    void ListTerrainGroups(Form& form);
    void ListTerrainDropdown(Form& form);
    void ListPalettes(Form& form);
    void ListSize(Form& form);
    void ListSpecials(Form& form);
    void ListBoosts(Form& form);
    void ListUnits(Form& form);
    void ListTools(Form& form);
    void ListView(Form& form);
    bool IsDropdownOpen() const { return dropdown_ != assets::TerrainDropdownGroup::None; }
    std::string ChosenTerrainName() const;

    CreatorDocument& document_;
    MapBrush& brush_;
    GridViewport& viewport_;
    OfficerLibraryPopup& officers_;
    const std::vector<assets::TerrainTileOption>& tiles_;
    std::string& message_;
    // None means closed; a single value, so two groups cannot be open together.
    assets::TerrainDropdownGroup dropdown_ = assets::TerrainDropdownGroup::None;
};

} // namespace zentara::creator
