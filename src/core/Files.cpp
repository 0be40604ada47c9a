/*
 * Reads, replaces, removes and sets aside whole files through POSIX calls, and reports failures as
 * FileError. A replacement is written to a temporary file beside the target under a lock, flushed,
 * renamed over the target, and the folder is flushed last. That order matters: a rename before the
 * flush could leave the target's name on bytes that never reached the disk. Nothing is remembered
 * between calls; writers that share a folder meet only at the lock on the temporary file.
 */
#include "core/Files.h"

#include "core/ScopeExit.h"
#include "core/SystemCauses.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zentara::core {
namespace {

[[noreturn]] void Fail(const Path& path, std::string_view reason) {
    throw FileError(fmt::format("{}: {}", path.string(), reason));
}

[[noreturn]] void Fail(const Path& path, std::error_code cause) {
    throw FileError::Of(path, cause);
}

// Call it straight after the failed call, as any other call in between may change errno.
[[noreturn]] void FailWithErrno(const Path& path) {
    Fail(path, std::error_code(errno, std::generic_category()));
}

Path TemporaryPath(const Path& path) {
    return path.string() + ".tmp";
}

// Compares the open file with the one that has the name now. Once another game has renamed its
// temporary file, that name is gone or belongs to a newer file, and writing through the old handle
// would change the finished target.
bool IsStillAt(int file, const Path& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(file, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino;
}

/// Two games may share a data folder: the second waits, and starts over if the first has renamed the file meanwhile.
int OpenLocked(const Path& path, mode_t mode) {
    for (;;) {
        // There is no O_TRUNC, because another game may still be writing this file until the lock
        // is ours. O_NOFOLLOW refuses a symbolic link under the name, and O_NONBLOCK keeps a pipe
        // there from blocking the open.
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
        if (file < 0)
            FailWithErrno(path);
        flock(file, LOCK_EX);
        if (IsStillAt(file, path))
            return file;
        // Closing also gives up the lock on the file that has lost its name.
        close(file);
    }
}

bool WriteAndFlush(int file, std::string_view content) {
    while (!content.empty()) {
        // A write may take only part of the content; the view then shrinks to the rest. A call
        // interrupted by a signal is repeated.
        const ssize_t written = write(file, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return fsync(file) == 0;
}

/// Makes a rename or removal in the folder of the file last through a power cut, not only the file's bytes.
void SyncFolderOf(const Path& path) {
    const Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        FailWithErrno(folder);
    const ScopeExit closeFolder([handle] { close(handle); });
    if (fsync(handle) != 0)
        FailWithErrno(folder);
}

Path UserFolder(const char* variable, std::string_view belowHome) {
    // A relative path in the variable is ignored, as if it were not set.
    if (const char* folder = std::getenv(variable); folder && Path(folder).is_absolute())
        return Path(folder) / "zentara";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / belowHome / "zentara";
}

} // namespace

FileError FileError::Of(const Path& path, std::error_code cause) {
    const std::string systemWords = fmt::format("{}: {}", path.string(), cause.message());
    // For a common cause the player gets the game's words, while what() keeps the system's for the
    // log. Any other cause uses the system's words for both.
    if (const std::optional<TextPair> common = CommonCauseOf(cause))
        return {Prefixed({path.string() + ": ", path.string() + ": "}, *common), cause, systemWords};
    return FileError(systemWords, cause);
}

bool FileExists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::string ReadFile(const Path& path, std::size_t maxBytes) {
    // O_NONBLOCK lets the open of a pipe return at once, so that the check for a regular file can
    // refuse it.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        FailWithErrno(path);
    const ScopeExit closeFile([file] { close(file); });

    struct stat status {};
    if (fstat(file, &status) != 0)
        FailWithErrno(path);
    if (!S_ISREG(status.st_mode))
        Fail(path, "not a regular file");
    if (static_cast<std::size_t>(status.st_size) > maxBytes)
        Fail(path, "the file is too large");

    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < content.size()) {
        // The size was taken earlier. If the file has shrunk since, a read of 0 cuts the content
        // to what came, which also ends the loop; bytes added since are left out.
        const ssize_t count = read(file, content.data() + filled, content.size() - filled);
        if (count > 0)
            filled += static_cast<std::size_t>(count);
        else if (count == 0)
            content.resize(filled);
        else if (errno != EINTR)
            FailWithErrno(path);
    }
    return content;
}

void ReplaceFile(const Path& path, std::string_view content, FileAccess access) {
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        Fail(path, error);

    const Path temporary = TemporaryPath(path);
    // OwnerOnly needs the fchmod below as well, since open applies the mode only to a file that it
    // creates.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    const int file = OpenLocked(temporary, mode);
    // The lock lasts until this closes the file on return, and so covers the rename.
    const ScopeExit closeFile([file] { close(file); });

    // A crash may have left the temporary file with other content and permissions.
    const bool isFresh = ftruncate(file, 0) == 0 && (access == FileAccess::Ordinary || fchmod(file, mode) == 0);
    // The chain stops at the first step that fails, so errno still tells of that step.
    if (!isFresh || !WriteAndFlush(file, content) || rename(temporary.c_str(), path.c_str()) != 0) {
        // Taken before the unlink, which may set errno itself.
        const std::error_code cause(errno, std::generic_category());
        unlink(temporary.c_str());
        Fail(path, cause);
    }
    SyncFolderOf(path);
}

void RemoveFile(const Path& path) {
    bool removed = false;
    for (const Path& file : {path, TemporaryPath(path)}) {
        // ENOENT is the usual case for the temporary file, and when both are missing the folder
        // needs no flush.
        if (unlink(file.c_str()) == 0)
            removed = true;
        else if (errno != ENOENT)
            FailWithErrno(file);
    }
    // A removal undone by a power cut would bring back, say, a match that has ended.
    if (removed)
        SyncFolderOf(path);
}

Path SetFileAside(const Path& path) {
    Path aside = path.string() + ".bad";
    // The first free name is taken: ".bad", then ".bad2", ".bad3" and so on.
    for (int number = 2; FileExists(aside); ++number)
        aside = fmt::format("{}.bad{}", path.string(), number);
    if (rename(path.c_str(), aside.c_str()) != 0)
        FailWithErrno(path);
    return aside;
}

Path DefaultDataFolder() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

Path DefaultConfigFolder() {
    return UserFolder("XDG_CONFIG_HOME", ".config");
}

} // namespace zentara::core
