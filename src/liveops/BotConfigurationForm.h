#pragma once

#include "ui/FocusGroup.h"
#include "ui/TextEditor.h"

namespace zentara::protocol {
struct BotAdministrationConfiguration;
}

namespace zentara::liveops {

/// For every text field of the computer players' screen.
ui::TextEditorOptions BotFieldOptions(std::function<void()> onChange = {});

/// The settings of the population of computer players, as typed.
class BotConfigurationForm {
public:
    BotConfigurationForm();

    void Populate(const protocol::BotAdministrationConfiguration& configuration);
    /// Throws std::invalid_argument with a text for the administrator in both languages (core::LocalizedFailure). Most
    /// ranges are left to the server.
    protocol::BotAdministrationConfiguration Parse() const;

    ui::FocusGroup& Fields() { return fields_; }
    void UpdateInput(const ui::Input& input);
    void Draw(ui::Gui& gui);

private:
    bool enabled_ = false;
    ui::TextEditor botCount_;
    ui::TextEditor matches_;
    ui::TextEditor minSkill_;
    ui::TextEditor maxSkill_;
    ui::TextEditor skillDistribution_;
    ui::TextEditor vudeduWeight_;
    ui::TextEditor diduriziWeight_;
    ui::TextEditor ratingCeiling_;
    ui::FocusGroup fields_{&botCount_,          &matches_,      &minSkill_,       &maxSkill_,
                           &skillDistribution_, &vudeduWeight_, &diduriziWeight_, &ratingCeiling_};
};

} // namespace zentara::liveops
