/*
 * Shoots the scenes whose names contain the --only text, each once in English and once in German.
 * main fills Options, PlayAll filters the scenes, and Play sets the language and runs one scene
 * with a Camera. With --compare-back-ends a single BackEndCheck is shared by all the shots and
 * tallies the pictures that differ. The exit code is worked out at the end from that tally and
 * from the count of logged exceptions.
 */
#include "BackEndCheck.h"
#include "Gallery.h"
#include "core/Log.h"
#include "core/Text.h"

#include <CLI/CLI.hpp>

#include <array>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace zentara::gallery {
namespace {

struct Options {
    std::string folder;
    std::string only;
    std::array<int, 2> size{1280, 720};
    bool compareBackEnds = false;
};

/// A scene that fails does not keep the others from being shot.
void Play(const Scene& scene, GameLanguage language, const Options& options, BackEndCheck* check) {
    try {
        // The language is shared state rather than part of the scene, so it has to be set before
        // the camera is made and the scene plays.
        Localization::SetCurrent(language);
        scene.play(Camera(options.folder, scene.name, language, {options.size[0], options.size[1]}, check));
    } catch (...) {
        Log::Unhandled(scene.name, std::current_exception());
    }
}

int PlayAll(const Options& options) {
    std::vector<Scene> scenes = Area::AllScenes();
    std::erase_if(scenes, [&](const Scene& scene) { return !core::Contains(scene.name, options.only); });
    if (scenes.empty()) {
        Log::Error("[GALLERY] No scene has \"{}\" in its name.", options.only);
        return EXIT_FAILURE;
    }
    // Stays null unless the comparison was asked for, and Play hands that null on to the camera.
    std::unique_ptr<BackEndCheck> check;
    if (options.compareBackEnds) {
        try {
            check = std::make_unique<BackEndCheck>();
        } catch (const std::runtime_error& error) {
            Log::Error("[GALLERY] {}", error.what());
            return EXIT_FAILURE;
        }
    }
    for (const Scene& scene : scenes) {
        Play(scene, GameLanguage::English, options, check.get());
        Play(scene, GameLanguage::German, options, check.get());
    }
    if (check) {
        fmt::print("{} of {} pictures differ between the processor and the graphics card, {}.\n", check->Failed(),
                   check->Checked(), check->Description());
        // A comparison that checked no picture fails too, since it would otherwise pass without
        // having shown anything.
        if (check->Failed() > 0 || check->Checked() == 0) {
            return EXIT_FAILURE;
        }
    }
    // Play swallows exceptions, so this count is what carries a broken scene into the exit code.
    return Log::UnhandledCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace zentara::gallery

int main(int argc, char** argv) {
    zentara::gallery::Options options;
    CLI::App app(
        "Renders the game's screens to PNG files in both languages, and lists the texts that overflow or overlap.");
    app.add_option("DIR", options.folder, "Where the pictures go")->required();
    app.add_option("--only", options.only, "Only the scenes with this in their name");
    // The delimiter splits "1920x1080" into 1920 and 1080, and the range check applies to each of
    // the two numbers.
    app.add_option("--size", options.size, "The screen size in pixels; 1280x720 if not given")
        ->delimiter('x')
        ->check(CLI::Range(1, zentara::platform::MaxImageSide))
        ->option_text("WxH");
    app.add_flag("--compare-back-ends", options.compareBackEnds,
                 "Paints every picture through the graphics card too, and writes only those where it differs from the "
                 "processor's, with their difference; needs a display");
    CLI11_PARSE(app, argc, argv);
    return zentara::gallery::PlayAll(options);
}
