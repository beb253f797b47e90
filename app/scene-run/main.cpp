/*
 * Parses the command line into one options struct and a few mode switches, then hands over to
 * exactly one mode, whose result becomes the exit code. Describing a type, validating and renaming
 * values exclude each other and the scene argument; with none of them, the named scene is run.
 */
#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/scene-run/ContentNamer.h"
#include "app/scene-run/ContentValidator.h"
#include "app/scene-run/SceneRunner.h"
#include "app/scene-run/TypeDescription.h"

// The designers' headless tool: runs one scene for a number of frames and sums up what happened,
// or checks every content file (--validate).
int main(int argc, char** argv) {
    CLI::App app{"Runs a scene of the game headless and prints a summary, or checks every content file.",
                 "mudrunner-scene"};
    SceneRun::SceneRunOptions options;
    // Set before the options are declared, because capture_default_str copies the current value
    // into the help text.
    options.content = MR_CONTENT_DIR;
    bool validate = false;
    bool nameValues = false;
    std::string describe;
    // Not marked as required, since the other modes take no scene; its absence is checked after
    // parsing. The pointer is kept so that those modes can exclude it.
    auto* scene = app.add_option("scene", options.scene, "the scene to run: <content>/scenes/<scene>.json");
    app.add_option("--content", options.content, "the content folder (scenes/, templates/, Programming/Assets/)")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    app.add_option("--frames", options.frames, "frames to run once the scene has loaded")
        ->check(CLI::Range(0, 100000000))
        ->capture_default_str();
    app.add_option("--fixed-dt", options.frameTime, "seconds every frame lasts")
        ->check(CLI::Range(0.0001f, 10.0f))
        ->capture_default_str();
    app.add_option("--seed", options.seed, "seed of every random stream, so that a run repeats")->capture_default_str();
    app.add_flag("--validate", validate,
                 "check every data asset, template and scene file under the content folder instead of running a "
                 "scene; exits 1 on any error")
        ->excludes(scene);
    // Excluding by name works only for an option already added, so --validate has to be declared
    // before this one, and both before --describe.
    app.add_flag("--name-values", nameValues,
                 "rewrite the content files so that enumerations, layer masks and object layers are written by "
                 "name; files with nothing to rename are left as they are")
        ->excludes(scene)
        ->excludes("--validate");
    app.add_option("--describe", describe,
                   "list the fields of a component or data-asset type (its kinds, enumerator names, units and notes)")
        ->excludes(scene)
        ->excludes("--validate")
        ->excludes("--name-values");
    // On a parse error or --help this prints the message and returns from main, so the code below
    // sees only values that passed their checks.
    CLI11_PARSE(app, argc, argv);

    if (!describe.empty()) return SceneRun::DescribeType(describe, std::cout, std::cerr);

    if (validate) return SceneRun::ContentValidator(options.content).Run(std::cout);
    if (nameValues) return SceneRun::ContentNamer(options.content).Run(std::cout);
    if (options.scene.empty()) {
        std::cerr << "mudrunner-scene: name the scene to run, or give --validate (see --help)\n";
        // Exit code 2 marks a wrong call, apart from the 1 that the modes return for a failure.
        return 2;
    }
    return SceneRun::SceneRunner(options).Run(std::cout, std::cerr);
}
