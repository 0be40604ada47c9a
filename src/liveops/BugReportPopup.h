#pragma once

#include "core/LocalizedFailure.h"
#include "core/Task.h"
#include "protocol/BugReport.h"
#include "ui/FocusGroup.h"
#include "ui/Screen.h"
#include "ui/TextEditor.h"

#include <functional>

namespace zentara::platform {
class Links;
}
namespace zentara::services {
class IPlayerProfileService;
class ZentaraBugReportService;
} // namespace zentara::services

namespace zentara::liveops {

/// The form in which any player reports a bug. What was typed outlasts the popup until it has been sent.
class BugReportPopup final : public ui::Popup {
public:
    BugReportPopup(services::ZentaraBugReportService& service, const services::IPlayerProfileService& profile,
                   platform::Links& links, std::string supportMailAddress);

    /// `fallbackName` is offered to a player whose profile has no name.
    void Open(std::string_view fallbackName = {});
    void Close();

    bool IsOpen() const override { return open_; }
    void UpdateInput(ui::Input& input) override;
    void OnTextInput(char32_t character) override { fields_.Type(character); }
    void OnEscape() override { Close(); }
    void Draw(ui::Gui& gui) override;

    /// When the server has taken a report.
    std::function<void()> onSent;

private:
    void UpdateForm(const ui::Input& input);
    void SubmitBugReport();
    Task<> SendAsync(protocol::ZentaraBugReport report);
    protocol::ZentaraBugReport Report() const;
    void OpenBugReportScreenshotEmail() const;
    void DrawForm(ui::Gui& gui);
    void DrawThanks(ui::Gui& gui) const;

    services::ZentaraBugReportService& service_;
    const services::IPlayerProfileService& profile_;
    platform::Links& links_;
    std::string supportMailAddress_;

    bool open_ = false;
    bool busy_ = false;
    std::optional<std::string> submittedReference_; ///< Set while the thanks replace the form.
    core::TextPair status_;                         ///< Said in the language on show.
    std::size_t category_ = 0;
    ui::TextEditor playerName_;
    ui::TextEditor email_;
    ui::TextEditor subject_;
    ui::TextEditor description_;
    ui::TextEditor steps_;
    ui::TextEditor expected_;
    ui::TextEditor actual_;
    ui::FocusGroup fields_{&playerName_, &email_, &subject_, &description_, &steps_, &expected_, &actual_};
    core::TaskScope tasks_; ///< Not a RequestSlot: the answer to a send still counts after closing and reopening.
};

} // namespace zentara::liveops
