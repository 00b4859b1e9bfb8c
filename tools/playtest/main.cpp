/*
 * Reads the command line, sets up one Player and runs a script, the career or the monkey with it.
 * The option group demands exactly one of the three, and the branches below tell them apart by the
 * values left in monkey and levels. The exit code is 0 on success and 1 when the career is not won
 * or something throws.
 */
#include <fstream>
#include <iostream>

#include "app/shared_options.h"
#include "game/common/scene_change.h"
#include "playtest/career.h"
#include "playtest/monkey.h"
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
    std::vector<int> levels;
    CLI::App& what = *command.add_option_group("What to play")->require_option(1);
    what.add_option("SCRIPT", script, "A play script, or - for standard input");
    // Without numbers this counts as 1, so levels is not left empty, which would mean a script.
    // One number runs from there to the last level: 5 means 5 to levelCount, while 3 7 stops at 7.
    what.add_option("--career", levels, "Play the career, and report on the levels from FIRST to LAST")
        ->expected(0, 2)
        ->default_str("1")
        ->check(CLI::Range(1, levelCount))
        ->type_name("[FIRST LAST]");
    float monkey = 0;
    // Zero is refused, because a monkey of 0 means that this mode was not chosen.
    what.add_option("--monkey", monkey,
                    "Tap, drag, press, resize and cut the network at random, from the seed")
        ->check(CLI::PositiveNumber)
        ->type_name("SECONDS");
    bool skip = false;
    command.add_flag("--skip", skip, "Begin the career as though each level before FIRST had been won once");
    CLI11_PARSE(command, argc, argv);

    try {
        // Declared before the player so that it outlives it, as the player's cache, and its saves
        // unless a folder was given, lie inside.
        const ScratchFolder scratch;
        if (options.saveFolder.empty()) options.saveFolder = scratch.path();
        options.cacheFolder = scratch.path() / "cache";
        Player player(options);
        bool passed = true;
        if (monkey > 0) {
            const MonkeyRun run = playMonkey(player, options.seed, monkey);
            fmt::print(
                "monkey: seed {}, {:.0f} s, {} actions in {}, {} online rivals, {} results after a rival "
                "left, "
                "digest {:016x}\n",
                options.seed, run.seconds, run.actions, fmt::join(run.scenes, " "), run.rivals,
                run.rivalResults, run.digest);
        } else if (levels.empty()) {
            std::ifstream file(script);
            // For standard input the file named - need not open, so its failure is ignored.
            if (script != "-" && !file) throw PlayFailure("cannot read " + script);
            playScript(player, script == "-" ? std::cin : file, script, out);
        } else {
            passed =
                playCareer(player, levels.front(), levels.size() == 2 ? levels.back() : levelCount, skip);
        }
        player.quit();
        return passed ? 0 : 1;
    } catch (const std::exception& failure) {
        // A failed script or monkey run arrives here as an exception, while a lost career comes
        // back as false in passed.
        std::cout << failure.what() << std::endl;
        return 1;
    }
}
