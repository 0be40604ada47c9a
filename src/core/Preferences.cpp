#include "core/Preferences.h"

#include "core/Json.h"
#include "core/Log.h"

#include <map>

namespace zentara::core {

template <class Value>
using ByKey = std::map<std::string, Value, std::less<>>;

struct Preferences::Values {
    ByKey<int> Integers;
    ByKey<float> Floats;
    ByKey<std::string> Texts;
};
ZENTARA_RECORD(Preferences::Values, Integers, Floats, Texts)

namespace {

template <class Value>
Value Lookup(const ByKey<Value>& values, std::string_view key, Value fallback) {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

} // namespace

Preferences::Preferences(Path file) : file_(std::move(file)), values_(std::make_unique<Values>()) {
    try {
        if (FileExists(file_))
            *values_ = FromJson<Values>(ReadFile(file_));
    } catch (const std::runtime_error& error) {
        Log::Warning("[PREFERENCES] {} cannot be read: {}", file_.string(), error.what());
        fileUnreadable_ = true;
        Save();
    }
}

Preferences::~Preferences() = default;

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Lookup(values_->Integers, key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Lookup(values_->Floats, key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Lookup(values_->Texts, key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    DeleteKey(key);
    values_->Integers.emplace(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    DeleteKey(key);
    values_->Floats.emplace(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    DeleteKey(key);
    values_->Texts.emplace(key, value);
}

bool Preferences::HasKey(std::string_view key) const {
    return values_->Integers.contains(key) || values_->Floats.contains(key) || values_->Texts.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    const std::string name(key);
    values_->Integers.erase(name);
    values_->Floats.erase(name);
    values_->Texts.erase(name);
    changed_ = true;
}

bool Preferences::Save() {
    try {
        if (fileUnreadable_)
            SetUnreadableFileAside();
        if (changed_)
            ReplaceFile(file_, ToJson(*values_, JsonStyle::Indented));
    } catch (const std::runtime_error& error) {
        saveError_ = error.what();
        Log::Error("[PREFERENCES] Saving failed: {}", saveError_);
        return false;
    }
    changed_ = false;
    saveError_.clear();
    return true;
}

void Preferences::SetUnreadableFileAside() {
    Log::Warning("[PREFERENCES] The unreadable file is kept as {}", SetFileAside(file_).string());
    fileUnreadable_ = false;
}

} // namespace zentara::core
