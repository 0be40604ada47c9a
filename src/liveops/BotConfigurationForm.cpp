/*
 * Turns the settings of the computer players into editable text and back. Populate writes a
 * configuration into eight text fields and a switch, UpdateInput and Draw work on those, and Parse
 * reads them into a new configuration. Parse stops at the first entry it refuses and throws a
 * failure with a German and an English text, so the caller never receives a half-read
 * configuration. Numbers that no check here covers pass through as typed.
 */
#include "liveops/BotConfigurationForm.h"

#include "core/LocalizedFailure.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "liveops/AdminLook.h"
#include "protocol/BotAdministration.h"
#include "ui/Gui.h"
#include "ui/Input.h"

#include <stdexcept>

namespace zentara::liveops {
namespace {

using Configuration = protocol::BotAdministrationConfiguration;

constexpr Rect EnabledRect{70, 92, 210, 28};
constexpr int FieldLimit = 40;
constexpr int WeightDecimals = 3;
constexpr const char* Vudedu = "Vudedu";
constexpr const char* Didurizi = "Didurizi";

// Rows are 33 apart and fields 28 high, which leaves 5 between them: row 0 starts at y 125 and row
// 7 at 356. EnabledRect, at 92, takes the place of one more row above row 0.
ui::TextEditor FieldInRow(float row) {
    return {{280, 125 + 33 * row, 330, 28}, ui::TextFieldStyle, BotFieldOptions()};
}

// An alliance without an entry shows as 0, and Parse then returns that 0 as an explicit entry.
std::string AllianceWeight(const Configuration& configuration, const std::string& alliance) {
    const auto found = configuration.AllianceDistribution.find(alliance);
    return core::FormatUpTo(found == configuration.AllianceDistribution.end() ? 0 : found->second, WeightDecimals);
}

template <class Number>
Number Required(std::optional<Number> number) {
    if (!number)
        throw core::LocalizedInvalidArgument({"Bitte gültige Zahlen eingeben.", "Enter valid numbers."});
    return *number;
}

/// In German the decimal comma will do as well.
double ParseWeight(const std::string& text) {
    // With German chosen, "0,25" is read as 0.25, and "0.25" still works because only commas are
    // replaced. In other languages the comma reaches the parser untouched.
    return Required(core::ParseDouble(Localization::IsGerman() ? core::ReplaceAll(text, ",", ".") : text));
}

void CheckBotCount(const Configuration& configuration) {
    // Switched off, the count may go down to 0; switched on, it starts at MinEnabledBotCount. Both
    // ends of the range are allowed.
    const int least = configuration.Enabled ? Configuration::MinEnabledBotCount : 0;
    if (configuration.BotCount < least || configuration.BotCount > Configuration::MaxBotCount)
        throw core::LocalizedInvalidArgument(core::TextPair::Format("BotCount muss zwischen {} und {} liegen.",
                                                                    "BotCount must be between {} and {}.", least,
                                                                    Configuration::MaxBotCount));
}

// A blank field means no ceiling and gives an empty optional. Text that is neither blank nor a
// number throws, so a typing error cannot silently remove the ceiling.
std::optional<std::int64_t> ParseCeiling(const std::string& text) {
    const auto ceiling = core::ParseInt64(text);
    if (!ceiling && !core::IsBlank(text))
        throw core::LocalizedInvalidArgument({"Das Rating-Limit ist ungültig.", "The rating ceiling is invalid."});
    return ceiling;
}

void DrawField(ui::Gui& gui, ui::TextEditor& field, std::string_view label) {
    gui.Label({70, field.GetRect().y, 210, 28}, label, ui::SmallStyle);
    field.Draw(gui);
}

} // namespace

ui::TextEditorOptions BotFieldOptions(std::function<void()> onChange) {
    return {.limit = FieldLimit,
            .selecting = ui::Selecting::All,
            .selectsAllOnFocus = true,
            .copying = ui::Copying::None,
            .tabBlurs = true,
            .pressSetsCaret = false,
            .leftLeavesAllAtStart = true,
            .onChange = std::move(onChange)};
}

BotConfigurationForm::BotConfigurationForm()
    : botCount_(FieldInRow(0)), matches_(FieldInRow(1)), minSkill_(FieldInRow(2)), maxSkill_(FieldInRow(3)),
      skillDistribution_(FieldInRow(4)), vudeduWeight_(FieldInRow(5)), diduriziWeight_(FieldInRow(6)),
      ratingCeiling_(FieldInRow(7)) {
    // Fills the fields from the configuration's own defaults, so the numbers are not blank before
    // real settings are populated.
    Populate({.Enabled = false});
}

void BotConfigurationForm::Populate(const Configuration& configuration) {
    enabled_ = configuration.Enabled;
    botCount_.SetText(std::to_string(configuration.BotCount));
    matches_.SetText(std::to_string(configuration.MatchesPerInterval));
    minSkill_.SetText(std::to_string(configuration.MinSkill));
    maxSkill_.SetText(std::to_string(configuration.MaxSkill));
    skillDistribution_.SetText(configuration.SkillDistribution);
    vudeduWeight_.SetText(AllianceWeight(configuration, Vudedu));
    diduriziWeight_.SetText(AllianceWeight(configuration, Didurizi));
    ratingCeiling_.SetText(configuration.BotRatingCeiling ? std::to_string(*configuration.BotRatingCeiling) : "");
}

Configuration BotConfigurationForm::Parse() const {
    Configuration configuration;
    configuration.Enabled = enabled_;
    configuration.BotCount = Required(core::ParseInt(botCount_.Text()));
    configuration.MatchesPerInterval = Required(core::ParseInt(matches_.Text()));
    configuration.MinSkill = Required(core::ParseInt(minSkill_.Text()));
    configuration.MaxSkill = Required(core::ParseInt(maxSkill_.Text()));
    configuration.SkillDistribution = core::Trim(skillDistribution_.Text());
    configuration.AllianceDistribution[Vudedu] = ParseWeight(vudeduWeight_.Text());
    configuration.AllianceDistribution[Didurizi] = ParseWeight(diduriziWeight_.Text());
    // The range check comes after the required numbers have been read, so an unreadable weight is
    // reported before a count out of range.
    CheckBotCount(configuration);
    configuration.BotRatingCeiling = ParseCeiling(ratingCeiling_.Text());
    return configuration;
}

void BotConfigurationForm::UpdateInput(const ui::Input& input) {
    fields_.Update(input);
    // The whole area of 210 by 28 acts as the switch, caption included, although the drawn box is
    // only 24 by 24.
    if (input.Pressed(EnabledRect))
        enabled_ = !enabled_;
}

void BotConfigurationForm::Draw(ui::Gui& gui) {
    gui.Button({EnabledRect.x, EnabledRect.y + 2, 24, 24}, enabled_ ? "✓" : "", OptionStyle(enabled_));
    gui.Label(EnabledRect, "Enabled", ui::SmallStyle.Padded(32, 0, 0, 0));
    DrawField(gui, botCount_, "BotCount");
    DrawField(gui, matches_, "MatchesPerInterval");
    DrawField(gui, minSkill_, "MinSkill");
    DrawField(gui, maxSkill_, "MaxSkill");
    DrawField(gui, skillDistribution_, "SkillDistribution");
    DrawField(gui, vudeduWeight_, "Alliance Vudedu");
    DrawField(gui, diduriziWeight_, "Alliance Didurizi");
    DrawField(gui, ratingCeiling_, "BotRatingCeiling");
}

} // namespace zentara::liveops
