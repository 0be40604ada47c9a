/*
 * Fixes where the controls of the alliances tab lie, so that drawing and hit testing share the
 * same rectangles. Each one is given as left, top, width and height, and the functions work out
 * the place of a repeated control from its index, counted from 0. No function checks its index.
 */
#pragma once

#include "core/Geometry.h"

// The controls of the alliances tab.
namespace zentara::rankings {

// The status header.

inline constexpr Rect AllianceFindRect{995, 137, 166, 34};
// The four leader tabs step by 115, a width of 110 and a gap of 5. The last ends at 1161, as
// AllianceFindRect does, and the two on the right overlap that button, so only one of the two sets
// can be in use at a time.
inline constexpr Rect AllianceLeaderSettingsTabRect{706, 137, 110, 34};
inline constexpr Rect AllianceLeaderDescriptionTabRect{821, 137, 110, 34};
inline constexpr Rect AllianceLeaderMembersTabRect{936, 137, 110, 34};
inline constexpr Rect AllianceLeaderApplicationsTabRect{1051, 137, 110, 34};

// The browser.

constexpr Rect AllianceFilterRect(int index) {
    // Index 2 gives a top of 210 + 144 = 354; the step of 72 leaves 10 between filters.
    return {65, 210 + 72 * static_cast<float>(index), 190, 62};
}

inline constexpr Rect AllianceSearchRect{575, 211, 322, 36};
inline constexpr Rect AllianceListRect{282, 282, 621, 263};
inline constexpr Rect AllianceActionRect{738, 574, 150, 40};
inline constexpr Rect AllianceHistoryListRect{350, 282, 810, 343};

// The right column. A leader's tabs are in the header, and all below them lies this much higher.

inline constexpr float AllianceLeaderLift = 60;
inline constexpr Rect AllianceSettingsTabRect{940, 210, 110, 30};
inline constexpr Rect AllianceDescriptionTabRect{1060, 210, 110, 30};

inline constexpr Rect AllianceNameRect{940, 298, 230, 32};
inline constexpr Rect AllianceTagRect{940, 348, 230, 32};

constexpr Rect AllianceFactionChoiceRect(int index) {
    return {940 + 116 * static_cast<float>(index), 398, 108, 33};
}

// Fills rows of five from the left. Index 7 is column 2 of row 1, at 1032, 483. Two rows end at
// 514; a third would reach 548 and run into the recruitment buttons at 533.
constexpr Rect AllianceEmblemRect(int index) {
    const int column = index % 5;
    const int row = index / 5;
    return {940 + 46 * static_cast<float>(column), 449 + 34 * static_cast<float>(row), 42, 31};
}

constexpr Rect AllianceRecruitmentRect(int index) {
    return {940 + 78 * static_cast<float>(index), 533, 72, 30};
}

inline constexpr Rect AllianceAllowBotsRect{1035, 566, 58, 27};
inline constexpr Rect AllianceBotLimitMinusRect{1098, 566, 22, 27};
inline constexpr Rect AllianceBotLimitPlusRect{1148, 566, 22, 27};
inline constexpr Rect AllianceCreateRect{940, 625, 230, 36};
// Ends at 547. The gap up to the exit button at 590 holds the error line of the rosters.
inline constexpr Rect AllianceApplicationListRect{940, 310, 230, 237};
inline constexpr Rect AllianceMemberExitRect{940, 590, 230, 42};

// The two popups.

inline constexpr Rect AllianceDescriptionPopupRect{370, 118, 540, 482};
inline constexpr Rect AllianceDescriptionTextRect{400, 198, 480, 112};
inline constexpr Rect AllianceMessageToAllTextRect{400, 382, 480, 92};
inline constexpr Rect AllianceDescriptionCancelRect{400, 526, 225, 42};
inline constexpr Rect AllianceDescriptionApplyRect{655, 526, 225, 42};

inline constexpr Rect AllianceDetailsPopupRect{190, 68, 900, 584};
inline constexpr Rect AllianceDetailsCloseRect{1028, 86, 42, 38};
inline constexpr Rect AllianceDetailsMemberListRect{235, 382, 810, 194};
inline constexpr Rect AllianceDetailsActionRect{805, 594, 240, 42};

} // namespace zentara::rankings
