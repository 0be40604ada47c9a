/*
 * Keeps a persistent list of matches that were left while their saved files remain, and decides by
 * fingerprint whether a saved file is such a match. Remember and Forget change the list that Note
 * loads on first use, then write it back at once. IsLeft consults the leaving set first; that set
 * lives in memory and is not part of the note.
 */
#include "missions/LeftMatches.h"

#include "core/Json.h"
#include "core/Log.h"

#include <algorithm>
#include <fmt/core.h>

namespace zentara::missions {
namespace {

/// FNV-1a 64: it tells one saved match from another, nothing more is asked of it.
std::string FingerprintOf(std::string_view text) {
    constexpr std::uint64_t OffsetBasis = 14695981039346656037ULL;
    constexpr std::uint64_t Prime = 1099511628211ULL;
    std::uint64_t hash = OffsetBasis;
    // The cast stops a signed char above 0x7F from being sign-extended, which would change the
    // upper bits of the hash.
    for (const char byte : text)
        hash = (hash ^ static_cast<unsigned char>(byte)) * Prime;
    // Padding to 16 digits means a computed fingerprint is never empty, so it cannot be confused
    // with the empty one that matches any file.
    return fmt::format("{:016x}", hash);
}

} // namespace

void LeftMatches::Remember(const std::string& playerId, const std::optional<std::string>& saved) {
    std::vector<LeftMatch>& matches = Note().Matches;
    std::erase_if(matches, [&](const LeftMatch& match) { return match.PlayerId == playerId; });
    matches.push_back({playerId, saved ? FingerprintOf(*saved) : ""});
    WriteNote();
}

void LeftMatches::Forget(const std::string& playerId) {
    leaving_.erase(playerId);
    if (std::erase_if(Note().Matches, [&](const LeftMatch& match) { return match.PlayerId == playerId; }) > 0)
        WriteNote();
}

bool LeftMatches::IsLeft(const std::string& playerId, std::string_view saved) {
    if (IsLeaving(playerId))
        return true;
    const auto& matches = Note().Matches;
    const auto noted = std::ranges::find(matches, playerId, &LeftMatch::PlayerId);
    if (noted == matches.end())
        return false;
    if (noted->Fingerprint.empty() || noted->Fingerprint == FingerprintOf(saved))
        return true;
    // The file differs from the one noted, so the entry is outdated. Erasing it invalidates
    // `noted`, which must not be used afterwards.
    Forget(playerId);
    return false;
}

LeftMatchNote& LeftMatches::Note() {
    if (note_)
        return *note_;
    // Set before reading, so a missing or unreadable file leaves an empty note and is not tried
    // again.
    note_.emplace();
    try {
        if (core::FileExists(notePath_))
            note_ = core::FromJson<LeftMatchNote>(core::ReadFile(notePath_));
    } catch (const std::runtime_error& error) {
        Log::Warning("Left matches could not be read: {}", error.what());
    }
    return *note_;
}

// An empty list removes the file instead of storing an empty note. The call to Note also ensures
// that note_ is set before it is dereferenced below.
void LeftMatches::WriteNote() {
    const bool isEmpty = Note().Matches.empty();
    if (writer_) {
        if (isEmpty)
            writer_->Remove(notePath_);
        else
            writer_->Replace(notePath_, core::ToJson(*note_));
        return;
    }
    try {
        if (isEmpty)
            core::RemoveFile(notePath_);
        else
            core::ReplaceFile(notePath_, core::ToJson(*note_));
    } catch (const core::FileError& error) {
        Log::Warning("Left matches could not be noted: {}", error.what());
    }
}

} // namespace zentara::missions
