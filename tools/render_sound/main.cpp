#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <numeric>

#include "app/assembly.h"
#include "engine/audio/wav.h"

namespace {
using namespace vesk;

void render(Resources& resources, const std::string& name, const std::filesystem::path& folder) {
    const auto start = std::chrono::steady_clock::now();
    const Asset<AudioClip> clip = resources.get<AudioClip>(name);
    const std::vector<float>& values = clip->samples().values;
    const std::chrono::duration<float, std::milli> taken = std::chrono::steady_clock::now() - start;
    const double power =
        std::inner_product(values.begin(), values.end(), values.begin(), 0.0) / values.size();
    fmt::print("{:28} {:5.1f} s {:6.1f} dB, made in {:.0f} ms\n", name, clip->length(),
               10 * std::log10(power), taken.count());
    saveWav(clip->samples(), folder / std::filesystem::path(name + ".wav").filename());
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::vector<std::string> names;
    CLI::App command("Writes the game's sounds as WAV files, and prints their mean levels.", "render_sound");
    command.add_option("FOLDER", folder)->required()->check(CLI::ExistingDirectory);
    command.add_option("NAME", names, "By default, all of them");
    CLI11_PARSE(command, argc, argv);

    try {
        const auto game = assembleGame(defaultOptions());
        for (const std::string& name : names.empty() ? game->resources.names("sounds") : names)
            render(game->resources, name, folder);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
