/*
 * Declares a popup that holds at most one question as plain data: a panel, two texts and a list of
 * buttons with their actions. The Ask methods set that data, and the input and drawing methods
 * read it.
 */
#pragma once

#include "core/Geometry.h"
#include "ui/Screen.h"
#include "ui/Styles.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zentara::social {

/// The question that lies over the profile popup, if any. Every button closes it before it acts.
class ProfileDialog final : public ui::Popup {
public:
    using Action = std::function<void()>;

    void AskToDeleteOwnAccount(Action confirm);
    void AskToDeletePlayer(const std::string& name, Action confirm);
    void AskForBanDays(bool banned, const std::function<void(int banDays)>& ban);
    void AskForDiscordConsent(Action consent);
    void Close() { content_.reset(); }

    bool IsOpen() const override { return content_.has_value(); }
    void UpdateInput(ui::Input& input) override;
    void Draw(ui::Gui& gui) override;

private:
    struct Text {
        Rect rect;
        std::string text;
        ui::Style style;
    };

    struct Button {
        Rect rect;
        std::string label;
        Color accent;
        // Left empty for a button that should do no more than close the dialog.
        Action action{};
    };

    struct Content {
        Rect panel;
        Text title;
        Text text;
        std::vector<Button> buttons;
    };

    void AskYesOrNo(std::string title, std::string text, std::string yes, std::string no, Action onYes);

    // Holding a value is what makes the dialog open; there is no separate flag to keep in step.
    std::optional<Content> content_;
};

} // namespace zentara::social
