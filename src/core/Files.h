#pragma once

#include "core/LocalizedFailure.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace zentara::core {

using Path = std::filesystem::path;

/// Its message names the file and the reason.
class FileError : public std::runtime_error, public LocalizedFailure {
public:
    explicit FileError(const std::string& message, std::error_code code = {})
        : std::runtime_error(message), LocalizedFailure(TextPair::Untranslated(message)), code_(code) {}
    /// For a reason of the game's own, in both languages.
    FileError(TextPair message, std::error_code code)
        : std::runtime_error(message.english), LocalizedFailure(std::move(message)), code_(code) {}
    /// For a reason in the game's words, with the system's own words for the log.
    FileError(TextPair message, std::error_code code, const std::string& systemWords)
        : std::runtime_error(systemWords), LocalizedFailure(std::move(message)), code_(code) {}

    /// The file's path and why the system failed it: the common causes in the game's words, the system's own words in
    /// the log.
    static FileError Of(const std::filesystem::path& path, std::error_code cause);

    /// What the system gave as the cause, when it gave one.
    std::error_code Code() const { return code_; }

private:
    std::error_code code_;
};

enum class FileAccess { Ordinary, OwnerOnly };

inline constexpr std::size_t DefaultFileLimit = 64 << 20;

bool FileExists(const Path& path);

/// Throws FileError, also for anything but a regular file (a pipe would block for ever) and for one above the limit.
std::string ReadFile(const Path& path, std::size_t maxBytes = DefaultFileLimit);

/// Writes beside the target, flushes and renames, so that a crash leaves the old or the new file and never half of one.
/// Makes missing folders. Throws FileError and then leaves the old file as it was.
void ReplaceFile(const Path& path, std::string_view content, FileAccess access = FileAccess::Ordinary);

/// Also removes what an interrupted ReplaceFile left. A missing file is no error; otherwise throws FileError.
void RemoveFile(const Path& path);

/// Renames an unreadable file to "<name>.bad" (or ".bad2", ...), so that the next write does not destroy it.
/// Throws FileError.
Path SetFileAside(const Path& path);

/// $XDG_DATA_HOME/zentara and $XDG_CONFIG_HOME/zentara.
Path DefaultDataFolder();
Path DefaultConfigFolder();

} // namespace zentara::core
