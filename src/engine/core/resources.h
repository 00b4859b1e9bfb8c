#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <typeindex>

#include "engine/core/data.h"

namespace vesk {

/// A loaded resource, shared by all who use it. In data it is a name, or its recipe written in place.
template <class T>
using Asset = std::shared_ptr<T>;

/// The index of `data/`, and the assets made from its files, each once. Safe on any thread.
///
/// A name is a file's path below its folder, without the ending ("widgets/button"), or just the file's
/// name where no other in that folder shares it. Names are only ever looked up, never joined into a path.
class Resources {
public:
    /// Files in later roots hide those of the same name in earlier ones.
    explicit Resources(const std::vector<std::filesystem::path>& roots);

    /// Says how the files of a folder become assets. `make` may run on a loading thread.
    template <class T>
    void define(std::string folder, std::function<Asset<T>(const Data&, Resources&)> make) {
        kinds_[typeid(T)] = {std::move(folder), [make](const Data& data, Resources& resources) {
                                 return std::any(make(data, resources));
                             }};
    }

    /// The asset of that name, or the one that a recipe describes.
    template <class T>
    Asset<T> get(const Data& nameOrRecipe) {
        return std::any_cast<Asset<T>>(asset(typeid(T), nameOrRecipe));
    }

    /// A file's content: parsed when it is YAML, otherwise its whole text as one scalar.
    Data file(std::string_view folder, const Data& name);
    bool has(std::string_view folder, std::string_view name) const;
    std::vector<std::string> names(std::string_view folder) const;

    /// A job for each file of each defined folder, which makes its asset. For checking the data.
    std::vector<std::function<void()>> everyAsset();

private:
    struct File {
        std::filesystem::path path;
        std::string shownPath;
        Data content;
        std::map<std::type_index, std::any> assets;
    };
    struct Kind {
        std::string folder;
        std::function<std::any(const Data&, Resources&)> make;
    };

    std::any asset(std::type_index type, const Data& nameOrRecipe);
    File& locate(std::string_view folder, const Data& name);
    Data contentOf(File& file);

    std::map<std::string, File, std::less<>> files_;              // by "folder/sub/name"
    std::multimap<std::string, File*, std::less<>> filesByLeaf_;  // by "folder/name"
    std::map<std::type_index, Kind> kinds_;
    std::mutex mutex_;
};

}  // namespace vesk
