#pragma once

#include "core/Geometry.h"
#include "ui/Screen.h"

#include <functional>
#include <optional>
#include <string>

namespace zentara::ui {

inline constexpr Rect ConfirmPanelRect{405, 225, 470, 270};
inline constexpr Rect ConfirmYesRect{440, 410, 180, 58};
inline constexpr Rect ConfirmNoRect{660, 410, 180, 58};

struct QuestionLayout {
    Rect panel = ConfirmPanelRect;
    Rect title{420, 242, 440, 62}; ///< Unused by a question without a title.
    Rect text{440, 320, 400, 72};
    Rect yes = ConfirmYesRect;
    Rect no = ConfirmNoRect;
};

/// A dialog with two buttons. It closes before it calls back; Escape is a no, and a press elsewhere is ignored.
class Question final : public Popup {
public:
    struct Content {
        std::string title{};
        std::string text{};
        std::string yes{}; ///< Empty for "YES".
        std::string no{};  ///< Empty for "NO".
        std::function<void()> onYes{};
        std::function<void()> onNo{};
    };

    Question() = default;
    explicit Question(const QuestionLayout& layout) : layout_(layout) {}

    void Ask(Content content) { content_ = std::move(content); }
    /// Closes without an answer.
    void Close() { content_.reset(); }

    bool IsOpen() const override { return content_.has_value(); }
    void UpdateInput(Input& input) override;
    /// Draws nothing while closed.
    void Draw(Gui& gui) override;
    void OnEscape() override;

private:
    void Answer(bool yes);

    QuestionLayout layout_;
    std::optional<Content> content_;
};

} // namespace zentara::ui
