/*
 * Steps officer settings that depend on one another and repairs the dependent value in the same
 * call. Entry and retreat share one rule: a set retreat round lies after the entry round and
 * within LastSettableRound.
 */
#include "creator/OfficerEdits.h"

#include "creator/Stepping.h"

namespace zentara::creator {

using rules::OfficerUnitSettings;

namespace {

constexpr StepRange HitPoints{1, 50};
constexpr int Never = 0;

// An entry round below 1 counts as 1, so an unset 0 gives 2.
int RoundAfterEntry(const OfficerUnitSettings& officer) {
    return core::SaturatingAdd(std::max(1, officer.EntryRound), 1);
}

} // namespace

void StepMaxHp(rules::UnitState& officer, int direction) {
    officer.Officer->MaxHp = Stepped(officer.Officer->MaxHp, direction, HitPoints);
    officer.Hp = static_cast<float>(officer.Officer->MaxHp);
}

void StepEntryRound(OfficerUnitSettings& officer, int direction) {
    const bool retreats = officer.RetreatRound > Never;
    // Keeps one round free for the retreat: with a retreat set, entry stops at 98 and the retreat
    // can still be 99.
    const int lastEntry = retreats ? LastSettableRound - 1 : LastSettableRound;
    officer.EntryRound = Stepped(std::max(1, officer.EntryRound), direction, {1, lastEntry});
    if (retreats)
        officer.RetreatRound = std::max(officer.RetreatRound, RoundAfterEntry(officer));
}

void StepRetreatRound(OfficerUnitSettings& officer, int direction) {
    int& retreat = officer.RetreatRound;
    const int earliest = RoundAfterEntry(officer);
    // With entry in round 4, stepping down goes from 6 to 5 and then to Never; stepping up from
    // Never gives 5.
    if (direction < 0)
        retreat = retreat > earliest ? retreat - 1 : Never;
    else if (retreat > Never)
        retreat = Stepped(retreat, direction, {earliest, LastSettableRound});
    else
        retreat = earliest <= LastSettableRound ? earliest : Never;
}

void StepElaraInfantry(OfficerUnitSettings& officer, int OfficerUnitSettings::*load, int direction) {
    officer.*load = Stepped(officer.*load, direction, {0, MostElaraInfantry});
    officer.CargoCapacity = std::max({1, officer.ElaraFirstEntryInfantry, officer.ElaraLaterEntryInfantry});
}

} // namespace zentara::creator
