#pragma once

#include "core/Files.h"

#include <memory>

namespace zentara::core {

class FileWriter;

/// The key-value store of the player's settings and progress. Changes reach the file only with Save.
/// A key that is missing, or holds another kind of value, reads as the fallback.
class Preferences {
public:
    /// A file that cannot be read is set aside, and the store starts empty. With a writer, Save hands the file to it
    /// and a failure is reported when the writer has tried.
    explicit Preferences(Path file, FileWriter* writer = nullptr);
    ~Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// A flag is stored as the integer 1 or 0.
    bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback ? 1 : 0) == 1; }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    /// False when the file could not be written; the reason is logged and kept in SaveError. With a writer, a failure
    /// comes later, through the writer's queue, and is kept and logged in the same way.
    bool Save();
    const std::string& SaveError() const { return *saveError_; }

    /// Saves and waits until the file is on the disk or has failed: for a save whose outcome the player is shown.
    bool SaveAndConfirm();

    struct Values;

private:
    void SetUnreadableFileAside();

    void Write(std::string text);

    Path file_;
    FileWriter* writer_;
    std::unique_ptr<Values> values_;
    std::shared_ptr<std::string> saveError_ = std::make_shared<std::string>();
    bool changed_ = false;
    bool fileUnreadable_ = false;
};

} // namespace zentara::core
