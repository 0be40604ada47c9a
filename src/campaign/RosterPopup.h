/*
 * Holds a single page value that says both whether the popup is open and which side it shows, so
 * the two can't disagree.
 */
#pragma once

#include "ui/Screen.h"

#include <functional>

namespace zentara::assets {
class Pictures;
}

namespace zentara::campaign {

class Cast;

/// Introduces the commanders as cards: first the Alliance's six, then the Didurizi's.
class RosterPopup final : public ui::Popup {
public:
    using CardHandler = std::function<void(bool enemy, int index)>;

    // Cast and pictures are kept by reference and must outlive the popup; the handler is owned.
    RosterPopup(const Cast& cast, const assets::Pictures& pictures, CardHandler onCard)
        : cast_(cast), pictures_(pictures), onCard_(std::move(onCard)) {}

    // Always starts with the Alliance, even when the enemies' page is showing.
    void Open() { page_ = Page::Alliance; }
    void Close() { page_ = Page::Closed; }

    bool IsOpen() const override { return page_ != Page::Closed; }
    void UpdateInput(ui::Input& input) override;
    void OnEscape() override { Close(); }
    void Draw(ui::Gui& gui) override;

private:
    enum class Page { Closed, Alliance, Didurizi };

    // False while closed as well, so it doesn't tell whether the popup is open.
    bool ShowsEnemies() const { return page_ == Page::Didurizi; }
    void DrawCard(ui::Gui& gui, int index) const;

    const Cast& cast_;
    const assets::Pictures& pictures_;
    CardHandler onCard_;
    Page page_ = Page::Closed;
};

} // namespace zentara::campaign
