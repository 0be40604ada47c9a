/*
 * Declares the popup that stands in for the game while the update client reports a newer version;
 * it borrows the client and the navigation, so both must outlive it.
 */
#pragma once

#include "ui/Navigation.h"
#include "ui/Screen.h"
#include "ui/ScrollArea.h"

namespace zentara::services {
class ZentaraUpdateClient;
}

namespace zentara::game {

/// Takes the game's place when a newer version exists.
class UpdateNotice final : public ui::Popup {
public:
    UpdateNotice(services::ZentaraUpdateClient& updates, ui::Navigation& navigation);

    bool IsOpen() const override;
    void UpdateInput(ui::Input& input) override;
    void Draw(ui::Gui& gui) override;

private:
    services::ZentaraUpdateClient& updates_;
    ui::Navigation& navigation_;
    ui::ScrollArea notesScroll_;
};

} // namespace zentara::game
