/*
 * Measures families of figures, giving each run a fresh process so that none inherits what another
 * has loaded. The parent starts this same program again with two hidden options, the family's
 * index and the time of launch. The child measures that one family and prints a value a line,
 * which the parent reads back by position. From these the parent prints either a median for each
 * figure or, in a sweep, a line for each level with the extremes and the levels over budget.
 */
#include <unistd.h>

#include <charconv>
#include <iostream>

#include <CLI/CLI.hpp>

#include "bench/family.h"
#include "engine/core/text.h"
#include "game/common/scene_change.h"
#include "playtest/scratch_folder.h"

namespace vesk {
namespace {

// A family's place in this list is what `--family` carries to the child, which builds the same
// list and looks it up there. It is also the order in which the figures are reported.
std::vector<Family> allFamilies() {
    return {bootFigures(), levelLoadFigures(), logicFigures(),    frameFigures(), memoryFigures(),
            raceFigures(), turretFigures(),    miniGameFigures(), worldFigures()};
}

struct Request {
    std::vector<std::string> names;
    int level = 5, runs = 3;
    std::optional<int> frames;  ///< of each drive
    // Empty unless `--sweep` is given, which takes exactly two numbers.
    std::vector<int> sweep;     ///< the first level and the last
    // In the process that makes one run.
    std::optional<std::size_t> family;
    // The parent's clock reading in raw ticks, passed as a number since the child can't share its
    // Stopwatch.
    Stopwatch::Time::rep launched = 0;
};

// The child's side: builds the trial, measures and prints. The values go out without names, so a
// family must return them in the order of its figures.
void runHere(const Family& family, const Request& request) {
    const ScratchFolder scratch;
    // The trial's stopwatch starts from the parent's reading, so the boot figure includes the
    // start of the process itself.
    Trial trial{defaultOptions(),
                scenes::level(request.level),
                {Stopwatch::Time::time_point(Stopwatch::Time::duration(request.launched))},
                request.frames.value_or(Trial{}.frames)};
    trial.options.saveFolder = scratch.path();
    trial.options.cacheFolder = scratch.path() / "cache";
    for (const double value : family.measure(trial)) std::cout << value << '\n';
}

/// A run's figures, or what stopped it.
struct Run {
    std::vector<double> values;
    std::string failure;
};

/// Runs a family in a process of its own. Its figures come a line each; what else it prints is passed on.
Run runApart(std::size_t family, int level, int frames) {
    // The parent's own id is spelt out because `/proc/self` would mean the shell that popen
    // starts. Errors are folded into the same pipe, so that a failure message can be read along
    // with the figures.
    const std::string command =
        fmt::format("/proc/{}/exe --level {} --frames {} --family {} --launched {} 2>&1", getpid(), level,
                    frames, family, Stopwatch().start.time_since_epoch().count());
    // Closes the pipe should anything below throw; the normal way out releases it first, so it is
    // closed only once.
    std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    if (!output) return {{}, "could not start"};
    Run run;
    std::array<char, 4096> line{};
    while (std::fgets(line.data(), line.size(), output.get())) {
        const std::string_view text = trimmed(line.data());
        double value = 0;
        // Only a line that is a number from end to end counts as a figure: "16.7" is kept, while
        // "16.7 ms" goes on to the error stream. A line such as "bench: no tile came" gives the
        // failure "no tile came".
        if (const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            error == std::errc() && end == text.data() + text.size() && !text.empty())
            run.values.push_back(value);
        else if (text.starts_with("bench: "))
            run.failure = text.substr(7);
        else
            std::cerr << line.data();
    }
    // Closing waits for the child and gives its status. A reason that the child has told itself is
    // kept, as it says more than a status would.
    if (const int status = pclose(output.release()); status != 0 && run.failure.empty())
        run.failure = WIFSIGNALED(status) ? fmt::format("killed by signal {}", WTERMSIG(status))
                                          : fmt::format("exited with {}", WEXITSTATUS(status));
    return run;
}

// Runs a family as often as asked and prints the median of each wanted figure. The whole family is
// measured even when only one of its figures is named.
void report(const Family& family, std::size_t index, const Request& request) {
    const auto wanted = [&](const Family::Figure& figure) {
        return request.names.empty() || std::ranges::count(request.names, figure.name) > 0;
    };
    // Spares the runs of a family from which nothing is wanted.
    if (std::ranges::none_of(family.figures, wanted)) return;
    std::vector<std::vector<double>> runs;
    for (int run = 0; run < request.runs; ++run) {
        Run done = runApart(index, request.level, request.frames.value_or(Trial{}.frames));
        // A run that is short of figures is dropped whole, so that every index used below exists
        // in every run kept. Its failure is still told.
        if (done.values.size() == family.figures.size()) runs.push_back(std::move(done.values));
        if (!done.failure.empty()) std::cerr << "bench: " << done.failure << '\n';
    }
    for (std::size_t i = 0; i < family.figures.size(); ++i) {
        const Family::Figure& figure = family.figures[i];
        if (!wanted(figure)) continue;
        // Whole runs are reordered for each figure in turn, so one figure's median may come from
        // another run than the next one's.
        std::ranges::sort(runs, {}, [&](const std::vector<double>& run) { return run[i]; });
        // Three runs give the second value in order, four the third. With no complete run the
        // figure is printed as not a number.
        const double median = runs.empty() ? NAN : runs[runs.size() / 2][i];
        std::cout << fmt::format("{} {:.{}f} {}", figure.name, median, median < 100 ? 2 : 0, figure.unit)
                  << std::endl;
    }
}

// Gives the number of figures when the name isn't among them, which familyOf takes as "not here".
std::size_t figureOf(const Family& family, std::string_view name) {
    return static_cast<std::size_t>(std::ranges::find(family.figures, name, &Family::Figure::name) -
                                    family.figures.begin());
}

// The figure must belong to some family: past the last one, `at` throws and so ends the search.
std::size_t familyOf(const std::vector<Family>& families, std::string_view figure) {
    std::size_t index = 0;
    while (figureOf(families.at(index), figure) == families[index].figures.size()) ++index;
    return index;
}

/// A level's figures in a sweep.
struct LevelFigures {
    // The sweep fills these by position, so their order must match the list there.
    int level = 0;
    double load = 0, fps = 0, p99 = 0, triangles = 0, draws = 0;
};

// Needs at least one level, as the extreme is dereferenced at once. Of levels that tie, the
// earliest is named.
void printExtreme(const std::vector<LevelFigures>& levels, std::string_view what,
                  double LevelFigures::*figure, bool most, std::string_view unit) {
    const auto extreme =
        most ? std::ranges::max_element(levels, {}, figure) : std::ranges::min_element(levels, {}, figure);
    const double value = (*extreme).*figure;
    std::cout << fmt::format("{}: level {} {:.{}f} {}", what, extreme->level, value, value < 100 ? 1 : 0,
                             unit)
              << std::endl;
}

/// One run of each level's load and of a short drive through it, a line a level, then the extremes.
void sweep(const std::vector<Family>& families, const Request& request) {
    constexpr double loadBudget = 1000, fpsBudget = 60;  // ms, frames a second
    const std::size_t loading = familyOf(families, "level_load"), drawing = familyOf(families, "frame_fps");
    // 300 frames, five seconds of play at 60 a second.
    const int frames = request.frames.value_or(5 * 60);
    std::vector<LevelFigures> levels;
    std::vector<int> failed, overBudget;
    // A sweep's first run is slower than those after it, as it reads the game from the disk and fills the
    // driver's shader cache; so the first level is run once first, and not counted.
    runApart(loading, request.sweep[0], frames);
    runApart(drawing, request.sweep[0], frames);
    for (int level = request.sweep[0]; level <= request.sweep[1]; ++level) {
        const Run load = runApart(loading, level, frames), drive = runApart(drawing, level, frames);
        // A level counts only if both runs gave all their figures. Otherwise it is listed as
        // failed, with the load's reason before the drive's, and stays out of the extremes and the
        // budget.
        if (load.values.size() != 1 || drive.values.size() != families[drawing].figures.size()) {
            const std::string why = !load.failure.empty() ? load.failure : drive.failure;
            std::cout << fmt::format("level {} failed: {}", level, why.empty() ? "no figures" : why)
                      << std::endl;
            failed.push_back(level);
            continue;
        }
        // Looks a value up by its figure's name, so the sweep doesn't depend on the order within
        // the family.
        const auto driven = [&](std::string_view name) {
            return drive.values[figureOf(families[drawing], name)];
        };
        const LevelFigures figures{level,
                                   load.values[0],
                                   driven("frame_fps"),
                                   driven("frame_p99"),
                                   driven("triangles"),
                                   driven("draw_calls")};
        std::cout << fmt::format("level {} {:.0f} {:.1f} {:.1f} {:.0f} {:.0f}", level, figures.load,
                                 figures.fps, figures.p99, figures.triangles, figures.draws)
                  << std::endl;
        // Either breach is enough, and the limits themselves pass: 1000 ms at 60 fps is within
        // budget, 59.9 fps is not.
        if (figures.load > loadBudget || figures.fps < fpsBudget) overBudget.push_back(level);
        levels.push_back(figures);
    }
    if (!levels.empty()) {
        printExtreme(levels, "slowest load", &LevelFigures::load, true, "ms");
        printExtreme(levels, "fewest fps", &LevelFigures::fps, false, "fps");
        printExtreme(levels, "longest p99", &LevelFigures::p99, true, "ms");
        printExtreme(levels, "most triangles", &LevelFigures::triangles, true, "triangles");
        printExtreme(levels, "most draw calls", &LevelFigures::draws, true, "calls");
    }
    const auto listed = [](const std::vector<int>& numbers) {
        return numbers.empty() ? std::string("none") : fmt::format("levels {}", fmt::join(numbers, " "));
    };
    std::cout << fmt::format("over budget ({:.0f} ms, {:.0f} fps): {}\nfailed: {}\n", loadBudget, fpsBudget,
                             listed(overBudget), listed(failed));
}

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
    using namespace vesk;
    // Built before the options, because the names it holds are the ones that NAME accepts.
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
    command.add_option("--frames", request.frames, "Frames of each drive; 1200, or 300 in a sweep");
    command
        .add_option("--sweep", request.sweep,
                    "Measures each level from FIRST to LAST once, by its load and a short drive")
        ->expected(2);
    // An empty group keeps these two out of the help; only runApart passes them.
    command.add_option("--family", request.family)->group("");
    command.add_option("--launched", request.launched)->group("");
    CLI11_PARSE(command, argc, argv);

    try {
        if (request.family)
            runHere(families.at(*request.family), request);
        else if (!request.sweep.empty())
            sweep(families, request);
        else
            for (std::size_t i = 0; i < families.size(); ++i) report(families[i], i, request);
    } catch (const std::exception& failure) {
        // The prefix is the one by which runApart knows a child's failure from its other output.
        std::cerr << "bench: " << failure.what() << '\n';
    }
}
