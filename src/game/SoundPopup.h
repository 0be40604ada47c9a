#pragma once

#include "game/GameAudio.h"
#include "ui/Screen.h"

#include <functional>

namespace zentara::game {

/// Edits a working copy of the audio settings, which is heard at once and kept only by APPLY.
class SoundPopup final : public ui::Popup {
public:
    /// APPLY also calls `saveOptions`.
    SoundPopup(GameAudio& audio, std::function<void()> saveOptions)
        : audio_(audio), saveOptions_(std::move(saveOptions)) {}

    void Open() { draft_ = audio_.Settings(); }
    void Close();

    bool IsOpen() const override { return draft_.has_value(); }
    void UpdateInput(ui::Input& input) override;
    void Draw(ui::Gui& gui) override;
    void OnEscape() override { Close(); }

private:
    void Apply();

    GameAudio& audio_;
    std::function<void()> saveOptions_;
    std::optional<AudioSettings> draft_;
};

} // namespace zentara::game
