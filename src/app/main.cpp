/*
 * Starts the game: settles the options, builds the game and runs its window until the player quits
 * or a set number of frames has passed. Values come in layers, since the defaults and the user's
 * folders are filled in first and the settings file and command line then write over them. A
 * failure thrown while building or running ends in a line on the error stream and exit status 1.
 */
#include <iostream>
#include <random>

#include "app/assembly.h"
#include "app/shared_options.h"
#include "app/window_loop.h"

namespace {

/// The game's own folder below one of the user's, as the XDG rules find it.
std::filesystem::path userFolder(const char* variable, const char* belowHome) {
    const char *chosen = std::getenv(variable), *home = std::getenv("HOME");
    // A relative path in the variable is ignored, as if it were unset.
    if (chosen && chosen[0] == '/') return std::filesystem::path(chosen) / "vesk";
    return std::filesystem::path(home ? home : ".") / belowHome / "vesk";
}

/// Debug builds take "-autoonline" and "-autocar N" as they stand, and leave the rest to the options.
void takeAutoTest(int& argc, char** argv, vesk::Options& options) {
    // Words that are not taken move down in place from index 1, behind the program's name. A last
    // `-autocar` with no value after it stays for the parser.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "-autoonline")
            options.autoOnline = true;
        else if (word == "-autocar" && i + 1 < argc)
            options.autoOnlineCar = argv[++i];
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vesk;
    Options options = defaultOptions();
    if constexpr (debugBuild) takeAutoTest(argc, argv, options);
    options.simulated = false;
    options.seed = std::random_device()();
    options.saveFolder = userFolder("XDG_DATA_HOME", ".local/share");
    options.cacheFolder = userFolder("XDG_CACHE_HOME", ".cache");

    CLI::App command("Vesk, an off-road driving game.", "vesk");
    command.set_version_flag("--version", "Vesk " VESK_VERSION);
    command
        .set_config("--settings", userFolder("XDG_CONFIG_HOME", ".config") / "settings.ini",
                    "A file of these options, such as: size = 1920x1080")
        ->type_name("FILE");
    command.allow_config_extras(CLI::config_extras_mode::error);
    addSharedOptions(command, options);
    int frames = 0;
    command
        .add_option("--frames", frames,
                    "Quit after this many frames, to check that the game runs: fails if it logged an error")
        ->type_name("N");
    // Returns from `main` here for a mistake, `--help` or `--version`, before any window opens.
    CLI11_PARSE(command, argc, argv);

    try {
        const auto game = assembleGame(options);
        WindowLoop loop(*game);
        if (frames == 0) {
            loop.run();
            return 0;
        }
        for (int frame = 0; frame < frames; ++frame) loop.frame();
        return game->log.takeErrors().empty() ? 0 : 1;
    } catch (const std::exception& failure) {
        std::cerr << "vesk: " << failure.what() << '\n';
        return 1;
    }
}
