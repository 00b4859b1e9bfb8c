/*
 * Indexes the files below each root once, then reads them and makes assets from them on demand. A
 * request finds its file through `locate`, gets the content through `contentOf` and hands it to
 * the maker defined for the asset's type. Content and finished assets stay in the file's entry,
 * guarded by one mutex that is let go during slow work.
 */
#include "engine/core/resources.h"

#include <fstream>
#include <sstream>

namespace vesk {
namespace fs = std::filesystem;

Resources::Resources(const std::vector<fs::path>& roots) {
    for (const fs::path& root : roots) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            const fs::path relative = entry.path().lexically_relative(root);
            files_[fs::path(relative).replace_extension()] = {entry.path(), root.filename() / relative};
        }
    }
    // Built only after all roots are merged, so a hidden file does not count as a second match.
    // "widgets/menu/button" is entered as "widgets/button". The pointers hold because map nodes do
    // not move.
    for (auto& [name, file] : files_) filesByLeaf_.emplace(*fs::path(name).begin() / file.path.stem(), &file);
}

Resources::File& Resources::locate(std::string_view folder, const Data& name) {
    const std::string key = fmt::format("{}/{}", folder, name.text());
    // A full path wins over a bare file name, so a file directly in the folder is found even if a
    // subfolder has a namesake.
    if (const auto found = files_.find(key); found != files_.end()) return found->second;
    const auto matches = filesByLeaf_.count(key);
    if (matches == 0) name.fail(fmt::format("there is no '{}' in {}/", name.text(), folder));
    if (matches > 1) name.fail(fmt::format("several files in {}/ are called '{}'", folder, name.text()));
    return *filesByLeaf_.find(key)->second;
}

Data Resources::contentOf(File& file) {
    // The lock lasts only for this statement, so files are read without it. Two threads may both
    // read the same file, and then store equal content.
    if (const std::scoped_lock lock(mutex_); file.content) return file.content;
    std::ifstream stream(file.path, std::ios::binary);
    if (!stream) throw DataError(fmt::format("{}: cannot be read", file.shownPath));
    std::ostringstream text;
    text << stream.rdbuf();
    const Data content = file.path.extension() == ".yaml"
                             ? Data::parse(text.str(), file.shownPath)
                             : Data(text.str()).placedAt({std::make_shared<std::string>(file.shownPath), 1});
    const std::scoped_lock lock(mutex_);
    return file.content = content;
}

Data Resources::file(std::string_view folder, const Data& name) { return contentOf(locate(folder, name)); }

bool Resources::has(std::string_view folder, std::string_view name) const {
    const std::string key = fmt::format("{}/{}", folder, name);
    // Also true for a bare name that several files share, which `locate` refuses.
    return files_.contains(key) || filesByLeaf_.contains(key);
}

std::vector<std::string> Resources::names(std::string_view folder) const {
    const std::string prefix = fmt::format("{}/", folder);
    std::vector<std::string> found;
    for (const auto& [name, file] : files_)
        if (name.starts_with(prefix)) found.push_back(name.substr(prefix.size()));
    return found;
}

std::any Resources::asset(std::type_index type, const Data& nameOrRecipe) {
    // Read before the lock is taken, and `define` writes without it, so define every kind before
    // other threads ask for assets.
    const auto kind = kinds_.find(type);
    const bool named = !nameOrRecipe.isMap();
    std::unique_lock lock(mutex_);
    if (!named && nameOrRecipe.madeAsset().has_value()) return nameOrRecipe.madeAsset();
    if (kind == kinds_.end()) nameOrRecipe.fail("nothing defines how such an asset is made");
    File* file = named ? &locate(kind->second.folder, nameOrRecipe) : nullptr;
    // A file keeps one asset per type, a recipe just one in its own data. The reference stays
    // valid while unlocked, since adding to a map moves no entries.
    std::any& kept = file ? file->assets[type] : nameOrRecipe.madeAsset();
    if (kept.has_value()) return kept;

    // Made outside the lock, as it takes time and needs other assets. Of two threads, the first wins.
    lock.unlock();
    // The mutex is not recursive: `contentOf` locks it, and so does a maker that asks for another
    // asset. If making throws, nothing is kept and the next request tries again.
    std::any made = kind->second.make(file ? contentOf(*file) : nameOrRecipe, *this);
    lock.lock();
    if (!kept.has_value()) kept = std::move(made);
    return kept;
}

std::vector<std::function<void()>> Resources::everyAsset() {
    std::vector<std::function<void()>> jobs;
    for (const auto& [type, kind] : kinds_)
        for (const std::string& name : names(kind.folder))
            jobs.emplace_back([this, type = type, name] { asset(type, name); });
    return jobs;
}

}  // namespace vesk
