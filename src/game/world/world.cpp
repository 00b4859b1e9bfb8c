/*
 * Wraps a native world in a shared pointer whose deleter is the module's freeWorld. The other
 * constructors and CreateDemo make a handle through the module, then pass it to the one
 * constructor that checks it. Dispose leaves the pointer empty, which CheckAccess turns into an
 * exception before the handle is used.
 */
#include "game/world/world.h"

#include <stdexcept>

namespace vesk::Ombra {

World::World(std::shared_ptr<const Native> native, Handle handle, const std::string& source)
    : native_(std::move(native)) {
    // The generator gives its reason on the standard error.
    if (!handle) throw std::runtime_error("the world generator could not make a world from " + source);
    handle_ = {handle, native_->freeWorld};
}

// The pointer is copied into the delegated constructor, not moved, because the next argument still
// reads it.
World::World(std::shared_ptr<const Native> native, const std::string& configLocation)
    : World(native, native->createWorldFromFile(configLocation.c_str()), "the file " + configLocation) {}

World::World(std::shared_ptr<const Native> native, Serialization::WorldDef& definition)
    : World(native,
            native->createWorldFromJson(Serialization::WorldSerialization::ToJson(definition).c_str()),
            "its definition") {}

World World::CreateDemo(std::shared_ptr<const Native> native, const std::string& demoId) {
    // Made first, since the next line moves the pointer away.
    Handle handle = native->createDemoWorld(demoId.c_str());
    return {std::move(native), handle, "the demo \"" + demoId + "\""};
}

void World::SetCacheLocation(const std::string& cacheLocation) {
    CheckAccess();
    native_->setWorldCache(handle_.get(), cacheLocation.c_str());
}

void World::CheckAccess() const {
    if (!handle_) throw std::logic_error("This object was deleted manually");
}

}  // namespace vesk::Ombra
