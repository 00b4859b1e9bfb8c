/*
 * Copies C strings into owned ones and deletes folder trees, in calls that keep no state between
 * them.
 */
#include "game/world/util.h"

namespace vesk::Ombra {

namespace fs = std::filesystem;

std::vector<std::string> Util::ToStringArray(const std::vector<const char*>& pointers) {
    std::vector<std::string> strings;
    strings.reserve(pointers.size());
    // A null pointer becomes an empty string, so the indices of both lists still match.
    for (const char* pointer : pointers) strings.emplace_back(pointer ? pointer : "");
    return strings;
}

std::vector<std::string> Util::ToStringArray(const char* const* address, std::size_t count) {
    return ToStringArray(std::vector<const char*>(address, address + count));
}

void Util::DeleteTree(const fs::path& directory) {
    // symlink_status looks at the link itself, so a dangling link still counts as existing and is
    // removed below.
    if (!fs::exists(fs::symlink_status(directory))) return;
    if (!fs::is_directory(fs::symlink_status(directory))) {
        fs::remove(directory);
        return;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (entry.is_directory() && !entry.is_symlink())
            DeleteTree(entry.path());
        else
            fs::remove(entry.path());
    }
    // remove deletes only an empty folder, so the contents have to go first.
    fs::remove(directory);
}

}  // namespace vesk::Ombra
