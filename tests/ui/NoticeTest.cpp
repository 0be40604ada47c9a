/*
 * Moves a manual clock and checks which notice is at the front of the queue, so the test never
 * waits for real time. Notices go by key: Show puts one in the queue, Update renews it and
 * Withdraw takes it out, after which the next comes to the front.
 */
#include "ui/Notice.h"

#include "core/Clock.h"

#include <gtest/gtest.h>

namespace zentara::ui {
namespace {

Notice::Content Saying(std::string title, Notice::Tone tone) {
    // The title is copied into the function, which is called after the parameter is gone.
    return {[title] { return title; }, [] { return std::string(); }, tone};
}

std::string OnShow(const Notice& notice) {
    return notice.IsShowing() ? notice.Current()->title() : "";
}

/// Good news goes by itself once it has been on show for its time, from when it came to the front; a warning waits
/// for its OK, or for its job to withdraw it.
TEST(Notice, GoodNewsGoesByItselfAndAWarningStays) {
    core::ManualClock clock;
    Notice notice(clock);
    constexpr double Time = Notice::GoodNewsSeconds;
    notice.Show("saving", Saying("SAVING AGAIN", Notice::Tone::Good));
    EXPECT_DOUBLE_EQ(notice.SecondsUntilChange(), Time) << "a still window looks again when it goes";
    clock.Advance(Time - 0.1);
    EXPECT_EQ(OnShow(notice), "SAVING AGAIN");
    clock.Advance(0.1);
    EXPECT_EQ(OnShow(notice), "") << "gone without a press";

    notice.Show("sign-in", Saying("NOT SIGNED IN", Notice::Tone::Warning));
    notice.Show("saving", Saying("SAVING AGAIN", Notice::Tone::Good));
    clock.Advance(10 * Time);
    EXPECT_EQ(OnShow(notice), "NOT SIGNED IN") << "a warning stays";
    EXPECT_EQ(notice.SecondsUntilChange(), std::numeric_limits<double>::infinity());
    notice.Withdraw("sign-in");
    EXPECT_EQ(OnShow(notice), "SAVING AGAIN") << "the news waiting behind has its whole time";
    // At the next check 1.5 * Time - 0.1 has passed since the news came to the front; it is still
    // there only because Update started its time again.
    clock.Advance(Time / 2);
    notice.Update("saving", Saying("SAVING AGAIN", Notice::Tone::Good));
    clock.Advance(Time - 0.1);
    EXPECT_EQ(OnShow(notice), "SAVING AGAIN") << "news renewed on show counts again";
    clock.Advance(0.1);
    EXPECT_EQ(OnShow(notice), "");

    notice.Show("saving", Saying("SAVING AGAIN", Notice::Tone::Good));
    // The order of showing decides, not the tone: the warning waits until the news has had its
    // time.
    notice.Show("sign-in", Saying("NOT SIGNED IN", Notice::Tone::Warning));
    clock.Advance(Time);
    EXPECT_EQ(OnShow(notice), "NOT SIGNED IN") << "the warning behind good news comes when the news goes";
    notice.Show("saving", Saying("PROGRESS NOT SAVED", Notice::Tone::Warning));
    EXPECT_EQ(OnShow(notice), "NOT SIGNED IN") << "news that went is not on show to be replaced";
    notice.Withdraw("sign-in");
    EXPECT_EQ(OnShow(notice), "PROGRESS NOT SAVED");
}

} // namespace
} // namespace zentara::ui
