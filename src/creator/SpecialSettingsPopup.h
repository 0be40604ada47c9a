#pragma once

#include "creator/Form.h"
#include "rules/GridPos.h"

#include <string>

namespace zentara::rules {
class ZentarisModel;
}

namespace zentara::creator {

/// The settings of one special tile. Every change is made at once.
class SpecialSettingsPopup final : public CreatorPopup {
public:
    SpecialSettingsPopup(rules::ZentarisModel& board, std::string& message) : board_(board), message_(message) {}

    /// False for a cell without a special tile. A spawner that is open to both sides goes to P1.
    bool TryOpen(rules::GridPos cell);
    void UpdateInput(ui::Input& input) override;
    void Draw(ui::Gui& gui) override;

private:
    /// Closes the popup when the board no longer reaches its cell.
    bool KeepsItsCell();
    void ListControls(Form& form) override;

    rules::ZentarisModel& board_;
    std::string& message_;
    rules::GridPos cell_;
};

} // namespace zentara::creator
