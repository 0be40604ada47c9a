/*
 * Each draw either switches to the navigation's screen or keeps the last one, then has the router
 * draw the result. Switching clears the start of the wait, so the next change gets its full time.
 */
#include "game/ShownScreen.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "game/ScreenRouter.h"
#include "ui/Gui.h"

namespace zentara::game {

using ui::ScreenMode;

void ShownScreen::Draw(ui::Gui& gui, const ScreenRouter& router) {
    const ScreenMode wanted = navigation_.Current();
    mayWait_ = gui.GetCanvas().MayLeaveOutPictures();
    // The first screen has none before it to keep.
    if (!shown_ || *shown_ == wanted || !mayWait_) {
        Show(wanted);
    } else {
        const double now = clock_.UnscaledTime();
        // Only the first waiting frame sets the start. Moving on to a third screen meanwhile does
        // not extend the limit.
        waitingSince_ = waitingSince_.value_or(now);
        if (HasAllPictures(gui, router, wanted)) {
            Show(wanted);
        } else if (now - *waitingSince_ >= LongestWaitSeconds) {
            core::Log::Info("[SCREEN] Screen {} shown without all of its pictures after {:.2f} s.",
                            static_cast<int>(wanted), now - *waitingSince_);
            Show(wanted);
        }
    }
    router.DrawScreen(gui, *shown_);
}

bool ShownScreen::HasAllPictures(ui::Gui& gui, const ScreenRouter& router, ScreenMode screen) {
    // Must live until the count is read, and ends with this function, before the real drawing
    // begins.
    const auto rehearsal = gui.GetCanvas().Rehearse();
    router.DrawScreen(gui, screen);
    return rehearsal.PicturesLeftOut() == 0;
}

void ShownScreen::Show(ScreenMode screen) {
    shown_ = screen;
    waitingSince_.reset();
}

} // namespace zentara::game
