/*
 * Lets the player change sound settings on a draft, which is heard as a preview and takes effect
 * for good only through Apply. The tables of toggles and sliders tie each rectangle to a field of
 * the settings, so UpdateInput and Draw walk the same rows and a new row needs no new code in
 * either. Both read the draft without a check, so it must hold a value whenever they are called.
 */
#include "game/SoundPopup.h"

#include "board/PanelIcons.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::game {
namespace {

constexpr Rect SoundPopupPanelRect{390, 105, 500, 510};
constexpr Rect TitleRect{394, 109, 492, 70};
constexpr Rect SoundApplyRect{438, 535, 210, 58};
constexpr Rect SoundCloseRect{670, 535, 180, 58};

struct Toggle {
    Bilingual label;
    float top;
    // Names a field rather than a value, so the same row can read or write any draft.
    bool AudioSettings::*value;

    Rect LabelRect() const { return {418, top, 204, 48}; }
    Rect OnRect() const { return {632, top, 86, 48}; }
    Rect OffRect() const { return {728, top, 86, 48}; }
};

constexpr Toggle Toggles[] = {
    {{"MUSIK", "MUSIC"}, 202, &AudioSettings::musicOn},
    {{"SOUNDEFFEKTE", "SOUND EFFECTS"}, 262, &AudioSettings::sfxOn},
    {{"SPRACHE", "SPEECH"}, 322, &AudioSettings::speechOn},
};

struct Slider {
    Bilingual label;
    Rect track;
    float AudioSettings::*value;

    Rect LabelRect() const { return {418, track.y - 36, 420, 34}; }
    // Negative insets enlarge the rectangle, so a pointer slightly beside the narrow track still
    // counts.
    Rect TouchRect() const { return track.Inset(-12, -14); }
    // On a track from 455 to 785, a pointer at 620 gives 165 / 330 = 0.5.
    float ValueAt(float x) const { return core::InverseLerp(track.x, track.Right(), x); }
};

constexpr Slider Sliders[] = {
    {{"MUSIK-LAUTSTÄRKE", "MUSIC VOLUME"}, {455, 414, 330, 22}, &AudioSettings::musicVolume},
    {{"SFX-LAUTSTÄRKE", "SFX VOLUME"}, {455, 484, 330, 22}, &AudioSettings::sfxVolume},
};

void DrawSoundChoice(ui::Gui& gui, Rect rect, std::string_view text, bool selected, Color accent) {
    gui.Button(rect, text, selected ? ui::PvpPopupButtonStyle.WithColor(accent) : ui::PvpPopupButtonStyle);
    if (selected)
        gui.DrawSolidRect({rect.x + 18, rect.Bottom() - 5, rect.width - 36, 2}, accent);
}

void DrawSoundSlider(ui::Gui& gui, Rect track, float value) {
    constexpr int Segments = 14;
    constexpr float Gap = 3;
    board::DrawSpeakerIcon(gui, {track.x - 38, track.y - 5}, false);
    board::DrawSpeakerIcon(gui, {track.Right() + 13, track.y - 5}, true);
    gui.DrawPixelFrame(track, Rgb(2, 11, 18), Rgb(65, 83, 91), 2);

    const Rect inside = track.Inset(6);
    // Fourteen segments have thirteen gaps between them: an inside width of 318 leaves 318 - 39 =
    // 279, or about 19.9 for each.
    const float width = (inside.width - Gap * (Segments - 1)) / Segments;
    // Half volume lights 7 of 14. A very low value such as 0.03 rounds to 0, so no segment is lit
    // although the volume is not zero.
    const int lit = core::RoundToInt(value * Segments);
    for (int segment = 0; segment < Segments; ++segment)
        gui.DrawSolidRect({inside.x + (width + Gap) * segment, inside.y, width, inside.height},
                          segment < lit ? Rgb(31, 204, 246) : Rgb(16, 48, 62));

    // The handle is 12 wide and keeps 5 from both ends: on a track from 455 to 785 its left edge
    // runs from 460 to 768.
    const Rect handle{track.x + 5 + (track.width - 22) * value, track.y - 7, 12, track.height + 14};
    gui.DrawPixelFrame(handle, Rgb(12, 87, 123), ui::Cyan, 2);
}

} // namespace

void SoundPopup::Close() {
    // The changes are lost, since Keep is not called. ApplyAudioSettings follows because previews
    // may have been played from the dropped draft.
    draft_.reset();
    audio_.ApplyAudioSettings();
}

void SoundPopup::UpdateInput(ui::Input& input) {
    AudioSettings& draft = *draft_;
    for (const Slider& slider : Sliders) {
        // The slider follows a held pointer but does not capture it: once the pointer leaves the
        // touch area, the value stays where it was.
        if (const auto pointer = input.HeldPointer(); pointer && slider.TouchRect().Contains(*pointer))
            draft.*slider.value = slider.ValueAt(pointer->x);
    }
    for (const Toggle& toggle : Toggles) {
        // One of the two buttons was pressed if this passes, so asking about ON alone yields the
        // new value.
        if (input.Pressed(toggle.OnRect()) || input.Pressed(toggle.OffRect()))
            draft.*toggle.value = input.Pressed(toggle.OnRect());
    }
    // Comes after both loops, so the preview includes this frame's changes.
    if (input.HeldPointer())
        audio_.PreviewAudioSettings(draft);

    // Has to come last: Apply and Close reset the draft, after which the reference taken above
    // must not be used.
    if (input.Pressed(SoundApplyRect))
        Apply();
    else if (input.Pressed(SoundCloseRect))
        Close();
}

void SoundPopup::Draw(ui::Gui& gui) {
    const AudioSettings& draft = *draft_;
    gui.DrawVeil(0.72f);
    gui.DrawSignalWindowFrame(SoundPopupPanelRect);
    gui.DrawChamferedFrame(TitleRect, Rgb(5, 22, 36), Rgb(13, 87, 128), 3, 11);
    gui.Label(TitleRect, T("SOUND-EINSTELLUNGEN", "SOUND SETTINGS"), ui::PopupTitleStyle);

    for (const Toggle& toggle : Toggles) {
        gui.Label(toggle.LabelRect(), toggle.label.Text(), ui::PopupLabelStyle);
        // Both buttons read the same field, one of them negated, so exactly one is marked as
        // selected.
        DrawSoundChoice(gui, toggle.OnRect(), T("AN", "ON"), draft.*toggle.value, ui::Cyan);
        DrawSoundChoice(gui, toggle.OffRect(), T("AUS", "OFF"), !(draft.*toggle.value), ui::Orange);
    }
    for (const Slider& slider : Sliders) {
        gui.Label(slider.LabelRect(), slider.label.Text(), ui::PopupLabelStyle);
        DrawSoundSlider(gui, slider.track, draft.*slider.value);
    }
    gui.DrawImageActionButton(SoundApplyRect, T("ÜBERNEHMEN", "APPLY"));
    gui.DrawImageActionButton(SoundCloseRect, T("SCHLIESSEN", "CLOSE"));
}

void SoundPopup::Apply() {
    // Keep needs the draft, so it runs before the reset; the options are saved last, once the new
    // settings have been handed over.
    audio_.Keep(*draft_);
    draft_.reset();
    saveOptions_();
}

} // namespace zentara::game
