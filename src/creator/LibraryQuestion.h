#pragma once

#include "creator/Form.h"

#include <functional>
#include <string>

namespace zentara::creator {

/// Asks before a stored mission is overwritten or deleted. It closes before it calls back.
class LibraryQuestion final : public CreatorPopup {
public:
    struct Content {
        std::string title;
        std::string text;
        std::string yes;
        float veil = 0.8f;
        float textHeight = 105; ///< Below the title, above the buttons.
        std::function<void()> onYes;
        std::function<void()> onCancel = [] {};
    };

    void Ask(Content content);

private:
    void ListControls(Form& form) override;

    Content content_;
};

} // namespace zentara::creator
