/*
 * Declares a panel without data of its own: it edits the document and hands longer work to two
 * popups, all held by reference and needed for as long as the panel lives.
 */
#pragma once

#include "creator/Form.h"

namespace zentara::creator {

class CreatorDocument;
class ObjectiveSummaryPopup;
class TextEditorPopup;
class TextFocus;

/// The mission's numbers and short texts.
class MissionTab final : public Panel {
public:
    MissionTab(CreatorDocument& document, TextFocus& focus, TextEditorPopup& textEditor,
               ObjectiveSummaryPopup& objectives)
        : document_(document), focus_(focus), textEditor_(textEditor), objectives_(objectives) {}

private:
    void ListControls(Form& form) override;

    CreatorDocument& document_;
    TextFocus& focus_;
    TextEditorPopup& textEditor_;
    ObjectiveSummaryPopup& objectives_;
};

} // namespace zentara::creator
