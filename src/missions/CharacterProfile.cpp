/*
 * Loads and saves the characters as one JSON file and turns a chosen picture file into Base64 text
 * for a profile. Loading and saving both go through `TryRead`, which keeps a missing file apart
 * from an unreadable one. With a writer, both also heed a write of the same file that is still
 * pending.
 */
#include "missions/CharacterProfile.h"

#include "core/Encoding.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Text.h"

namespace zentara::missions {
namespace {

// The outermost JSON object, whose one field holds the list.
struct CharacterProfileCollection {
    std::vector<CharacterProfileData> Characters;
};
ZENTARA_RECORD(CharacterProfileCollection, Characters)

/// None, with the reason, for a file that is there but cannot be read.
std::optional<std::vector<CharacterProfileData>> TryRead(const core::Path& file, std::string& error) {
    try {
        // A missing file is an empty list, not a failure, so a first load logs no warning and a
        // first save has nothing to set aside.
        if (!core::FileExists(file))
            return std::vector<CharacterProfileData>();
        return core::FromJson<CharacterProfileCollection>(core::ReadFile(file)).Characters;
    } catch (const std::runtime_error& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

} // namespace

std::vector<CharacterProfileData> CharacterProfileStorage::LoadAll() const {
    // Without this wait, the read below could still see the contents from before the last save.
    if (writer_ && writer_->IsPending(file_))
        writer_->Finish();
    std::string error;
    if (auto characters = TryRead(file_, error))
        return std::move(*characters);
    Log::Warning("Character profiles could not be loaded: {}", error);
    return {};
}

bool CharacterProfileStorage::SaveAll(const std::vector<CharacterProfileData>& characters, std::string& error) const {
    std::string text = core::ToJson(CharacterProfileCollection{characters}, core::JsonStyle::Indented);
    // Checked before anything on disk is touched, so a refused save leaves the old file in place.
    // Base64 makes 4 characters of every 3 bytes, so portraits weigh more here than as files.
    if (text.size() > core::DefaultFileLimit) {
        error = "The portraits are too large to be stored together.";
        return false;
    }
    try {
        // A file that is still on its way was written by us, whole.
        const bool isOurs = writer_ && writer_->IsPending(file_);
        if (!isOurs && !TryRead(file_, error))
            core::SetFileAside(file_);
        // `TryRead` may have left the old file's failure in `error`. With a writer, the result is
        // `error.empty()`, so a leftover would turn a good save into a failed one.
        error.clear();
        if (!writer_) {
            core::ReplaceFile(file_, text);
            return true;
        }
        // The editor shows the outcome, so this one save waits for it.
        writer_->Replace(file_, std::move(text), core::FileAccess::Ordinary,
                         [&error](const core::FileWriter::Outcome& outcome) { error = outcome.error; });
        // The callback refers to the caller's `error`, so the write has to be finished before this
        // method returns.
        writer_->Finish();
        return error.empty();
    } catch (const core::FileError& failure) {
        error = failure.what();
        return false;
    }
}

std::string CharacterProfileStorage::CleanImagePath(std::string_view path) {
    std::string cleaned = core::Trim(path);
    // For a path of nothing but quotes the search yields `npos`; adding 1 wraps to 0, and the
    // whole string is erased. Quotes inside the path stay.
    cleaned.erase(cleaned.find_last_not_of('"') + 1);
    cleaned.erase(0, cleaned.find_first_not_of('"'));
    return cleaned;
}

std::optional<std::string>
CharacterProfileStorage::TryImportImage(std::string_view path, core::TextPair& error,
                                        const std::function<bool(std::string_view)>& isImage) {
    const core::Path file = CleanImagePath(path);
    if (!core::FileExists(file)) {
        error = {"Datei nicht gefunden", "File not found"};
        return std::nullopt;
    }
    try {
        const std::string bytes = core::ReadFile(file);
        if (isImage(bytes)) {
            error = {};
            return core::ToBase64(bytes);
        }
        error = {"Kein unterstütztes Bildformat", "Not a supported image format"};
    } catch (const core::FileError& failure) {
        error = core::MessageOf(failure);
    }
    return std::nullopt;
}

} // namespace zentara::missions
