#pragma once

#include "protocol/Alliance.h"

namespace zentara::rankings {

/// What the form holds while a player founds an alliance or a leader edits theirs.
struct AllianceDraft {
    static constexpr int UsualMaxBots = 3;

    std::string name;
    std::string tag;
    std::string description;
    std::string messageToAll;
    std::optional<protocol::AllianceFaction> faction;
    int emblem = 0;
    protocol::AllianceRecruitmentStatus recruitment = protocol::AllianceRecruitmentStatus::Open;
    bool allowBots = false;
    int maxBots = UsualMaxBots;

    void TakeFrom(const protocol::AllianceData& alliance);
    /// Emblem and recruitment stay.
    void Clear();
    void ToggleBots();
    void ChangeMaxBots(int step);

    protocol::AllianceSettings ToSettings() const;

    // Why the form cannot be sent; empty when it can.
    std::string FoundingError(const std::vector<protocol::AllianceData>& existing) const;
    std::string EditingError(const protocol::AllianceData& stored, const std::vector<protocol::AllianceData>& existing,
                             UtcTime now) const;
};

/// The first five of the letters A to Z in the text, in upper case.
std::string SanitizeAllianceTag(std::string_view text);
/// From 0 for "hel1" or "dom1"; none for an id without such a number.
std::optional<int> AllianceEmblemIndex(std::string_view emblemId);

} // namespace zentara::rankings
