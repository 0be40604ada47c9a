/*
 * Collects a commander name and a month and year of birth from a player whose profile still needs
 * them. OpenIfNeeded fills three text fields from the profile service, UpdateInput and OnTextInput
 * feed them, and SaveCommanderName checks them and starts SaveAsync through request_. That request
 * is the shared gate: while it is busy, typing and presses are dropped. Its success callback
 * copies the stored name into the shared OwnPlayer and closes the popup.
 */
#include "social/CommanderSetupPopup.h"

#include "core/Localization.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "protocol/PlayerRules.h"
#include "services/IPlayerProfileService.h"
#include "social/OwnPlayer.h"
#include "ui/Gui.h"
#include "ui/Input.h"

namespace zentara::social {
namespace {

using platform::KeyboardLayout;

// Each is x, y, width and height. The panel, the name field and the save button share the centre x
// = 640, for example 420 + 440 / 2.
constexpr Rect CommanderNamePanelRect{300, 105, 680, 510};
constexpr Rect CommanderNameInputRect{420, 245, 440, 46};
constexpr Rect CommanderBirthMonthRect{500, 350, 105, 46};
constexpr Rect CommanderBirthYearRect{710, 350, 150, 46};
constexpr Rect CommanderNameSaveRect{515, 530, 250, 52};

constexpr ui::Style CaptionStyle = ui::RankingMutedStyle.Aligned(ui::Align::MiddleCenter).Wrapped();

bool IsNameCharacter(char32_t character) {
    return core::IsLetterOrDigit(character) || character == '_' || character == '-';
}

ui::TextEditorOptions FieldOptions(int limit, bool (*keeps)(char32_t), KeyboardLayout layout) {
    // The filter captures the function pointer by value, so it stays valid after this function
    // returns. It works on UTF-32, because in UTF-8 a letter such as ö takes two bytes and could
    // not be judged as one character.
    const auto filter = [keeps](std::string_view text) {
        std::u32string characters = core::ToUtf32(text);
        std::erase_if(characters, std::not_fn(keeps));
        return core::ToUtf8(characters);
    };
    return {.limit = limit,
            .enter = ui::EnterKey::Ignored,
            .blursOnOutsidePress = false,
            .editsAtEnd = true,
            .layout = layout,
            .filter = filter};
}

// The count is a minimum width filled with zeros: 3 with a count of 2 gives "03". Numbers below 1
// count as no entry and give an empty field rather than "00".
std::string DigitsOf(int number, int count) {
    return number < 1 ? "" : fmt::format("{:0{}}", number, count);
}

} // namespace

CommanderSetupPopup::CommanderSetupPopup(services::IPlayerProfileService& profiles, OwnPlayer& player,
                                         const core::Clock& clock)
    : profiles_(profiles), player_(player), clock_(clock),
      name_(CommanderNameInputRect, ui::RankingInputStyle,
            FieldOptions(protocol::PlayerDisplayNameRules::MaxLength, IsNameCharacter, KeyboardLayout::AsciiCapable)),
      birthMonth_(CommanderBirthMonthRect, ui::RankingInputStyle,
                  FieldOptions(2, core::IsDigit, KeyboardLayout::NumberPad)),
      birthYear_(CommanderBirthYearRect, ui::RankingInputStyle,
                 FieldOptions(4, core::IsDigit, KeyboardLayout::NumberPad)) {}

void CommanderSetupPopup::OpenIfNeeded() {
    if (!profiles_.NeedsProfileSetup() && !profiles_.NeedsAgeSetup())
        return;
    open_ = true;
    player_.rankingPlayerName = profiles_.DisplayName();
    name_.SetText(profiles_.DisplayName());
    birthMonth_.SetText(DigitsOf(profiles_.Profile().BirthMonth, 2));
    birthYear_.SetText(DigitsOf(profiles_.Profile().BirthYear, 4));
    (profiles_.NeedsProfileSetup() ? name_ : birthMonth_).FocusQuietly();
    // With only the age missing, the name is shown but cannot be edited, and the focus starts on
    // the month.
    name_.SetEnabled(profiles_.NeedsProfileSetup());
}

void CommanderSetupPopup::UpdateInput(ui::Input& input) {
    // Asked again on each update, since SaveAsync may have stored the name before the birth date
    // failed. The name field locks once the service no longer needs a name.
    name_.SetEnabled(profiles_.NeedsProfileSetup());
    if (request_.IsBusy())
        return;
    fields_.Update(input);
    if (input.Pressed(ui::Key::Tab))
        fields_.FocusNext();
    // The fields are built to ignore Enter, which leaves it free to save from here.
    if (input.EnterPressed() || input.Pressed(CommanderNameSaveRect))
        SaveCommanderName();
}

void CommanderSetupPopup::OnTextInput(char32_t character) {
    if (!request_.IsBusy())
        fields_.Type(character);
}

void CommanderSetupPopup::SaveCommanderName() {
    std::string name;
    std::string error;
    // When only the age is missing, validation is skipped and name stays empty; SaveAsync tests
    // the same condition before it uses the name.
    if (profiles_.NeedsProfileSetup() && !protocol::PlayerDisplayNameRules::TryValidate(name_.Text(), name, error))
        return request_.SetError(protocol::PlayerDisplayNameRules::Refusal);
    const std::optional<int> month = core::ParseInt(birthMonth_.Text());
    const std::optional<int> year = core::ParseInt(birthYear_.Text());
    if (!month || !year) {
        return request_.SetError(core::TextPair("Bitte Geburtsmonat und Geburtsjahr angeben.",
                                                "Please enter your birth month and birth year."));
    }
    if (!protocol::PlayerAgeRules::IsValid(*month, *year, clock_.UtcNow()))
        return request_.SetError(protocol::PlayerAgeRules::Refusal);

    // Only a taken name gets its own message. For other failures this does nothing, and the
    // general text below is the one given to the request.
    const auto onFailure = [this](const std::exception& failure) {
        if (dynamic_cast<const services::DisplayNameUnavailableException*>(&failure))
            request_.SetError(core::TextPair("Dieser Name ist bereits vergeben.", "This name is already taken."));
    };
    request_.Run(SaveAsync(name, *month, *year),
                 {.failure = core::TextPair("Die Angaben konnten nicht gespeichert werden.",
                                            "The information could not be saved."),
                  .logPrefix = "[PROFILE] Initial setup save failed: ",
                  .onFailure = onFailure},
                 [this] {
                     // The only place that clears open_, so a failed save leaves the popup and its
                     // entries in place for another try.
                     player_.rankingPlayerName = profiles_.DisplayName();
                     fields_.Blur();
                     open_ = false;
                 });
}

// The name is taken by value because a coroutine keeps its parameters in its own frame; a
// reference would dangle once SaveCommanderName returns. The name goes first, and if that call
// throws, the birth date is not sent.
Task<> CommanderSetupPopup::SaveAsync(std::string name, int birthMonth, int birthYear) {
    if (profiles_.NeedsProfileSetup())
        co_await profiles_.SaveDisplayNameAsync(name);
    co_await profiles_.SaveBirthMonthYearAsync(birthMonth, birthYear);
}

void CommanderSetupPopup::Draw(ui::Gui& gui) {
    gui.DrawVeil(0.84f);
    gui.DrawSignalWindowFrame(CommanderNamePanelRect);
    gui.Label({340, 135, 600, 54},
              profiles_.NeedsProfileSetup()
                  ? T("Wie soll Dein Commander heißen?", "What should your commander be called?")
                  : T("Altersangabe für den Chat", "Age information for chat"),
              ui::PopupTitleStyle);
    gui.Label({350, 190, 580, 38},
              T("Dieser Name wird in Deinem Profil, in Online-Partien und in den Ranglisten angezeigt.",
                "This name is shown in your profile, online matches, and rankings."),
              CaptionStyle);
    gui.Label({350, 492, 580, 28}, request_.Status(), CaptionStyle.WithColor(ui::Orange));

    // Held until the end of the function, so it covers the fields and the button but not the
    // status line above.
    const auto enabled = gui.EnabledIf(!request_.IsBusy());
    name_.Draw(gui);
    gui.Label({350, 310, 580, 30}, T("Geburtsmonat und Geburtsjahr", "Birth month and birth year"), CaptionStyle);
    gui.Label({420, 355, 75, 36}, T("Monat", "Month"), ui::RankingMutedStyle);
    birthMonth_.Draw(gui);
    gui.Label({630, 355, 75, 36}, T("Jahr", "Year"), CaptionStyle);
    birthYear_.Draw(gui);
    gui.Label({350, 415, 580, 66},
              T("Aus Schutzgründen bleiben Weltchat, Allianzchat und Privatchat bis 16 gesperrt.\n"
                "Die Freigabe erfolgt im Monat des 16. Geburtstags automatisch.",
                "For safety, world, alliance, and private chat remain locked until age 16.\n"
                "They unlock automatically in the month of the 16th birthday."),
              ui::StoryBodyStyle.Rich(false).Wrapped(false).Aligned(ui::Align::MiddleCenter));
    gui.Button(CommanderNameSaveRect, request_.IsBusy() ? T("WIRD GESPEICHERT …", "SAVING …") : T("SPEICHERN", "SAVE"),
               ui::DifficultySelectedStyle);
}

} // namespace zentara::social
