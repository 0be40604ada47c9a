#pragma once

#include "core/Localization.h"
#include "ui/Styles.h"

#include <string_view>

namespace zentara::ui {
class Gui;
class RequestSlot;
} // namespace zentara::ui

// What the administrators' screens have in common to the eye.
namespace zentara::liveops {

inline constexpr Color ToolFill = Rgb(3, 17, 28, 252);
inline constexpr Color WellFill = Rgb(2, 15, 25);
inline constexpr Color WellBorder = Rgb(24, 91, 139);

inline constexpr Bilingual BackCaption{"ZURÜCK", "BACK"};
inline constexpr Bilingual CloseCaption{"SCHLIESSEN", "CLOSE"};
inline constexpr Bilingual SaveCaption{"SPEICHERN", "SAVE"};
inline constexpr Bilingual NewCaption{"NEU", "NEW"};
inline constexpr Bilingual DeleteCaption{"LÖSCHEN", "DELETE"};
inline constexpr Bilingual CancelCaption{"ABBRECHEN", "CANCEL"};
inline constexpr Bilingual RefreshCaption{"AKTUALISIEREN", "REFRESH"};
inline constexpr Bilingual SaveFailedPrefix{"Speichern fehlgeschlagen: ", "Save failed: "};

/// For a text editor that stands on a frame from DrawEditorFrame.
inline constexpr ui::Style FramedEditorStyle = ui::StoryBodyStyle.Rich(false).Padded(10);

using ui::OptionStyle;

/// The window of the administration menu, with the game's name above the title.
void DrawBrandedWindow(ui::Gui& gui, std::string_view title);
/// A window on a darkened canvas.
void DrawVeiledWindow(ui::Gui& gui, Rect window, Rect titleRect, std::string_view title);
/// A graphic button that lights up under the pointer.
void DrawMenuEntry(ui::Gui& gui, Rect rect, std::string_view caption, Color accent, bool emphasized = false);
void DrawEditorFrame(ui::Gui& gui, Rect rect, bool focused);
/// The slot's status line; a failure stands out.
void DrawStatus(ui::Gui& gui, Rect rect, const ui::RequestSlot& request, const ui::Style& style = ui::ControlHintStyle);

} // namespace zentara::liveops
