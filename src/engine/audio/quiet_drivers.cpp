#include "engine/audio/quiet_drivers.h"

#include <dlfcn.h>

#include <cstdlib>

namespace vesk {
namespace {

using AlsaReport = void (*)(const char* file, int line, const char* function, int error, const char* format,
                            ...);
using SetAlsaReport = int (*)(AlsaReport);

void ignoreAlsaReport(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

QuietDrivers::QuietDrivers() {
    // OpenAL reads its log level when it is first called; one set by hand is left as it stands.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    alsa_ = {alsa, dlclose};
    if (auto* setReport = reinterpret_cast<SetAlsaReport>(dlsym(alsa, "snd_lib_error_set_handler")))
        setReport(ignoreAlsaReport);
}

}  // namespace vesk
