// mudrunner-soundgen: makes every sound the game ships from the recipes in SoundRecipes.cpp:
// the .wav files under sounds/, an audio clip asset for each (its file and length) and the
// sound list sounds/README.md. The same recipes always give the same bytes.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/soundgen/SoundRecipes.h"
#include "app/soundgen/Synth.h"
#include "app/soundgen/WaveFile.h"

namespace {

using namespace MudRunner::SoundGen;

std::string ClipAsset(const SoundRecipe& recipe, std::size_t samples) {
    nlohmann::ordered_json clip;
    clip["type"] = "AudioClip";
    clip["fields"]["m_File"] = recipe.name + ".wav";
    clip["fields"]["m_Length"] = static_cast<double>(samples) / Synth::kSampleRate;
    return clip.dump(2) + "\n";
}

std::string SoundList(const std::vector<SoundRecipe>& recipes) {
    std::string text =
        "# Sounds\n\n"
        "Made by `mudrunner-soundgen` (app/soundgen) from the recipes in `app/soundgen/SoundRecipes.cpp`:\n"
        "oscillators, noise and envelopes, mono 16-bit at 22,050 Hz. Do not edit these files by hand;\n"
        "change a recipe and run `./build/release/app/mudrunner-soundgen` (it writes into `content/`,\n"
        "or `--content DIR`). A test checks that the shipped files are what the recipes make.\n\n"
        "| file | clip asset | plays for |\n|---|---|---|\n";
    for (const SoundRecipe& r : recipes)
        text += "| `" + r.name + ".wav` | `Sound_" + r.name + "` | " + r.usedFor + " |\n";
    return text;
}

bool Write(const std::filesystem::path& path, const std::string& bytes) {
    std::string error;
    if (WaveFile::Write(path, bytes, error)) return true;
    std::cerr << "mudrunner-soundgen: " << error << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Makes the game's sounds from their recipes"};
    std::filesystem::path content = MR_CONTENT_DIR;
    app.add_option("--content", content, "the content folder to write into")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    const auto sounds = content / "sounds";
    const auto clips = content / "Programming" / "Assets" / "Audio" / "Clips";
    std::error_code error;
    std::filesystem::create_directories(sounds, error);
    std::filesystem::create_directories(clips, error);
    if (error) {
        std::cerr << "mudrunner-soundgen: cannot make the sound folders under " << content.string() << ": "
                  << error.message() << "\n";
        return 1;
    }
    const auto recipes = SoundRecipes::All();
    for (const SoundRecipe& recipe : recipes) {
        const auto samples = Synth::Render(recipe);
        if (!Write(sounds / (recipe.name + ".wav"), WaveFile::Encode(samples, Synth::kSampleRate)) ||
            !Write(clips / ("Sound_" + recipe.name + ".json"), ClipAsset(recipe, samples.size())))
            return 1;
        std::cout << recipe.name << ".wav: " << samples.size() << " samples\n";
    }
    return Write(sounds / "README.md", SoundList(recipes)) ? 0 : 1;
}
