#pragma once

#include "creator/CreatorDocument.h"
#include "creator/Form.h"

namespace zentara::creator {

class TextFocus;

/// The settings of one officer on the board. Every change is made at once.
class OfficerSettingsPopup final : public CreatorPopup {
public:
    OfficerSettingsPopup(CreatorDocument& document, TextFocus& focus, std::string& message)
        : document_(document), focus_(focus), message_(message) {}

    /// False for a cell without an officer.
    bool TryOpen(rules::GridPos cell);
    void Close() override;
    void UpdateInput(ui::Input& input) override;
    void Draw(ui::Gui& gui) override;

private:
    /// Closes the popup when its officer is gone.
    bool KeepsItsOfficer();
    void ListControls(Form& form) override;
    void ListRetreatMessage(Form& form, Rect box, std::string_view label, CreatorTextField field);

    CreatorDocument& document_;
    TextFocus& focus_;
    std::string& message_;
};

} // namespace zentara::creator
