/*
 * Binds a command line's options to the fields of an `Options`, and gives the wording for
 * mistakes. Nothing is read here: the bindings write when the command is parsed, so `options` must
 * outlive that parse. A field keeps the value it had before unless its option is given, which lets
 * callers set their own defaults first.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "engine/core/text.h"
#include "engine/platform/options.h"
#include "game/common/preference_keys.h"

namespace vesk {

/// The options that the game and the play-test tool both take.
inline void addSharedOptions(CLI::App& command, Options& options) {
    // A number that can't be read becomes 0 and so fails the range check below: `1920x1080`
    // passes, while `1920xabc` gives a height of 0 and is refused.
    const auto readSize = [&](const std::string& text) {
        const auto [width, height] = splitOnce(text, 'x');
        options.size = {parseNumber<int>(width).value_or(0), parseNumber<int>(height).value_or(0)};
        if (std::min(options.size.x, options.size.y) < 240 || std::max(options.size.x, options.size.y) > 8192)
            throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 240 to 8192");
    };
    command.failure_message([](const CLI::App* app, const CLI::Error& mistake) {
        return std::string(mistake.what()) + "\nUsage: " + app->get_name() +
               " [OPTIONS]; --help lists them\n";
    });
    command.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    command.add_option_function<std::string>("--size", readSize, "The window's size")->type_name("WxH");
    command.add_flag("--touch", options.touch, "Behave like a phone, with the mouse as a finger");
    command.add_option("--save-dir", options.saveFolder, "Keep the save in this folder")->type_name("DIR");
    command.add_option("--seed", options.seed, "Seed of the random numbers")->type_name("N");
    command.add_flag("--verbose", options.verbose, "Print the whole log");
    command.add_option("--remote", options.remote, "HTTPS address of the remote texts")->type_name("URL");
    command.add_option("--ca-file", options.caFile, "Also trust the authority in this PEM file")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    command
        .add_option("--rooms", options.rooms, "The online race's room server; without it, rooms of its own")
        ->type_name("HOST:PORT");

    // The save keeps these, so each holds until it is given again.
    const auto addSwitch = [&](const char* names, const char* offKey, const char* help) {
        // The count is positive for the plain name and negative for the one marked `!`, while the
        // save's key says "off", so the sense is turned round: `--no-music` arrives as -1 and
        // stores true under `musicOff`.
        command.add_flag_function(
            names, [&options, offKey](std::int64_t on) { options.preferences[offKey] = on <= 0; }, help);
    };
    addSwitch("--ads,!--no-ads", pref::noInterstitials, "Advertisement cards after finishes");
    addSwitch("--music,!--no-music", pref::musicOff, "The music");
    addSwitch("--trees,!--no-trees", pref::vegetationOff, "The levels' vegetation");
}

}  // namespace vesk
