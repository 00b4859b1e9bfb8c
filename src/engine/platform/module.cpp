#include "engine/platform/module.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace vesk {
namespace {

std::filesystem::path programFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

std::string lastError() {
    const char* reason = dlerror();
    return reason ? reason : "no reason given";
}

}  // namespace

Module::Module(const std::string& name) : name_(name) {
    const std::string file = "lib" + name + ".so";
    // Beside the program in a build, and in its modules' folder once installed. That folder is also the
    // program's run path, but a sanitizer's dlopen searches its own in place of the program's.
    void* handle = nullptr;
    for (const std::filesystem::path& folder : {programFolder(), programFolder() / VESK_MODULES})
        if (!handle) handle = dlopen((folder / file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw std::runtime_error("cannot load the module " + name + ": " + lastError());
    handle_ = {handle, dlclose};
}

void* Module::address(const char* symbol) const {
    dlerror();
    void* found = dlsym(handle_.get(), symbol);
    if (!found) throw std::runtime_error("the module " + name_ + " has no " + symbol + ": " + lastError());
    return found;
}

}  // namespace vesk
