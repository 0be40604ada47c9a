#include "missions/ActiveMatchStorage.h"

#include "core/Encoding.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Text.h"

namespace zentara::missions {

core::Path ActiveMatchStorage::SavePath(std::string_view playerId) const {
    return folder_ / (core::ToHex(playerId) + ".json");
}

std::optional<ActiveMatchData> ActiveMatchStorage::TryLoad(std::string_view playerId) const {
    if (core::IsBlank(playerId))
        return std::nullopt;
    if (writer_ && writer_->IsPending(SavePath(playerId)))
        writer_->Finish();
    if (!core::FileExists(SavePath(playerId)))
        return std::nullopt;
    try {
        auto match = core::FromJson<ActiveMatchData>(core::ReadFile(SavePath(playerId)));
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
    try {
        if (!writer_) {
            core::ReplaceFile(SavePath(playerId), core::ToJson(match));
            return true;
        }
        core::JsonWriter json(std::move(*spare_));
        core::WriteJson(json, match);
        writer_->Replace(SavePath(playerId), json.Take(), core::FileAccess::Ordinary,
                         [spare = std::weak_ptr(spare_)](core::FileWriter::Outcome& outcome) {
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
    if (writer_) {
        writer_->Remove(SavePath(playerId), [](const core::FileWriter::Outcome& outcome) {
            if (!outcome.Succeeded())
                Log::Warning("Active match could not be cleared: {}", outcome.error);
        });
        return;
    }
    try {
        core::RemoveFile(SavePath(playerId));
    } catch (const core::FileError& error) {
        Log::Warning("Active match could not be cleared: {}", error.what());
    }
}

} // namespace zentara::missions
