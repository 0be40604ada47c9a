#pragma once

#include "core/Geometry.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace zentara::core {
class Clock;
}

namespace zentara::ui {

class Gui;
class Input;

inline constexpr Rect NoticePanelRect{290, 12, 700, 168};
inline constexpr Rect NoticeTitleRect{312, 24, 536, 40};
inline constexpr Rect NoticeTextRect{312, 68, 536, 100};
inline constexpr Rect NoticeOkRect{862, 112, 108, 50};

/// What the game has to tell the player about itself, such as a disk that takes no more saves, shown over whatever
/// is on the screen without holding up play: it takes only the presses that land on it, and goes with its OK. Good
/// news also goes by itself after a few seconds on show, as there is nothing the player must do about it.
/// Each job (saving, signing in) has one notice at most; a newer one of the same job takes the older one's place.
class Notice {
public:
    enum class Tone { Warning, Good };

    /// How long good news stays on show, unless its OK is pressed sooner.
    static constexpr double GoodNewsSeconds = 4;

    explicit Notice(const core::Clock& clock) : clock_(clock) {}

    /// What a notice says, made again in the current language each time it is drawn: a notice on show follows a
    /// change of language at once, so each keeps the parts of its texts and not the finished words.
    struct Content {
        std::function<std::string()> title;
        std::function<std::string()> text;
        Tone tone = Tone::Warning;
    };

    void Show(const std::string& job, Content content);
    /// Only while the job's notice is still to be read: it then says this instead.
    void Update(const std::string& job, Content content);
    /// When what the job's notice says is no longer true.
    void Withdraw(const std::string& job);

    bool IsShowing() const { return Current() != nullptr; }
    /// The notice on show, or null.
    const Content* Current() const;
    /// Until what is on show changes by itself: a still window looks again then. Infinite while nothing will.
    double SecondsUntilChange() const;

    /// True when the frame's press landed on the notice: it is then the notice's alone.
    bool TakePress(const Input& input);
    /// Draws nothing while none is on show.
    void Draw(Gui& gui) const;

private:
    struct Entry {
        std::string job;
        Content content;
    };

    /// False when the job has no notice.
    bool Replace(const std::string& job, Content& content);
    /// The first notice whose time is not up, and when it came on show.
    std::pair<const Entry*, double> OnShow() const;
    /// Drops the good news whose time is up, so that the queue starts with what is on show.
    void DropWhatWent();

    const core::Clock& clock_;
    std::deque<Entry> queue_; ///< The first is on show, unless its time is up.
    double frontSince_ = 0;   ///< When the first came on show.
};

} // namespace zentara::ui
