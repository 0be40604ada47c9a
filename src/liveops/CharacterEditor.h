#pragma once

#include "missions/CharacterProfile.h"
#include "ui/FocusGroup.h"
#include "ui/Navigation.h"
#include "ui/Question.h"
#include "ui/TextEditor.h"

namespace zentara::campaign {
class Cast;
}
namespace zentara::core {
class IdSource;
}

namespace zentara::liveops {

/// Changes the story's built-in characters on this device, and adds and deletes others. It works on a private draft,
/// which choosing another row drops without asking.
class CharacterEditor final : public ui::Popup {
public:
    CharacterEditor(ui::Navigation& navigation, campaign::Cast& cast, core::IdSource& ids);

    /// The rows are the six allies, the six enemies and then the custom characters.
    void Open(int row = 0);

    bool IsOpen() const override { return open_; }
    void UpdateInput(ui::Input& input) override;
    void OnTextInput(char32_t character) override { fields_.Type(character); }
    /// Leaves for the main menu, but stays open for the way back.
    void OnEscape() override;
    void Draw(ui::Gui& gui) override;

private:
    using Character = missions::CharacterProfileData;

    std::vector<const Character*> Rows() const;
    void UpdateChoices(const ui::Input& input);
    void UpdateButtons(const ui::Input& input);
    void Edit(const Character& character, int row);
    void ChooseLanguage(bool english);
    void ShowDraftTexts();
    void StoreDraftTexts();

    void CreateAdminCharacter();
    void SaveAdminCharacter();
    void AskToDelete();
    void DeleteAdminCharacter();
    void ImportAdminCharacterImage();

    void DrawList(ui::Gui& gui);
    void DrawTexts(ui::Gui& gui);
    void DrawImageAndButtons(ui::Gui& gui);

    ui::Navigation& navigation_;
    campaign::Cast& cast_;
    core::IdSource& ids_;

    bool open_ = false;
    bool english_ = false;
    int selectedRow_ = 0;
    Character draft_; ///< The texts on show are newer, until StoreDraftTexts.
    std::string status_;
    ui::ScrollArea list_;
    ui::TextEditor name_;
    ui::TextEditor gender_;
    ui::TextEditor specialty_;
    ui::TextEditor story_;
    ui::TextEditor imagePath_;
    ui::FocusGroup fields_{&name_, &gender_, &specialty_, &story_, &imagePath_};
    ui::Question deleteQuestion_;
};

} // namespace zentara::liveops
