#pragma once

#include "ui/Navigation.h"
#include "ui/RequestSlot.h"
#include "ui/Screen.h"
#include "ui/TextEditor.h"

namespace zentara::liveops {

class KickstarterCredits;

/// Edits the backers' names, one to a line. Escape does not leave it.
class CreditsAdministration final : public ui::Screen {
public:
    CreditsAdministration(ui::Navigation& navigation, KickstarterCredits& credits);

    void Open();

    void UpdateInput(ui::Input& input) override;
    void OnTextInput(char32_t character) override { editor_.Type(character); }
    void Draw(ui::Gui& gui) override;

private:
    void ShowStoredNames();
    void Save();
    bool IsSaving() const { return request_.IsBusy() && holdsStoredNames_; }

    ui::Navigation& navigation_;
    KickstarterCredits& credits_;
    bool holdsStoredNames_ = false; ///< Otherwise a save would wipe names that nobody has seen.
    ui::TextEditor editor_;
    ui::RequestSlot request_;
};

} // namespace zentara::liveops
