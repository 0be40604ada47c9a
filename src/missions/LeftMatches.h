#pragma once

#include "core/FileWriter.h"
#include "core/Record.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zentara::missions {

struct LeftMatch {
    std::string PlayerId;
    /// Of the saved file as it stood when its removal failed; empty when it could not be read, which marks any file.
    std::string Fingerprint;
};
ZENTARA_RECORD(LeftMatch, PlayerId, Fingerprint)

struct LeftMatchNote {
    std::vector<LeftMatch> Matches;
};
ZENTARA_RECORD(LeftMatchNote, Matches)

/// The saved matches that their players left but that could not yet be removed. They are remembered for the rest of
/// the run, and noted in a file of their own wherever that can still be written, so that a later start removes them
/// instead of restoring them. The note is read when it is first needed and kept in memory from then on.
class LeftMatches {
public:
    LeftMatches(core::Path notePath, core::FileWriter* writer) : notePath_(std::move(notePath)), writer_(writer) {}

    void StartLeaving(const std::string& playerId) { leaving_.insert(playerId); }
    bool IsLeaving(const std::string& playerId) const { return leaving_.contains(playerId); }

    /// The removal failed; `saved` is what the player's file holds now, when it could be read.
    void Remember(const std::string& playerId, const std::optional<std::string>& saved);
    /// The match is gone from the disk, or a new match of the player takes its place.
    void Forget(const std::string& playerId);

    /// Whether the player's file, holding `saved`, is a match that was left. A note of an older match is dropped.
    bool IsLeft(const std::string& playerId, std::string_view saved);

private:
    LeftMatchNote& Note();
    void WriteNote();

    core::Path notePath_;
    core::FileWriter* writer_;
    std::set<std::string> leaving_;
    std::optional<LeftMatchNote> note_;
};

} // namespace zentara::missions
