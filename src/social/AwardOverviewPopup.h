#pragma once

#include "ui/Screen.h"
#include "ui/ScrollArea.h"

#include <vector>

namespace zentara::assets {
class Pictures;
}

namespace zentara::social {

struct AwardDefinition;

/// For administrators: every award of the catalogue, and whether the server grants it yet.
class AwardOverviewPopup final : public ui::Popup {
public:
    explicit AwardOverviewPopup(const assets::Pictures& pictures);

    void Open();
    void Close() { open_ = false; }

    bool IsOpen() const override { return open_; }
    void UpdateInput(ui::Input& input) override;
    void OnEscape() override { Close(); }
    void Draw(ui::Gui& gui) override;

private:
    void DrawRow(ui::Gui& gui, const AwardDefinition& award) const;

    const assets::Pictures& pictures_;
    bool open_ = false;
    std::vector<const AwardDefinition*> awards_;
    ui::ScrollArea list_;
};

} // namespace zentara::social
