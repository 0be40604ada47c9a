#include "ui/Notice.h"

#include "core/Localization.h"
#include "ui/Gui.h"
#include "ui/Input.h"
#include "ui/Styles.h"

#include <algorithm>

namespace zentara::ui {
namespace {

constexpr Style NoticeTitleStyle = PopupTitleStyle.WithSize(22).Aligned(Align::MiddleLeft).Wrapped(false);
constexpr Style NoticeTextStyle = SmallStyle.Aligned(Align::UpperLeft).WithColor(Rgb(213, 232, 244));

Color AccentOf(Notice::Tone tone) {
    return tone == Notice::Tone::Warning ? Rgb(255, 166, 38) : Cyan;
}

} // namespace

void Notice::Show(const std::string& job, Content content) {
    if (!Replace(job, content))
        queue_.push_back({job, std::move(content)});
}

void Notice::Update(const std::string& job, Content content) {
    Replace(job, content);
}

bool Notice::Replace(const std::string& job, Content& content) {
    const auto same = std::find_if(queue_.begin(), queue_.end(), [&](const Entry& entry) { return entry.job == job; });
    if (same == queue_.end())
        return false;
    same->content = std::move(content);
    return true;
}

void Notice::Withdraw(const std::string& job) {
    std::erase_if(queue_, [&](const Entry& entry) { return entry.job == job; });
}

bool Notice::TakePress(const Input& input) {
    if (queue_.empty() || !input.Pressed(NoticePanelRect))
        return false;
    if (input.Pressed(NoticeOkRect))
        queue_.pop_front();
    return true;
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
