// Prints how fast the game runs: `bench [NAME...]`, a line for each figure.
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "bench/kit_race.h"
#include "bench/measure.h"

namespace {
using namespace vesk::bench;

struct Figure {
    std::string_view name, unit;
    double (*run)();
};

constexpr Figure figures[]{
    {"race_logic_2", "ms", [] { return kitRaceFrame(2, false); }},
    {"race_logic_16", "ms", [] { return kitRaceFrame(16, false); }},
    {"race_fps_8", "fps", [] { return 1000 / kitRaceFrame(8, true); }},
};

}  // namespace

int main(int count, char** arguments) {
    const std::vector<std::string_view> wanted(arguments + 1, arguments + count);
    for (const Figure& figure : figures)
        if (wanted.empty() || std::ranges::count(wanted, figure.name))
            fmt::print("{} {:.3f} {}\n", figure.name, medianOf(figure.run), figure.unit);
}
