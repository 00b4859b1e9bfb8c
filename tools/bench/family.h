#pragma once

#include <chrono>

#include "playtest/player.h"

namespace vesk {

/// A stopwatch in real time.
struct Stopwatch {
    using Time = std::chrono::steady_clock;
    Time::time_point start = Time::now();

    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(Time::now() - start).count();
    }
};

/// What one run of a measurement starts from. Each run is a process of its own, so nothing is cached.
struct Trial {
    Options options;
    std::string level;
    Stopwatch sinceLaunch;
    int frames = 20 * 60;  ///< of a drive
};

/// Figures that one measurement gives together. To add some, write a file like `loading.cpp`, declare its
/// family below and list it in `main.cpp`.
struct Family {
    struct Figure {
        std::string name, unit;
    };
    std::vector<Figure> figures;
    std::vector<double> (*measure)(const Trial&);  ///< a value for each figure
};

inline void require(bool held, const std::string& otherwise) {
    if (!held) throw PlayFailure(otherwise);
}

/// From a level's first frame until its test driver has the car at the start, or its test gunner the turret.
void takeTheStart(Player& player);

/// A save that every level up to this one can start from: the later levels allow only the later cars, and
/// the turret asks for the stars of all before it.
void openUpTo(Preferences& prefs, int level);

Family bootFigures();
Family levelLoadFigures();
Family logicFigures();
Family frameFigures();
Family memoryFigures();
Family raceFigures();
Family turretFigures();
Family miniGameFigures();
Family worldFigures();

}  // namespace vesk
