#include <fstream>
#include <iostream>

#include "app/shared_options.h"
#include "playtest/scratch_folder.h"
#include "playtest/script.h"

int main(int argc, char** argv) {
    using namespace vesk;
    Options options = defaultOptions();
    std::string script;
    std::filesystem::path out = ".";

    CLI::App command("Plays a script against the real game, in simulated time.", "playtest");
    addSharedOptions(command, options);
    command.add_option("--out", out, "Folder for pictures");
    command.add_option_function<std::string>(
        "--data", [&](const std::string& folder) { options.dataFolders.emplace_back(folder); },
        "More data, laid over the game's");
    command.add_option("SCRIPT", script, "A play script, or - for standard input")->required();
    CLI11_PARSE(command, argc, argv);

    try {
        const ScratchFolder scratch;
        if (options.saveFolder.empty()) options.saveFolder = scratch.path();
        options.cacheFolder = scratch.path() / "cache";
        std::ifstream file(script);
        if (script != "-" && !file) throw PlayFailure("cannot read " + script);
        Player player(options);
        playScript(player, script == "-" ? std::cin : file, script, out);
        player.quit();
    } catch (const std::exception& failure) {
        std::cout << failure.what() << std::endl;
        return 1;
    }
}
