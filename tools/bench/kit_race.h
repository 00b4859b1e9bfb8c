#pragma once

namespace vesk::bench {

/// The mean ms of a frame over a lap of the kit's circuit, with the computer at every wheel.
double kitRaceFrame(int racers, bool drawn);

}  // namespace vesk::bench
