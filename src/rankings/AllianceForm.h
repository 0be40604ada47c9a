/*
 * Declares the form that edits the draft owned by the alliance state, together with its two text
 * fields and their focus group. The owner passes on input, typed characters and drawing, while all
 * choices and texts end up in the draft, so the form itself holds no values to be saved. State and
 * pictures are references and must outlive it.
 */
#pragma once

#include "rankings/AllianceControls.h"
#include "ui/FocusGroup.h"
#include "ui/TextEditor.h"

namespace zentara::rankings {

/// The right column's form, which edits the draft: for founding an alliance, and for its leader afterwards.
class AllianceForm {
public:
    AllianceForm(AllianceState& state, const assets::Pictures& pictures);

    void FocusName() { name_.Focus(); }
    void Blur() { fields_.Blur(); }

    void UpdateInput(const ui::Input& input);
    void Type(char32_t character) { fields_.Type(character); }
    void Draw(ui::Gui& gui);

private:
    // Asks the state on every call, so a change of leadership moves the form without further
    // steps.
    Rect Placed(Rect rect) const { return AlliancePanelContentRect(state_, rect); }
    void FollowDraft();
    void PressChoices(const ui::Input& input);
    // Covers the state as well as the draft: loading, founding, a busy state or a panel error each
    // prevent sending.
    bool CanSend() const;
    std::string StatusText(const std::string& draftError) const;

    void DrawCaption(ui::Gui& gui, float top, std::string_view text) const;
    void DrawFactions(ui::Gui& gui) const;
    void DrawEmblems(ui::Gui& gui) const;
    void DrawRecruitment(ui::Gui& gui) const;
    void DrawBots(ui::Gui& gui) const;
    void DrawStatusAndSend(ui::Gui& gui) const;

    AllianceState& state_;
    AllianceDraft& draft_;
    const assets::Pictures& pictures_;
    ui::TextEditor name_;
    ui::TextEditor tag_;
    // Declared after both editors because it is built from their addresses.
    ui::FocusGroup fields_{&name_, &tag_};
};

} // namespace zentara::rankings
