/*
 * Expands a node's description into a plain tree, and reads a finished tree's components ahead of
 * time so that their assets exist. Descriptions are applied to a node in layers: first the
 * template it uses, then its own keys, then its edits, so a later layer overrides an earlier one.
 * Components from several layers merge by key. For preparation, the parts of the tree, its
 * children and its preloaded templates are listed first and then read one by one.
 */
#include "engine/scene/template.h"

#include "engine/core/text.h"
#include "engine/scene/parameters.h"
#include "engine/scene/registry.h"

namespace vesk {
namespace {

constexpr int deepestUse = 64;

std::string fileName(const Data& description) {
    return description.place().file ? std::filesystem::path(*description.place().file).stem().string()
                                    : "Node";
}

// Finds a node by a path such as "Arm/Hand". Each part may lie at any depth below the one before,
// so a Hand inside Arm/Lower is found too, but direct children are tried before deeper ones. An
// Arm without a Hand does not end the search. The result points into a children vector and holds
// only until that vector changes.
Template* findBelow(Template& tree, std::string_view path) {
    const auto [first, rest] = splitOnce(path, '/');
    for (Template& child : tree.children)
        if (child.name == first)
            if (Template* found = rest.empty() ? &child : findBelow(child, rest)) return found;
    for (Template& child : tree.children)
        if (Template* found = findBelow(child, path)) return found;
    return nullptr;
}

class Expander {
public:
    explicit Expander(const Expansion& expansion) : expansion_(expansion), reader_{expansion.resources} {}

    void apply(Template& node, const Data& description) {
        // Children, recipes and edits nest through this method as well and count towards the
        // limit, so the 65th level fails whatever led to it.
        if (++depth_ > deepestUse) description.fail("a template uses itself");
        if (const Recipe* recipe = expansion_.registry.recipeFor(description)) {
            // The recipe's result goes through apply again, so it may contain `use` or match
            // another recipe. It is given the place of the description it came from.
            apply(node, (*recipe)(description, expansion_).placedAt(description.place()));
        } else {
            if (description.has("use")) use(node, description["use"], description["with"]);
            for (const auto& [key, value] : description.entries())
                if (key != "use" && key != "with" && key != "edit") set(node, key, value);
            // Edits come last because they look up nodes that the used template or the `children`
            // key has only just added.
            for (const auto& [path, changes] : description["edit"].entries()) edit(node, path, changes);
        }
        --depth_;
    }

private:
    void use(Template& node, const Data& name, const Data& arguments) {
        const Data base = expansion_.resources.file("templates", name);
        apply(node, withArguments(base, arguments));
        // This replaces a name the base may have got from a template of its own. The caller's
        // `name` key is set afterwards and still wins.
        if (!base.has("name")) node.name = fileName(base);
    }

    void set(Template& node, const std::string& key, const Data& value) {
        if (key == "name")
            node.name = value.text();
        else if (key == "tag")
            node.tag = read<std::string>(value, reader_);
        else if (key == "layer")
            node.layer = layerNamed(expansion_.resources, value);
        else if (key == "active")
            node.active = value.flag();
        else if (key == "position")
            node.position = read<Vec3>(value, reader_);
        else if (key == "rotation")
            node.rotation = read<Quat>(value, reader_);
        else if (key == "scale")
            node.scale = read<Vec3>(value, reader_);
        else if (key == "preload")
            std::ranges::copy(value.items(), std::back_inserter(node.preload));
        else if (key == "children")
            addChildren(node, value);
        else
            setComponent(node, key, value);
    }

    void addChildren(Template& node, const Data& children) {
        // Children are appended to those of a used template. The reference to the new child stays
        // good during apply, since deeper children go into the child's own vector.
        for (const Data& child : children.items())
            forEachCopy(child, growth_,
                        [&](const Data& copy) { apply(node.children.emplace_back(Template{"Node"}), copy); });
    }

    void setComponent(Template& node, const std::string& key, const Data& fields) {
        // Only the part before '#' picks the type, while the whole key identifies the part.
        // "Light" and "Light#2" are thus two components of one type, each overridden separately.
        const ComponentType* type = expansion_.registry.typeNamed(splitOnce(key, '#').first);
        if (!type) fields.fail(fmt::format("unknown component '{}'", key));
        const auto known = std::ranges::find(node.components, key, &Template::Part::key);
        if (fields.isScalar() && fields.text() == "remove") {
            if (known == node.components.end()) fields.fail(fmt::format("there is no '{}' to remove", key));
            node.components.erase(known);
        } else if (known == node.components.end()) {
            node.components.push_back({key, type, fields});
        } else if (!fields.entries().empty()) {
            // Fields given here are laid over those of earlier layers. An empty description of a
            // known component leaves it as it was.
            known->fields = known->fields.overlaid(fields);
        }
    }

    void edit(Template& node, const std::string& path, const Data& changes) {
        Template* found = findBelow(node, path);
        if (!found) changes.fail(fmt::format("there is no '{}' to edit", path));
        apply(*found, changes);
    }

    const Expansion& expansion_;
    Reader reader_;
    int depth_ = 0;
    Growth growth_;
};

// Stores pointers into the trees, so these must stay unchanged while the list is in use.
void gatherParts(const Template& tree, Resources& resources, std::vector<const Template::Part*>& parts) {
    for (const Template::Part& part : tree.components) parts.push_back(&part);
    for (const Template& child : tree.children) gatherParts(child, resources, parts);
    for (const Data& name : tree.preload) gatherParts(*resources.get<Template>(name), resources, parts);
}

}  // namespace

Template expandTemplate(const Data& description, const Expansion& expansion) {
    Template tree;
    Expander(expansion).apply(tree, withArguments(description, {}));
    // Without a name of its own, the tree is called after the description's file, even if a used
    // template has already named it.
    if (!description.has("name")) tree.name = fileName(description);
    return tree;
}

void prepareAssets(const Template& tree, const Expansion& expansion) {
    std::vector<const Template::Part*> parts;
    gatherParts(tree, expansion.resources, parts);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const ComponentType& type = *parts[i]->type;
        readComponent(*type.make(), type, parts[i]->fields, {expansion.resources});
        // Four parts report 0.25, 0.5, 0.75 and 1. A tree without parts reports nothing.
        expansion.progress(static_cast<float>(i + 1) / static_cast<float>(parts.size()));
    }
}

}  // namespace vesk
