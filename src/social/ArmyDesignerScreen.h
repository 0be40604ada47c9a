#pragma once

#include "social/ArmyDraft.h"
#include "social/ColorPicker.h"
#include "ui/RequestSlot.h"
#include "ui/Screen.h"
#include "ui/TextEditor.h"

#include <functional>

namespace zentara::assets {
class UnitArt;
}
namespace zentara::services {
class IPlayerProfileService;
}
namespace zentara::ui {
class Navigation;
}

namespace zentara::social {

/// Where a player with the reward paints their army. Leaving drops what was not saved.
class ArmyDesignerScreen final : public ui::Screen {
public:
    ArmyDesignerScreen(services::IPlayerProfileService& profiles, assets::UnitArt& units, ui::Navigation& navigation);

    /// Nothing happens without the reward.
    void Open();

    void UpdateInput(ui::Input& input) override;
    void OnTextInput(char32_t character) override { hex_.Type(character); }
    void OnEscape() override { CloseToProfile(); }
    void Draw(ui::Gui& gui) override;

    /// The rankings hold the profile popup from which the player came, and to which BACK leads. Either may stay empty.
    std::function<void()> closeRankings;
    std::function<void()> reopenRankings;

private:
    void CloseToProfile();
    /// False when the press was for none of them.
    bool PressSelection(const ui::Input& input);
    bool PressEdit(const ui::Input& input);
    void ShowCurrentColor();
    void SetColor(Color color);
    void ApplyHex();
    void NoteChange();
    void Save();

    void DrawPreview(ui::Gui& gui);
    void DrawSelection(ui::Gui& gui) const;
    void DrawColorTools(ui::Gui& gui);
    void DrawFooter(ui::Gui& gui) const;

    services::IPlayerProfileService& profiles_;
    assets::UnitArt& units_;
    ui::Navigation& navigation_;
    ArmyDraft draft_;
    ColorPicker picker_;
    ui::TextEditor hex_;
    ui::RequestSlot request_;
};

} // namespace zentara::social
