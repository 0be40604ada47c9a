/*
 * Covers the game with a framed panel that shows a newer version's release notes and offers two
 * ways on: download it or quit. The update client holds the state of the update: each Draw reads
 * the manifest and the status line from it, and a press on the download button goes back to it.
 * The notice itself keeps only the scroll area of the notes.
 */
#include "game/UpdateNotice.h"

#include "core/Localization.h"
#include "services/ZentaraUpdateClient.h"
#include "ui/Gui.h"
#include "ui/Input.h"

#include <algorithm>

namespace zentara::game {
namespace {

constexpr Rect PanelRect{270, 105, 740, 510};
constexpr Rect NotesRect{310, 286, 660, 145};
constexpr Rect StatusRect{310, 445, 660, 64};
constexpr Rect UpdateRect{610, 520, 260, 54};
constexpr Rect QuitRect{330, 520, 240, 54};
// 24 less than NotesRect is wide. The notes are measured and drawn with this same width, or the
// scrolled height would not fit the wrapped text.
constexpr float NotesWidth = 636;

constexpr ui::Style TitleStyle = ui::PopupLabelStyle.WithSize(31).WithColor(ui::Cyan);
constexpr ui::Style HeadingStyle = ui::PopupLabelStyle.WithSize(19);
constexpr ui::Style BodyStyle = ui::StoryBodyStyle.WithSize(17).Rich(false);
constexpr ui::Style StatusStyle = BodyStyle.WithSize(15).Aligned(ui::Align::MiddleCenter).WithColor(ui::MenuYellow);

constexpr ui::Style ButtonStyle(ui::Plate plate) {
    return ui::ButtonStyle.WithSize(18).WithPlates(plate, plate, plate);
}

} // namespace

UpdateNotice::UpdateNotice(services::ZentaraUpdateClient& updates, ui::Navigation& navigation)
    : updates_(updates), navigation_(navigation), notesScroll_(NotesRect, {.alwaysShowsBar = false}) {}

// There is no flag of its own: the notice is open for as long as the client has a manifest to
// show.
bool UpdateNotice::IsOpen() const {
    return updates_.Notice() != nullptr;
}

void UpdateNotice::UpdateInput(ui::Input& input) {
    notesScroll_.Update(input);
    if (input.Pressed(UpdateRect))
        updates_.BeginUpdate();
    else if (input.Pressed(QuitRect))
        navigation_.RequestQuit();
}

void UpdateNotice::Draw(ui::Gui& gui) {
    // Draw needs IsOpen to be true, since the pointer it tests is dereferenced here;
    // ZentarisGame::Draw asks first.
    const services::VersionManifest& manifest = *updates_.Notice();
    gui.DrawVeil(0.86f);
    gui.DrawPixelFrame(PanelRect, Rgb(8, 18, 29), Rgb(40, 91, 113), 1);
    gui.DrawSolidRect({271, 106, 738, 3}, ui::Cyan);
    gui.Label({310, 126, 660, 48}, "ZENTARA", TitleStyle);
    gui.Label({310, 176, 660, 26}, T("SYSTEMUPDATE", "SYSTEM UPDATE"), BodyStyle);
    gui.Label({310, 207, 660, 30}, T("NEUE VERSION", "NEW VERSION") + "  " + manifest.version, HeadingStyle);
    gui.Label({310, 253, 660, 25}, "RELEASE NOTES", HeadingStyle);

    const std::string notes = services::ZentaraUpdateClient::FormatReleaseNotes(manifest.releaseNotes);
    // Never less than the view: notes 80 high still get 145, notes 400 high get 400.
    const float height = std::max(NotesRect.height, gui.TextHeight(notes, BodyStyle, NotesWidth));
    notesScroll_.Draw(gui, height, [&] { gui.Label({0, 0, NotesWidth, height}, notes, BodyStyle); });

    gui.Label(StatusRect, updates_.Status(), StatusStyle);
    gui.Button(UpdateRect, T("UPDATE HERUNTERLADEN", "DOWNLOAD UPDATE"), ButtonStyle({Rgb(7, 54, 80), ui::Cyan}));
    gui.Button(QuitRect, T("BEENDEN", "QUIT"), ButtonStyle({Rgb(46, 28, 17), ui::Orange}));
}

} // namespace zentara::game
