#pragma once

#include <cstdint>
#include <fmt/core.h>
#include <string>
#include <string_view>

namespace zentara::core {

class Preferences;

enum class GameLanguage : std::int32_t { German = 0, English = 1 };

/// The language of the whole process. Every text exists in both and is chosen where it is used.
namespace Localization {

/// Takes the stored language; English when none was ever chosen.
void Initialize(Preferences& preferences);

GameLanguage Current();
inline bool IsGerman() {
    return Current() == GameLanguage::German;
}

/// Changes the language for this run only.
void SetCurrent(GameLanguage language);

/// Changes the language and stores the choice.
void Choose(GameLanguage language, Preferences& preferences);

inline std::string T(std::string_view german, std::string_view english) {
    return std::string(IsGerman() ? german : english);
}

/// With arguments both texts are formats: T("Runde {}", "Round {}", round).
template <class First, class... Rest>
std::string T(fmt::format_string<const First&, const Rest&...> german,
              fmt::format_string<const First&, const Rest&...> english, const First& first, const Rest&... rest) {
    return fmt::vformat(IsGerman() ? german : english, fmt::make_format_args(first, rest...));
}

} // namespace Localization

/// A text in both languages, for tables.
struct Bilingual {
    std::string_view german;
    std::string_view english;

    std::string Text() const { return Localization::T(german, english); }
};

} // namespace zentara::core

namespace zentara {
namespace Localization = core::Localization;
using core::Bilingual;
using core::GameLanguage;
using Localization::T;
} // namespace zentara
