#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace vesk {

/// An event with any number of listeners. A subscription ends with its owner.
template <class... Args>
class Signal {
public:
    void connect(Object& owner, std::function<void(Args...)> listener) {
        std::erase_if(subscriptions_, [](const Subscription& each) { return !each.owner; });
        subscriptions_.push_back({owner, std::move(listener)});
    }

    void disconnect(const Object& owner) {
        std::erase_if(subscriptions_, [&](const Subscription& each) { return each.owner.get() == &owner; });
    }

    void operator()(Args... args) const {
        // A copy, since a listener may connect or disconnect.
        for (const Subscription& each : std::vector(subscriptions_))
            if (each.owner) each.owner->guard([&] { each.listener(args...); });
    }

private:
    struct Subscription {
        Ref<Object> owner;
        std::function<void(Args...)> listener;
    };
    std::vector<Subscription> subscriptions_;
};

}  // namespace vesk
