// soundgen: synthesises the game's sounds.
//   soundgen <folder>         writes every sound as <folder>/<name>.ogg (Ogg Vorbis)
//   soundgen --web <folder>   the same at the browser build's qualities (smaller music)
//   soundgen --check          renders every sound in memory and checks it, without writing anything

#include <filesystem>
#include <future>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "checks.h"
#include "ogg_writer.h"
#include "recipes.h"
#include "wav_writer.h"

namespace {

bool renderAndWrite(const soundgen::Recipe& recipe, const std::filesystem::path& folder,
                    soundgen::Destination destination) {
    const std::filesystem::path path = folder / (std::string(recipe.name) + ".ogg");
    std::error_code ignored;  // the samples earlier builds wrote are no longer read
    std::filesystem::remove(folder / (std::string(recipe.name) + ".wav"), ignored);
    return soundgen::writeFile(
        path, soundgen::encodeOgg(recipe.render(), soundgen::oggQuality(recipe.kind, destination)));
}

int writeAll(const std::filesystem::path& folder, soundgen::Destination destination) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "soundgen: cannot create " << folder << ": " << error.message() << "\n";
        return 1;
    }
    // The recipes share nothing, so they render side by side; this runs on every clean build.
    const std::vector<soundgen::Recipe> recipes = soundgen::allRecipes();
    std::vector<std::future<bool>> written;
    for (const soundgen::Recipe& recipe : recipes) {
        written.push_back(
            std::async(std::launch::async, renderAndWrite, recipe, folder, destination));
    }
    int status = 0;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        if (written[i].get()) continue;
        std::cerr << "soundgen: cannot write " << recipes[i].name << ".ogg in " << folder << "\n";
        status = 1;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--check")
        return soundgen::runChecks(std::cout) == 0 ? 0 : 1;
    if (args.size() == 2 && args[0] == "--web" && !args[1].starts_with("-"))
        return writeAll(args[1], soundgen::Destination::Browser);
    if (args.size() != 1 || args[0].starts_with("-")) {
        std::cerr << "usage: soundgen [--web] <output-folder> | soundgen --check\n";
        return 2;
    }
    return writeAll(args[0], soundgen::Destination::Desktop);
}
