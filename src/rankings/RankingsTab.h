#pragma once

#include "ui/Screen.h"

#include <string>

namespace zentara::rankings {

/// What fills the rankings popup below its heading.
class RankingsTab : public ui::Screen {
public:
    virtual std::string Title() const = 0;
    virtual std::string Subtitle() const = 0;

    /// A window that the tab has opened over the popup and that takes all the input; null when there is none.
    virtual ui::Popup* OpenDialog() = 0;

    /// The tab goes out of sight.
    virtual void Leave() = 0;
};

} // namespace zentara::rankings
