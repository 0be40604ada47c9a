#pragma once

#include "creator/Form.h"
#include "rules/GridPos.h"
#include "ui/ScrollArea.h"

#include <vector>

namespace zentara::rules {
class ZentarisModel;
}

namespace zentara::creator {

class GridViewport;

/// Lists the objectives on the board, adds the selected tile to them and edits one of them.
class ObjectiveSummaryPopup final : public CreatorPopup {
public:
    ObjectiveSummaryPopup(rules::ZentarisModel& board, const GridViewport& viewport);

    void Open();
    void UpdateInput(ui::Input& input) override;

private:
    void ListControls(Form& form) override;
    void DrawRow(ui::Gui& gui, int row, float top) const;
    void ListSteppers(Form& form, rules::GridPos cell);
    void ListSwitches(Form& form, rules::GridPos cell);
    void AddSelectedTile();
    void ReadObjectives();
    int Count() const { return static_cast<int>(objectives_.size()); }

    rules::ZentarisModel& board_;
    const GridViewport& viewport_;
    ui::ScrollArea list_;
    std::vector<rules::GridPos> objectives_;
    int selection_ = 0; ///< One of the objectives, if there are any.
};

} // namespace zentara::creator
