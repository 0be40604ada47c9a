/*
 * Holds settings in three maps by type and stores them as indented JSON, directly or through a
 * FileWriter. Setters and DeleteKey() change memory only, so a change outlasts the run only after
 * Save(). The writer reports back through saveError_, which a later Save() reads to decide whether
 * to write again.
 */
#include "core/Preferences.h"

#include "core/FileWriter.h"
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

Preferences::Preferences(Path file, FileWriter* writer)
    : file_(std::move(file)), writer_(writer), values_(std::make_unique<Values>()) {
    try {
        // The maps are assigned only after reading and parsing have both succeeded, so a failure
        // leaves them empty.
        if (FileExists(file_))
            *values_ = FromJson<Values>(ReadFile(file_));
    } catch (const std::runtime_error& error) {
        Log::Warning("[PREFERENCES] {} cannot be read: {}", file_.string(), error.what());
        fileUnreadable_ = true;
        Save();
    }
}

// Defined here, where Values is complete, as the unique_ptr needs. It does not save.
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
    // emplace() leaves an existing entry alone, so the old one must go first. That also removes
    // the key from the other maps: after SetInt and then SetFloat, GetInt gives its fallback.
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
        // Comes before the write: if moving the file throws, nothing is written and
        // fileUnreadable_ stays set, so the next Save() tries the move again first.
        if (fileUnreadable_)
            SetUnreadableFileAside();
        // A save that the writer could not carry out is tried again.
        if (changed_ || !saveError_->empty())
            Write(ToJson(*values_, JsonStyle::Indented));
    } catch (const std::runtime_error& error) {
        *saveError_ = error.what();
        Log::Error("[PREFERENCES] Saving failed: {}", *saveError_);
        return false;
    }
    changed_ = false;
    saveError_->clear();
    return true;
}

bool Preferences::SaveAndConfirm() {
    if (!Save())
        return false;
    // With a writer, Save() can succeed before the outcome is known, so saveError_ is read only
    // after Finish().
    if (writer_)
        writer_->Finish();
    return saveError_->empty();
}

void Preferences::Write(std::string text) {
    if (!writer_)
        return ReplaceFile(file_, text);
    // The callback holds a weak pointer, so an outcome that comes after the preferences are gone
    // is dropped.
    writer_->Replace(file_, std::move(text), FileAccess::Ordinary,
                     // A failure is logged by the writer, once for as long as saving fails.
                     [saveError = std::weak_ptr(saveError_)](const FileWriter::Outcome& outcome) {
                         // Outcomes come in the order of the writes, so the last one tells how the file stands.
                         if (const auto kept = saveError.lock())
                             *kept = outcome.error;
                     });
}

void Preferences::SetUnreadableFileAside() {
    // The file is moved by the call inside the log's argument, so this line does more than report.
    Log::Warning("[PREFERENCES] The unreadable file is kept as {}", SetFileAside(file_).string());
    fileUnreadable_ = false;
}

} // namespace zentara::core
