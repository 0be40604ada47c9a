// Builds resources/Data/BuiltInMissions.json from art/missions.

#include "MissionSource.h"
#include "core/Json.h"
#include "core/ResourceFolder.h"
#include "core/Text.h"
#include "missions/ChapterOneTemplate.h"
#include "missions/StoryTexts.h"

#include <cstdlib>

namespace zentara::tools {
namespace {

using missions::MissionDefinition;

// Part of the generated text, so changing it makes --check fail until the file is built again.
constexpr int Revision = 1;
// The first mission comes from code and the others from folders numbered 2 up to this. A further
// folder is ignored until this number is raised.
constexpr int LastMission = 6;
constexpr missions::MissionCharacterReference StoryCommander{.IsEnemy = false, .CatalogIndex = 3};

/// The creator's template, with the story's own commander in the leading part.
MissionDefinition BuildFirstMission(const core::Path& checkout) {
    const core::ResourceFolder resources(checkout / "resources");
    MissionDefinition mission = missions::BuildChapterOneTemplate(missions::StoryTexts(resources));
    // The exchange puts the story's commander in front and returns the character that stood there.
    // The token of that former character is what the texts still contain, so it has to be taken in
    // the same step.
    const std::string standIn = std::exchange(mission.Characters.front(), StoryCommander).Token();
    for (std::string* text :
         {&mission.ChapterStoryGerman, &mission.ChapterStoryEnglish, &mission.StoryGerman, &mission.StoryEnglish})
        *text = core::ReplaceAll(*text, standIn, missions::CommanderToken);
    return mission;
}

std::string BuildLibrary(const core::Path& checkout) {
    missions::MissionLibraryData library{.Revision = Revision, .Missions = {BuildFirstMission(checkout)}};
    for (int number = 2; number <= LastMission; ++number) {
        const core::Path folder = checkout / "art" / "missions" / fmt::format("mission-{}", number);
        // Messages from the reader name a letter or a row but not the mission, so the folder is
        // put in front of them.
        try {
            library.Missions.push_back(ReadMissionSource(folder));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", folder.string(), error.what()));
        }
    }
    return core::ToJson(library) + "\n";
}

void Run(const core::Path& checkout, bool onlyCheck) {
    // Set before anything is built, so that text which follows the current language comes out the
    // same on each run.
    Localization::SetCurrent(GameLanguage::English);
    const core::Path target = checkout / "resources" / "Data" / "BuiltInMissions.json";
    const std::string library = BuildLibrary(checkout);
    // The library is built in both modes, so --check also finds mistakes in the sources. It
    // compares the whole text exactly and writes nothing.
    if (!onlyCheck)
        core::ReplaceFile(target, library);
    else if (core::ReadFile(target) != library)
        throw std::runtime_error(fmt::format("{} is stale: run zentara-missions.", target.string()));
}

} // namespace
} // namespace zentara::tools

int main(int argc, char** argv) {
    // Only a single "--check" counts. No argument means writing the file, and anything else prints
    // the usage.
    const bool onlyCheck = argc == 2 && std::string_view(argv[1]) == "--check";
    if (argc > 1 && !onlyCheck) {
        fmt::print(stderr, "Usage: zentara-missions [--check]\n");
        return EXIT_FAILURE;
    }
    try {
        zentara::tools::Run(ZENTARA_SOURCE_DIR, onlyCheck);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
