/*
 * Turns resource names into paths below one root folder. Find and List turn down a name that fails
 * StaysInside before they look at the disk, and ReadText goes through Find, so it keeps the same
 * rule.
 */
#include "core/ResourceFolder.h"

#include "core/BuildInfo.h"
#include "core/Log.h"
#include "core/Text.h"

#include <algorithm>

namespace zentara::core {
namespace {

// A leading slash would make the path operator drop the root, and a zero byte would cut the path
// short in a system call. The dots are sought as plain text, so "a..b" is refused too.
bool StaysInside(std::string_view name) {
    return !name.starts_with('/') && !Contains(name, "..") && name.find('\0') == std::string_view::npos;
}

} // namespace

ResourceFolder ResourceFolder::Locate() {
    std::error_code ignored;
    // Drops the program's name and its folder: /usr/bin/game gives /usr.
    const Path prefix = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    const Path installed = prefix / "share/zentara/resources";
    return ResourceFolder(FileExists(installed) ? installed : Path(SourceDirectory()) / "resources");
}

std::optional<Path> ResourceFolder::Find(std::string_view name,
                                         std::initializer_list<std::string_view> extensions) const {
    if (!StaysInside(name))
        return std::nullopt;
    for (const std::string_view extension : extensions) {
        // Appended, not replaced, so a name that contains a dot keeps its end.
        if (Path path = root_ / std::string(name).append(extension); FileExists(path))
            return path;
    }
    return std::nullopt;
}

std::vector<std::string> ResourceFolder::List(std::string_view folder,
                                              std::initializer_list<std::string_view> extensions) const {
    std::vector<std::string> names;
    if (!StaysInside(folder))
        return names;
    std::error_code ignored;
    // With the error code, a folder that cannot be opened lists as empty instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(root_ / folder, ignored)) {
        if (std::find(extensions.begin(), extensions.end(), entry.path().extension().string()) != extensions.end())
            names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> ResourceFolder::ReadText(std::string_view name) const {
    try {
        if (const auto path = Find(name, {".json", ".txt"}))
            return ReadFile(*path);
    } catch (const FileError& error) {
        Log::Warning("[RESOURCES] {}", error.what());
    }
    return std::nullopt;
}

} // namespace zentara::core
