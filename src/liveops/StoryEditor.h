#pragma once

#include "missions/StoryTexts.h"
#include "ui/FocusGroup.h"
#include "ui/Screen.h"
#include "ui/TextEditor.h"

namespace zentara::liveops {

/// Rewrites the campaign's prologue on this device. Closing drops what was not saved.
class StoryEditor final : public ui::Popup {
public:
    StoryEditor(core::Preferences& preferences, const core::ResourceFolder& resources);

    void Open();

    bool IsOpen() const override { return open_; }
    void UpdateInput(ui::Input& input) override;
    void OnTextInput(char32_t character) override { texts_.Type(character); }
    void OnEscape() override;
    void Draw(ui::Gui& gui) override;

private:
    void Show(ui::TextEditor& text);
    void Edit(ui::TextEditor& text);
    void Save();

    const core::Preferences& preferences_;
    missions::StoryPrologue prologue_;
    bool open_ = false;
    std::string status_;
    ui::TextEditor german_;
    ui::TextEditor english_;
    ui::FocusGroup texts_{&german_, &english_}; ///< Only the one on show is enabled.
};

} // namespace zentara::liveops
