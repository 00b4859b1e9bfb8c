#pragma once

#include <memory>
#include <stdexcept>

namespace vesk {

/// Anything that a `Ref` can point at, and that can own subscriptions, tweens and callbacks.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { expire(); }

    /// Runs a callback on this object's behalf, so that its failure is reported and goes no further.
    void guard(auto&& callback) {
        try {
            callback();
        } catch (const std::exception& failure) {
            report(failure);
        }
    }

protected:
    void expire() { *alive_ = false; }
    virtual void report(const std::exception&) { throw; }

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A handle that tests false once its target is gone. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), alive_(target ? static_cast<const Object*>(target)->alive_ : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
        Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}

    explicit operator bool() const { return alive_ && *alive_; }
    T* get() const { return *this ? target_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) throw std::runtime_error("used an empty reference");
        return *target_;
    }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace vesk
