/*
 * Offers officers as cards and passes the choice on to a brush and a message that belong to the
 * caller.
 */
#pragma once

#include "creator/Form.h"

#include <string>

namespace zentara::assets {
class Pictures;
}

namespace zentara::creator {

struct MapBrush;

/// Chooses the officer whom the brush places.
class OfficerLibraryPopup final : public CreatorPopup {
public:
    OfficerLibraryPopup(MapBrush& brush, const assets::Pictures& pictures, std::string& message)
        : brush_(brush), pictures_(pictures), message_(message) {}

    void Open() { Show(); }

private:
    void ListControls(Form& form) override;
    void ListSide(Form& form, bool enemy);
    void DrawCreatorOfficerChoice(ui::Gui& gui, Rect card, bool enemy, int index) const;

    // The three references are kept for the popup's whole life, so their targets must outlive it.
    MapBrush& brush_;
    const assets::Pictures& pictures_;
    std::string& message_;
};

} // namespace zentara::creator
