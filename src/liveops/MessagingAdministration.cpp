/*
 * Shows a menu of four entries and a back button that leads on to the messaging tools. UpdateInput
 * tests the same rectangles that Draw paints, and each entry calls a function from links, so those
 * have to be set before the screen takes input.
 */
#include "liveops/MessagingAdministration.h"

#include "liveops/AdminLook.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::liveops {
namespace {

// The entries are 60 high and start 80 apart, which leaves gaps of 20. A fifth at 495 would end at
// 555, still above the back button at 610.
constexpr Rect MessagingOnlineRect{180, 175, 920, 60};
constexpr Rect MessagingSystemRect{180, 255, 920, 60};
constexpr Rect MessagingAnnouncementsRect{180, 335, 920, 60};
constexpr Rect MessagingBugReportsRect{180, 415, 920, 60};
constexpr Rect MessagingBackRect{500, 610, 280, 48};

} // namespace

void MessagingAdministration::UpdateInput(ui::Input& input) {
    // The chain lets one call trigger one action at most. An empty link would throw
    // std::bad_function_call.
    if (input.Pressed(MessagingOnlineRect))
        links.openOnlineNotifications();
    else if (input.Pressed(MessagingSystemRect))
        links.openSystemMessage();
    else if (input.Pressed(MessagingAnnouncementsRect))
        links.openAnnouncements();
    else if (input.Pressed(MessagingBugReportsRect))
        links.openBugReports();
    else if (input.Pressed(MessagingBackRect))
        OnEscape();
}

void MessagingAdministration::Draw(ui::Gui& gui) {
    DrawVeiledWindow(gui, {100, 40, 1080, 645}, {300, 75, 680, 55}, T("NACHRICHTEN", "MESSAGING"));
    DrawMenuEntry(gui, MessagingOnlineRect, T("ONLINE-MELDUNGEN / DISCORD", "ONLINE NOTIFICATIONS / DISCORD"),
                  ui::Orange);
    DrawMenuEntry(gui, MessagingSystemRect, T("GLOBALE SYSTEM-NACHRICHT", "GLOBAL SYSTEM MESSAGE"), ui::Orange);
    DrawMenuEntry(gui, MessagingAnnouncementsRect, T("MELDUNGEN / WARTUNG", "ANNOUNCEMENTS / MAINTENANCE"), ui::Cyan);
    DrawMenuEntry(gui, MessagingBugReportsRect, "BUG-REPORTS", ui::Cyan);
    gui.Button(MessagingBackRect, BackCaption.Text());
}

} // namespace zentara::liveops
