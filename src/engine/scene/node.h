#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace vesk {

/// A named place in the scene's tree, which carries components.
class Node final : public Object {
public:
    Node(Scene& scene, std::string name);
    Scene& scene() const { return scene_; }

    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    void setName(std::string name);
    void setTag(std::string tag);
    std::string path() const;
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool active() const { return active_; }  ///< this node and all above it
    void setActive(bool active);
    void destroy();  ///< at the end of the frame; searches pass it over from now on
    void destroyAfter(float seconds);
    bool doomed() const { return doomed_ || (parent_ && parent_->doomed()); }
    void keepAcrossScenes() { root().persistent_ = true; }

    // The tree.
    Ref<Node> parent() const { return parent_; }
    Node& root() { return parent_ ? parent_->root() : *this; }
    const std::vector<Node*>& children() const { return children_; }  ///< copy it to re-parent in a loop
    Ref<Node> find(
        std::string_view path);  ///< "A/B": the nearest descendant A that has a B below it, active or not
    bool isWithin(const Node& ancestor) const;  ///< also true for the node itself
    void setParent(Ref<Node> parent, bool keepWorldPose = true);
    void setSiblingIndex(int index);
    void visit(auto&& visitor) {  ///< this node and all below it, parents first
        visitor(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->visit(visitor);
    }

    // The pose, relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return toEuler(localRotation_); }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    void setLocalEulerAngles(Vec3 angles) { setLocalRotation(fromEuler(angles)); }

    // The pose in the world.
    Vec3 position() const { return matrix()[3]; }
    Quat rotation() const { return world().rotation; }
    Vec3 scale() const { return world().scale; }
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    const Mat4& matrix() const { return world().matrix; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    Vec3 forward() const { return rotation() * axis::forward; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setPose(Vec3 position, Quat rotation);
    void setEulerAngles(Vec3 angles) { setRotation(fromEuler(angles)); }
    void translate(Vec3 localOffset) { setPosition(position() + rotation() * localOffset); }
    void rotate(Vec3 localAngles) { setLocalRotation(localRotation_ * fromEuler(localAngles)); }
    void rotateAround(Vec3 point, Vec3 around, float angle);
    void lookAt(Vec3 target, Vec3 up = axis::up);
    Vec3 toWorld(Vec3 localPoint) const { return matrix() * Vec4(localPoint, 1); }
    Vec3 toLocal(Vec3 worldPoint) const;
    Vec3 directionToWorld(Vec3 local) const { return rotation() * local; }
    Vec3 directionToLocal(Vec3 world) const { return conjugate(rotation()) * world; }
    /// Differs from the last reading whenever this node, or one above it, has been moved in between.
    std::uint32_t poseVersion() const { return world().version; }

    // Components. `T` may be a base class. Inactive nodes and disabled components count.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Ref<Component> componentNamed(std::string_view type) const;

    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return {};
    }
    template <class T>
    Ref<T> getInParents() const {
        const Ref<T> own = get<T>();
        return own || !parent_ ? own : parent_->getInParents<T>();
    }
    template <class T>
    Ref<T> getInChildren() const {
        Ref<T> found = get<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child)
            found = (*child)->getInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<Ref<T>> getAllInChildren() {
        std::vector<Ref<T>> all;
        visit([&](Node& each) {
            for (const auto& component : each.components_)
                if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
        });
        return all;
    }

    /// Adds a component. `setUp` fills in its fields before its `onCreate`.
    template <class T>
    T& add(auto&& setUp) {
        T& added = static_cast<T&>(attach(typeid(T)));
        setUp(added);
        added.refresh();
        return added;
    }
    template <class T>
    T& add() {
        return add<T>([](T&) {});
    }
    template <class T>
    T& getOrAdd() {
        const Ref<T> found = get<T>();
        return found ? *found : add<T>();
    }

    /// Calls every operation of that name on this node's components; it is an error if there is none.
    void send(std::string_view operation, const Data& argument = {});
    bool trySend(std::string_view operation, const Data& argument = {});

    /// Runs a guarded callback on each component that has been created, disabled ones too.
    void notify(auto&& callback) {
        for (std::size_t i = 0; i < components_.size(); ++i)
            if (Component& each = *components_[i]; each.created_) each.guard([&] { callback(each); });
    }

private:
    friend class Scene;
    friend class TreeBuilder;
    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    const WorldPose& world() const {
        if (moved_) updateWorld();
        return world_;
    }
    void updateWorld() const;
    void markMoved();
    void requireFinite(bool finite) const;
    Component& attach(std::type_index type);
    void link(Node* parent);
    void unlink();
    void refreshActivity();
    void markActivity();

    Scene& scene_;
    std::string name_, tag_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_, localScale_{1};
    Quat localRotation_;
    mutable WorldPose world_;
    mutable bool moved_ = true;
    bool activeSelf_ = true, active_ = false, doomed_ = false, persistent_ = false;
};

}  // namespace vesk
