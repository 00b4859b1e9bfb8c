#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace vesk {

/// How one run of the game is set up, from the command line and the settings file.
struct Options {
    std::vector<std::filesystem::path> dataFolders;
    std::filesystem::path saveFolder;  ///< with none, nothing is stored
    std::filesystem::path cacheFolder;
    std::string scene = "loadscene";
    std::uint64_t seed = 1;
    glm::ivec2 size{1280, 720};  ///< of the window, in points
    bool simulated = true;       ///< no window or sound card, and time passes as fast as it can
    bool touch = false;          ///< behave like a phone, with the mouse as a finger
    bool verbose = false;
    std::map<std::string, int> preferences;  ///< written into the save at the start

    std::string remote;  ///< base address of the remote texts
    std::filesystem::path caFile;
    std::string rooms;          ///< HOST:PORT of the room server
    bool autoOnline = false;    ///< debug builds: race online unattended ("-autoonline")
    std::string autoOnlineCar;  ///< with this car ("-autocar N")
};

#ifdef NDEBUG
inline constexpr bool debugBuild = false;
#else
inline constexpr bool debugBuild = true;
#endif

}  // namespace vesk
