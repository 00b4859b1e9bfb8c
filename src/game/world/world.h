#pragma once

#include <string>

#include "game/world/native.h"
#include "game/world/serialization.h"

namespace vesk::Ombra {

/// Owns a native world. A collect that is under way keeps it alive until it ends, even once it is disposed.
class World {
public:
    /// Takes over a world that the module made from `source`; a null one is an error.
    World(std::shared_ptr<const Native> native, Handle handle, const std::string& source = "its handle");
    /// From a configuration file of the world generator.
    World(std::shared_ptr<const Native> native, const std::string& configLocation);
    World(std::shared_ptr<const Native> native, Serialization::WorldDef& definition);
    static World CreateDemo(std::shared_ptr<const Native> native, const std::string& demoId);

    void SetCacheLocation(const std::string& cacheLocation);
    /// Frees the native world, if no collect still holds it, or else once the last one ends.
    void Dispose() { handle_.reset(); }
    void CheckAccess() const;

    /// Shares the native world with a collect; empty once disposed.
    const std::shared_ptr<void>& handle() const { return handle_; }
    const Native& native() const { return *native_; }

private:
    std::shared_ptr<const Native> native_;
    std::shared_ptr<void> handle_;
};

}  // namespace vesk::Ombra
