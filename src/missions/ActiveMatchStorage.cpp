#include "missions/ActiveMatchStorage.h"

#include "core/Encoding.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Text.h"

namespace zentara::missions {
namespace {

/// What the file holds, for the note of a match that could not be removed; none when it cannot be read either.
std::optional<std::string> TryRead(const core::Path& path) {
    try {
        if (core::FileExists(path))
            return core::ReadFile(path);
    } catch (const std::runtime_error&) {
        // Then the note marks whatever the file holds.
    }
    return std::nullopt;
}

/// A failed removal is logged and remembered, a removal that worked forgotten.
void NoteRemoval(LeftMatches& left, const std::string& playerId, const core::Path& path, std::string_view error) {
    if (error.empty())
        return left.Forget(playerId);
    Log::Warning("Active match could not be cleared: {}", error);
    if (left.IsLeaving(playerId))
        left.Remember(playerId, TryRead(path));
}

} // namespace

core::Path ActiveMatchStorage::SavePath(std::string_view playerId) const {
    return folder_ / (core::ToHex(playerId) + ".json");
}

std::optional<ActiveMatchData> ActiveMatchStorage::TryLoad(std::string_view playerId) const {
    if (core::IsBlank(playerId))
        return std::nullopt;
    if (writer_ && writer_->IsPending(SavePath(playerId)))
        writer_->Finish();
    const std::string id(playerId);
    // A file out of reach may be a match that was left and comes back with the disk, so its note stays.
    if (!core::FileExists(SavePath(playerId)))
        return std::nullopt;
    try {
        const std::string saved = core::ReadFile(SavePath(playerId));
        if (left_->IsLeft(id, saved)) {
            Clear(playerId);
            return std::nullopt;
        }
        auto match = core::FromJson<ActiveMatchData>(saved);
        if (match.Version == ActiveMatchData::CurrentVersion && match.PlayerId == playerId && match.Model)
            return match;
    } catch (const std::runtime_error& error) {
        Log::Warning("Active match could not be loaded: {}", error.what());
    }
    return std::nullopt;
}

bool ActiveMatchStorage::Save(std::string_view playerId, ActiveMatchData match) const {
    if (core::IsBlank(playerId))
        return false;
    match.PlayerId = playerId;
    // Until the new match is on the disk, the file still holds the one that was left, which must stay left.
    try {
        if (!writer_) {
            core::ReplaceFile(SavePath(playerId), core::ToJson(match));
            left_->Forget(match.PlayerId);
            return true;
        }
        core::JsonWriter json(std::move(*spare_));
        core::WriteJson(json, match);
        writer_->Replace(
            SavePath(playerId), json.Take(), core::FileAccess::Ordinary,
            [spare = std::weak_ptr(spare_), left = left_, id = match.PlayerId](core::FileWriter::Outcome& outcome) {
                // The note is held for as long as this save may end it, whoever saved.
                if (outcome.Succeeded())
                    left->Forget(id);
                if (const auto kept = spare.lock(); kept && outcome.Succeeded())
                    *kept = std::move(outcome.spent);
                // Once for as long as saving fails, not at every autosave.
                if (!outcome.Succeeded() && outcome.changedSaving && !outcome.changeLogged) {
                    Log::Warning("Active match could not be saved: {}", outcome.error);
                    outcome.changeLogged = true;
                }
            });
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("Active match could not be saved: {}", error.what());
        return false;
    }
}

void ActiveMatchStorage::Clear(std::string_view playerId) const {
    if (core::IsBlank(playerId))
        return;
    const std::string id(playerId);
    left_->StartLeaving(id);
    if (writer_) {
        // Called once more when a removal that failed is done later on, and with the outcome of a newer save of the
        // file that takes the removal's place; that save's failure is the save's own to tell.
        writer_->Remove(SavePath(playerId), [left = std::weak_ptr(left_), id](core::FileWriter::Outcome& outcome) {
            const auto kept = left.lock();
            if (!kept || (!outcome.removal && !outcome.Succeeded()))
                return;
            NoteRemoval(*kept, id, outcome.path, outcome.error);
            outcome.changeLogged = outcome.changeLogged || !outcome.Succeeded();
        });
        return;
    }
    try {
        core::RemoveFile(SavePath(playerId));
        NoteRemoval(*left_, id, SavePath(playerId), "");
    } catch (const core::FileError& error) {
        NoteRemoval(*left_, id, SavePath(playerId), error.what());
    }
}

} // namespace zentara::missions
