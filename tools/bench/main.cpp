#include <unistd.h>

#include <iostream>

#include <CLI/CLI.hpp>

#include "bench/family.h"
#include "game/common/scene_change.h"
#include "playtest/scratch_folder.h"

namespace vesk {
namespace {

std::vector<Family> allFamilies() {
    return {bootFigures(), levelLoadFigures(), logicFigures(),    frameFigures(),
            raceFigures(), turretFigures(),    miniGameFigures(), worldFigures()};
}

struct Request {
    std::vector<std::string> names;
    int level = 5, runs = 3;
    // In the process that makes one run.
    std::optional<std::size_t> family;
    Stopwatch::Time::rep launched = 0;
};

void runHere(const Family& family, const Request& request) {
    const ScratchFolder scratch;
    Trial trial{defaultOptions(),
                scenes::level(request.level),
                {Stopwatch::Time::time_point(Stopwatch::Time::duration(request.launched))}};
    trial.options.saveFolder = scratch.path();
    trial.options.cacheFolder = scratch.path() / "cache";
    for (const double value : family.measure(trial)) std::cout << value << '\n';
}

std::vector<double> runApart(std::size_t family, int level) {
    const std::string command = fmt::format("/proc/{}/exe --level {} --family {} --launched {}", getpid(),
                                            level, family, Stopwatch().start.time_since_epoch().count());
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    std::vector<double> values;
    for (double value; output && std::fscanf(output.get(), "%lf", &value) == 1;) values.push_back(value);
    return values;
}

void report(const Family& family, std::size_t index, const Request& request) {
    const auto wanted = [&](const Family::Figure& figure) {
        return request.names.empty() || std::ranges::count(request.names, figure.name) > 0;
    };
    if (std::ranges::none_of(family.figures, wanted)) return;
    std::vector<std::vector<double>> runs;
    for (int run = 0; run < request.runs; ++run)
        if (auto values = runApart(index, request.level); values.size() == family.figures.size())
            runs.push_back(values);
    for (std::size_t i = 0; i < family.figures.size(); ++i) {
        const Family::Figure& figure = family.figures[i];
        if (!wanted(figure)) continue;
        std::ranges::sort(runs, {}, [&](const std::vector<double>& run) { return run[i]; });
        const double median = runs.empty() ? NAN : runs[runs.size() / 2][i];
        std::cout << fmt::format("{} {:.{}f} {}", figure.name, median, median < 100 ? 2 : 0, figure.unit)
                  << std::endl;
    }
}

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
    using namespace vesk;
    const std::vector<Family> families = allFamilies();
    std::vector<std::string> known;
    for (const Family& family : families)
        for (const Family::Figure& figure : family.figures) known.push_back(figure.name);

    Request request;
    CLI::App command("Measures the real game. Each figure is the median of several runs.", "bench");
    command.add_option("NAME", request.names, "The figures to measure; all when none is named")
        ->check(CLI::IsMember(known));
    command.add_option("--level", request.level, "The number of the level to load and drive")
        ->capture_default_str();
    command.add_option("--runs", request.runs, "Runs for each figure")->capture_default_str();
    command.add_option("--family", request.family)->group("");
    command.add_option("--launched", request.launched)->group("");
    CLI11_PARSE(command, argc, argv);

    try {
        if (request.family)
            runHere(families.at(*request.family), request);
        else
            for (std::size_t i = 0; i < families.size(); ++i) report(families[i], i, request);
    } catch (const std::exception& failure) {
        std::cerr << "bench: " << failure.what() << '\n';
    }
}
