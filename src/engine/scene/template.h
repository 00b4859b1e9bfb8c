#pragma once

#include <functional>

#include "engine/core/resources.h"
#include "engine/platform/preferences.h"

namespace vesk {

class Registry;
struct ComponentType;

/// A tree of nodes as data describes it, with every `use`, `each`, `edit` and recipe worked in.
struct Template {
    struct Part {
        std::string key;  ///< the type's name, perhaps followed by "#2"
        const ComponentType* type;
        Data fields;
    };

    std::string name, tag;
    int layer = -1;  ///< below 0: its parent's
    bool active = true;
    Vec3 position, scale{1};
    Quat rotation;
    std::vector<Part> components;
    std::vector<Template> children;
    std::vector<Data> preload;  ///< templates whose assets are made while this scene loads
};

/// What expanding a description may need. It often runs on a loading thread.
struct Expansion {
    Resources& resources;
    const Registry& registry;
    /// The save as it stood when the load began, since the live one belongs to the main thread. Empty for the
    /// templates that a scene makes later, which every load shares.
    PreferenceValues save = {};
    std::function<void(float)> progress = [](float) {};  ///< for slow recipes, from 0 to 1
};

/// Turns a short description of a node into a plain one, which no longer has the recipe's key.
using Recipe = std::function<Data(const Data& node, const Expansion&)>;

Template expandTemplate(const Data& description, const Expansion& expansion);

/// Checks each component's fields and makes the assets they name, short of building anything.
void prepareAssets(const Template& tree, const Expansion& expansion);

}  // namespace vesk
