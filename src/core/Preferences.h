#pragma once

#include "core/Files.h"

#include <memory>

namespace zentara::core {

/// The key-value store of the player's settings and progress. Changes reach the file only with Save.
/// A key that is missing, or holds another kind of value, reads as the fallback.
class Preferences {
public:
    /// A file that cannot be read is set aside, and the store starts empty.
    explicit Preferences(Path file);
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

    /// False when the file could not be written; the reason is logged and kept in SaveError.
    bool Save();
    const std::string& SaveError() const { return saveError_; }

    struct Values;

private:
    void SetUnreadableFileAside();

    Path file_;
    std::unique_ptr<Values> values_;
    std::string saveError_;
    bool changed_ = false;
    bool fileUnreadable_ = false;
};

} // namespace zentara::core
