/*
 * Builds the shared looks as compile-time constants by chaining modifiers, where the last call to
 * set a member wins. Labels, fields and buttons start from three base styles that fill in their
 * members directly, and whatever a chain leaves alone is inherited. A change to a base therefore
 * reaches its whole family, except where a later step sets the same member again. A constant has
 * to stand below the one it starts from, or the header does not compile.
 */
#pragma once

#include "ui/Style.h"

// Every shared style, each derived from one above it.
namespace zentara::ui {

// The plain controls.

inline constexpr Style PlainLabelStyle{.wrap = true, .color = Rgb(230, 236, 240)};

// The text colour for the pointer is left at its default, so the text of this button and of those
// derived from it turns white under the pointer.
inline constexpr Style PlainButtonStyle{
    .size = 14,
    .align = Align::MiddleCenter,
    .padding = {4, 4, 0, 0},
    .color = Rgb(230, 236, 240),
    .plate = {Rgb(14, 36, 52), Rgb(38, 78, 104)},
    .hoverPlate = {Rgb(20, 52, 74), Rgb(70, 140, 178)},
    .activePlate = {Rgb(26, 70, 96), Cyan},
};

// Hovering changes the border alone, as the fill is the same in both plates; the focus changes
// both.
inline constexpr Style TextFieldStyle{
    .align = Align::MiddleLeft,
    .padding = {8, 8, 3, 3},
    .plate = {Rgb(2, 12, 21), Rgb(27, 78, 110)},
    .hoverPlate = {Rgb(2, 12, 21), Rgb(40, 118, 160)},
    .activePlate = {Rgb(4, 20, 33), Cyan},
};

// Alignment, wrapping and padding are all that differ from the single-line field, so the plates
// stay in step with it.
inline constexpr Style TextAreaStyle = TextFieldStyle.Aligned(Align::UpperLeft).Wrapped().Padded(8, 8, 5, 5);

// Titles and labels.

inline constexpr Style TitleStyle = PlainLabelStyle.WithSize(56).Bold().Aligned(Align::MiddleCenter).WithColor(Cyan);
inline constexpr Style BrandTitleStyle = TitleStyle.WithSize(54).WithColor(Rgb(255, 166, 38));
// Differs from the brand title in colour alone, so the same text in the same rectangle is laid out
// alike in both. A new size belongs in the title's style, from which it reaches this one.
inline constexpr Style BrandShadowStyle = BrandTitleStyle.WithColor(Rgb(65, 16, 3));
// Wrapping comes down from the plain label and has to be switched off for a one-line text.
// Shrinking stays on, so a title that is too wide is drawn smaller.
inline constexpr Style VictoryTitleStyle = TitleStyle.WithSize(40).Wrapped(false);
inline constexpr Style SubtitleStyle =
    PlainLabelStyle.WithSize(22).Aligned(Align::MiddleCenter).WithColor({0.75f, 0.86f, 0.94f, 1});
inline constexpr Style LabelStyle = PlainLabelStyle.WithSize(22).Aligned(Align::MiddleLeft).WithColor(White);
inline constexpr Style SmallStyle = LabelStyle.WithSize(16);
inline constexpr Style ControlHintStyle =
    SmallStyle.WithSize(14).Aligned(Align::MiddleCenter).WithColor(Rgb(213, 232, 244));
inline constexpr Style VersionStyle =
    SmallStyle.WithSize(14).Aligned(Align::MiddleRight).Wrapped(false).WithColor(Rgb(169, 213, 238, 210));
inline constexpr Style BadgeStyle = PlainLabelStyle.WithSize(14).Bold().WithColor(White);
inline constexpr Style BoostBadgeStyle =
    PlainLabelStyle.WithSize(13).Bold().Aligned(Align::MiddleCenter).Wrapped(false).WithColor(Rgb(255, 242, 202));

// Popups and stories.

inline constexpr Style PopupTitleStyle = SubtitleStyle.WithSize(25).Bold().WithColor(MenuText);
inline constexpr Style PopupLabelStyle = LabelStyle.WithSize(18).Bold().Wrapped(false).WithColor(MenuText);
inline constexpr Style PopupChoiceStyle = SubtitleStyle.WithSize(19).Bold();
inline constexpr Style PopupActionStyle = SubtitleStyle.WithSize(20).Bold().WithColor(MenuText);
// The one style here that reads tags. Anything derived from it would read them too, so it is no
// base for text a player wrote.
inline constexpr Style StoryBodyStyle =
    LabelStyle.WithSize(18).Aligned(Align::UpperLeft).Rich().WithColor(Rgb(225, 235, 240));
// Starts from the label and not from the story body, so tags in an objective are not read.
inline constexpr Style StoryObjectiveStyle =
    LabelStyle.WithSize(20).Bold().Aligned(Align::UpperLeft).WithColor(Rgb(225, 235, 240));

// The board's side panel.

inline constexpr Style BoardButtonLabelStyle =
    SubtitleStyle.WithSize(23).Bold().Aligned(Align::MiddleLeft).WithColor(ActionText);
inline constexpr Style BoardHeaderStyle = SubtitleStyle.WithSize(20).Bold().Wrapped(false);
inline constexpr Style BoardRoundStyle = SubtitleStyle.WithSize(23).Bold().Wrapped(false).WithColor(ActionText);
inline constexpr Style BoardUnitNameStyle = SubtitleStyle.WithSize(27).Bold().Aligned(Align::MiddleLeft).Wrapped(false);
inline constexpr Style BoardDescriptionStyle =
    LabelStyle.WithSize(16).Bold().Aligned(Align::UpperLeft).WithColor(ActionText);
inline constexpr Style BoardStatLabelStyle = LabelStyle.WithSize(17).Bold().Wrapped(false).WithColor(ActionText);
// A plain copy: a change to the stat label's style changes the values as well.
inline constexpr Style BoardStatValueStyle = BoardStatLabelStyle;

// Lists and input fields.

inline constexpr Style RankingTitleStyle = PopupTitleStyle.WithSize(31).Aligned(Align::MiddleLeft);
inline constexpr Style RankingHeaderStyle =
    ControlHintStyle.Bold().Aligned(Align::MiddleLeft).Wrapped(false).WithColor(Rgb(169, 213, 238));
inline constexpr Style RankingRowStyle = SmallStyle.Wrapped(false);
inline constexpr Style RankingMutedStyle = RankingRowStyle.WithColor(Rgb(132, 158, 174));
inline constexpr Style JoinCodeInputStyle = TextFieldStyle.WithSize(22).Aligned(Align::MiddleCenter);
// Sets the alignment back to the left after the centred join code. With this padding a 200 by 40
// field leaves 176 by 32 for its text.
inline constexpr Style RankingInputStyle =
    JoinCodeInputStyle.WithSize(17).Aligned(Align::MiddleLeft).Padded(12, 12, 4, 4);

// Buttons.

inline constexpr Style ButtonStyle =
    PlainButtonStyle.WithSize(21)
        .Bold()
        .WithColor(Rgb(255, 241, 194))
        .WithPlates({Rgb(5, 33, 55), Rgb(24, 91, 139)}, {Rgb(10, 49, 76), Rgb(255, 158, 35)},
                    {Rgb(20, 75, 99), Rgb(255, 207, 86)});
inline constexpr Style VictoryRestartButtonStyle = ButtonStyle.WithSize(16);
inline constexpr Style DifficultyButtonStyle = ButtonStyle.WithSize(14);
// Three empty plates remove fill and border in every state, while size, weight and padding still
// match the difficulty buttons beside which it can stand.
inline constexpr Style DifficultyLabelStyle = DifficultyButtonStyle.WithPlates({}, {}, {});
// Replaces the resting plate alone. Under the pointer or pressed, a chosen option looks like one
// that is not chosen.
inline constexpr Style DifficultySelectedStyle =
    DifficultyButtonStyle.WithPlate({Rgb(22, 61, 83), Rgb(255, 166, 38)}).WithColor(White);
/// The look of a tab or a choice, lit while it is the chosen one.
constexpr const Style& OptionStyle(bool selected) {
    // Both are constants that last as long as the program, so the returned reference never
    // dangles.
    return selected ? DifficultySelectedStyle : DifficultyButtonStyle;
}
inline constexpr Style SoundOnSelectedStyle = ButtonStyle.WithSize(18).WithPlate({Rgb(7, 54, 80), Rgb(35, 212, 255)});
inline constexpr Style SoundOffSelectedStyle = ButtonStyle.WithSize(18).WithPlate({Rgb(54, 31, 18), Rgb(255, 151, 35)});

// The fill and border repeat the normal button's, so a button whose picture is missing still looks
// like one.
inline constexpr Plate ImageButtonPlate{ButtonStyle.plate.fill, ButtonStyle.plate.border, true};
// The same plate serves all three states, which leaves the text colour as the sole sign of
// hovering.
inline constexpr Style PvpPopupButtonStyle =
    ButtonStyle.WithSize(18).Padded(12, 12, 0, 0).WithPlates(ImageButtonPlate, ImageButtonPlate, ImageButtonPlate);

// Areas that are invisible until the pointer is over them.

inline constexpr Style CellStyle =
    PlainButtonStyle.Padded(4).WithPlates({}, {.fill = {0.15f, 0.82f, 1, 0.13f}}, {.fill = {0.15f, 0.82f, 1, 0.22f}});
// Unlike the cells, it keeps the plain button's padding, 4 at the sides and none above or below.
inline constexpr Style MenuHotspotStyle =
    PlainButtonStyle.WithPlates({}, {.fill = {0.2f, 0.9f, 1, 0.18f}}, {.fill = {0.2f, 0.9f, 1, 0.32f}});

} // namespace zentara::ui
