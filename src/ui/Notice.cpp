/*
 * Keeps a queue of notices, one per job, and shows the first whose time is not up. Time is not
 * counted down: OnShow works out from frontSince_ and the clock what is on show, so the const
 * methods need no update each frame. The methods that change the queue call DropWhatWent first, so
 * that its front is the notice on show.
 */
#include "ui/Notice.h"

#include "core/Clock.h"
#include "core/Localization.h"
#include "ui/Gui.h"
#include "ui/Input.h"
#include "ui/Styles.h"

#include <algorithm>
#include <limits>

namespace zentara::ui {
namespace {

constexpr Style NoticeTitleStyle = PopupTitleStyle.WithSize(22).Aligned(Align::MiddleLeft).Wrapped(false);
constexpr Style NoticeTextStyle = SmallStyle.Aligned(Align::UpperLeft).WithColor(Rgb(213, 232, 244));

Color AccentOf(Notice::Tone tone) {
    return tone == Notice::Tone::Warning ? Rgb(255, 166, 38) : Cyan;
}

} // namespace

void Notice::Show(const std::string& job, Content content) {
    DropWhatWent();
    if (Replace(job, content))
        return;
    // Replace moves the content only when it finds the job, so it is still whole here.
    queue_.push_back({job, std::move(content)});
    if (queue_.size() == 1)
        frontSince_ = clock_.UnscaledTime();
}

void Notice::Update(const std::string& job, Content content) {
    DropWhatWent();
    Replace(job, content);
}

bool Notice::Replace(const std::string& job, Content& content) {
    const auto same = std::find_if(queue_.begin(), queue_.end(), [&](const Entry& entry) { return entry.job == job; });
    if (same == queue_.end())
        return false;
    same->content = std::move(content);
    // News that changes on show is news again, for its whole time.
    if (same == queue_.begin())
        frontSince_ = clock_.UnscaledTime();
    return true;
}

void Notice::Withdraw(const std::string& job) {
    DropWhatWent();
    // Must be known before the erasing: only when the front goes does its successor start its time
    // now.
    const bool frontGoes = !queue_.empty() && queue_.front().job == job;
    std::erase_if(queue_, [&](const Entry& entry) { return entry.job == job; });
    if (frontGoes)
        frontSince_ = clock_.UnscaledTime();
}

bool Notice::TakePress(const Input& input) {
    DropWhatWent();
    if (queue_.empty() || !input.Pressed(NoticePanelRect))
        return false;
    // A press beside the OK leaves the notice but still returns true, so it does not reach what
    // lies below.
    if (input.Pressed(NoticeOkRect)) {
        queue_.pop_front();
        frontSince_ = clock_.UnscaledTime();
    }
    return true;
}

// Good news uses up its 4 seconds one after the other. With two in the queue and frontSince_ 10,
// at 15 the first has gone and the second has been on show since 14; from 18 on the result is
// null. A warning ends the search, as its time is never up.
std::pair<const Notice::Entry*, double> Notice::OnShow() const {
    const double now = clock_.UnscaledTime();
    double since = frontSince_;
    for (const Entry& entry : queue_) {
        if (entry.content.tone != Tone::Good || now - since < GoodNewsSeconds)
            return {&entry, since};
        since += GoodNewsSeconds;
    }
    return {nullptr, since};
}

void Notice::DropWhatWent() {
    const auto [shown, since] = OnShow();
    // Popping a deque's front leaves pointers to its other entries valid, so `shown` can be
    // compared throughout. If it is null, the queue is emptied.
    while (!queue_.empty() && &queue_.front() != shown)
        queue_.pop_front();
    frontSince_ = since;
}

const Notice::Content* Notice::Current() const {
    const Entry* const shown = OnShow().first;
    return shown ? &shown->content : nullptr;
}

double Notice::SecondsUntilChange() const {
    const auto [shown, since] = OnShow();
    if (!shown || shown->content.tone != Tone::Good)
        return std::numeric_limits<double>::infinity();
    return std::max(0.0, since + GoodNewsSeconds - clock_.UnscaledTime());
}

void Notice::Draw(Gui& gui) const {
    const Content* content = Current();
    if (!content)
        return;
    const Color accent = AccentOf(content->tone);
    gui.DrawSignalWindowFrame(NoticePanelRect);
    gui.DrawChamferedFrame(NoticePanelRect.Inset(6), Rgb(5, 22, 35, 250), accent.WithAlpha(0.55f), 2, 10);
    gui.Label(NoticeTitleRect, content->title(), NoticeTitleStyle.WithColor(accent));
    gui.Label(NoticeTextRect, content->text(), NoticeTextStyle);
    gui.DrawConfirmButton(NoticeOkRect, "OK", accent);
}

} // namespace zentara::ui
