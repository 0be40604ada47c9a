/*
 * Draws officer sets as bit masks without repeating an officer within a set. SelectBotOfficers
 * builds on RandomOfficerMask and remembers its last mask to vary the next one.
 */
#include "online/OfficerDraw.h"

#include "rules/OfficerCatalog.h"

#include <bit>
#include <vector>

namespace zentara::online {
namespace {

constexpr int OfficerCount = rules::OfficerCatalog::SelectableOfficersPerFaction;
constexpr int AllOfficers = (1 << OfficerCount) - 1;
constexpr int FirstOfficer = 1;
constexpr int BotRedraws = 16;

} // namespace

int CountBits(int mask) {
    return std::popcount(static_cast<unsigned>(mask & AllOfficers));
}

int TrimMask(int mask, int count) {
    int kept = 0;
    // Walks up from bit 0: mask 0b1101 with count 2 keeps bits 0 and 2 and gives 0b0101.
    for (int index = 0; index < OfficerCount && CountBits(kept) < count; ++index)
        kept |= mask & (1 << index);
    return kept;
}

int OfficerDraw::RandomOfficerMask(int count, int excludedMask) {
    std::vector<int> available;
    for (int index = 0; index < OfficerCount; ++index) {
        if ((excludedMask & (1 << index)) == 0)
            available.push_back(index);
    }
    int mask = 0;
    while (CountBits(mask) < count && !available.empty()) {
        const auto drawn = available.begin() + quickMatchOfficerRandom_.Range(0, static_cast<int>(available.size()));
        mask |= 1 << *drawn;
        available.erase(drawn);
    }
    return mask;
}

int OfficerDraw::SelectBotOfficers(int count) {
    if (count == 0)
        return 0;
    // Bars the first officer if the last mask held it. A full set needs everyone, so nothing is
    // excluded then.
    const int excluded = count < OfficerCount ? lastBotOfficerMask_ & FirstOfficer : 0;
    int mask = RandomOfficerMask(count, excluded);
    // The bound is needed because a full set has just one possible mask, which could equal the
    // last one on every draw.
    for (int redraw = 0; redraw < BotRedraws; ++redraw) {
        if (const int other = RandomOfficerMask(count, excluded); other != lastBotOfficerMask_) {
            mask = other;
            break;
        }
    }
    lastBotOfficerMask_ = mask;
    return mask;
}

} // namespace zentara::online
